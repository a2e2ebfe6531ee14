/*
 * Makes, updates and destroys the SDL textures behind the engine's pictures. The create functions
 * check their input, make sure the device is open, build the SDL texture and pass it to adopt(),
 * which wraps and registers it. From then on the Texture owns the SDL handle until its destructor
 * or dropNativeHandle() destroys it. The opaque and premultiplied flags set here steer how the
 * renderer blends the picture, so they must stay true to the pixels.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/SdlDevice.h"

namespace mv {
namespace {
// A scan of the alpha bytes: a small fraction of what decoding the picture took.
bool everyPixelOpaque(const Image& image) {
    const unsigned char* pixels = image.getData();
    const size_t length = image.getDataLen();
    // Alpha is every fourth byte, starting at offset 3. No data at all would count as opaque, but
    // both callers turn empty images away first.
    for (size_t i = 3; i < length; i += 4) {
        if (pixels[i] != 255)
            return false;
    }
    return true;
}
// A static RGBA picture on the device; null (logged) when the device refuses it.
SDL_Texture* newStaticPicture(RenderDevice& device, int width, int height) {
    SDL_Texture* native = SDL_CreateTexture(device.native().renderer, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, width, height);
    if (!native)
        logError("Texture: %d x %d picture refused by the device: %s", width, height, SDL_GetError());
    return native;
}
}  // namespace

// Takes over the handle: callers must not destroy it afterwards. Sampling starts out linear, and
// the caller sets any flags once this returns.
Texture* Texture::adopt(DeviceTexture* native, int width, int height) {
    SDL_SetTextureScaleMode(reinterpret_cast<SDL_Texture*>(native), SDL_ScaleModeLinear);
    auto* texture = new Texture();
    texture->m_native = native;
    texture->m_width = width;
    texture->m_height = height;
    RenderDevice::getInstance().registerTexture(texture);
    texture->autorelease();
    return texture;
}

Texture* Texture::create(const Image& image) {
    if (image.isEmpty()) {
        logWarn("Texture: empty image");
        return nullptr;
    }
    RenderDevice& device = RenderDevice::getInstance();
    // This has to succeed before the renderer is used to create the texture.
    if (!device.ensureOpen())
        return nullptr;
    SDL_Texture* native = newStaticPicture(device, image.getWidth(), image.getHeight());
    if (!native)
        return nullptr;
    SDL_UpdateTexture(native, nullptr, image.getData(), image.getWidth() * 4);
    Texture* texture = adopt(reinterpret_cast<DeviceTexture*>(native), image.getWidth(), image.getHeight());
    // The scan happens once, at creation, so that the renderer can read a flag for each drawing
    // instead of looking at pixels.
    texture->m_opaque = everyPixelOpaque(image);
    return texture;
}

Texture* Texture::createClear(int width, int height) {
    if (width <= 0 || height <= 0) {
        logWarn("Texture: clear picture of %d x %d refused", width, height);
        return nullptr;
    }
    RenderDevice& device = RenderDevice::getInstance();
    if (!device.ensureOpen())
        return nullptr;
    SDL_Texture* native = newStaticPicture(device, width, height);
    if (!native)
        return nullptr;
    // A new texture's pixels are undefined: cleared a band at a time from one small buffer, which
    // costs a page of text (512 x 512) a tenth of what making a clear image of it would.
    constexpr int kBandRows = 32;
    // The buffer is value-initialised to zeros, which is transparent in RGBA. For 512 x 512 it
    // holds 512 * 4 * 32 = 65,536 bytes and is uploaded 16 times.
    const std::vector<unsigned char> clear(static_cast<size_t>(width) * 4 *
                                           static_cast<size_t>(std::min(height, kBandRows)));
    for (int y = 0; y < height; y += kBandRows) {
        // The last band may be shorter: a height of 100 gives bands of 32, 32, 32 and 4 rows.
        const SDL_Rect band{0, y, width, std::min(kBandRows, height - y)};
        SDL_UpdateTexture(native, &band, clear.data(), width * 4);
    }
    return adopt(reinterpret_cast<DeviceTexture*>(native), width, height);
}

Texture* Texture::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        logWarn("Texture: render target of %d x %d refused", width, height);
        return nullptr;
    }
    RenderDevice& device = RenderDevice::getInstance();
    if (!device.ensureOpen())
        return nullptr;
    SDL_Texture* native = device.native().createTargetTexture(width, height);
    if (!native)
        return nullptr;
    Texture* texture = adopt(reinterpret_cast<DeviceTexture*>(native), width, height);
    // Blending into a transparent target leaves colours already weighted by alpha: red at alpha
    // 0.5 is stored as 0.5 red. Without this flag blendModeFor() would weight them again, giving
    // 0.25.
    texture->m_premultiplied = true;
    texture->m_renderTarget = true;
    return texture;
}

// The device is told first, so it does not keep a pointer to a texture that is going away.
Texture::~Texture() {
    RenderDevice::getInstance().unregisterTexture(this);
    if (m_native)
        SDL_DestroyTexture(sdlTextureOf(*this));
}

// The handle is set to null so that the destructor does not destroy it a second time; drawing and
// replaceRegion() then find no handle and do nothing.
void Texture::dropNativeHandle() {
    if (m_native)
        SDL_DestroyTexture(sdlTextureOf(*this));
    m_native = nullptr;
}

// The region must lie wholly inside the picture, as nothing is cropped; render targets are refused
// too.
bool Texture::replaceRegion(int x, int y, const Image& image) {
    if (!m_native || m_renderTarget || image.isEmpty() || x < 0 || y < 0 || x + image.getWidth() > m_width ||
        y + image.getHeight() > m_height)
        return false;
    const SDL_Rect rect{x, y, image.getWidth(), image.getHeight()};
    if (SDL_UpdateTexture(sdlTextureOf(*this), &rect, image.getData(), image.getWidth() * 4) != 0) {
        logError("Texture: updating %d x %d pixels failed: %s", rect.w, rect.h, SDL_GetError());
        return false;
    }
    // The flag can only go from true to false: an opaque region says nothing about the pixels
    // around it, so a picture once marked translucent stays so even if it is fully overwritten.
    m_opaque = m_opaque && everyPixelOpaque(image);
    return true;
}

void Texture::setAntiAliasTexParameters() {
    if (m_native)
        SDL_SetTextureScaleMode(sdlTextureOf(*this), SDL_ScaleModeLinear);
}

void Texture::setAliasTexParameters() {
    if (m_native)
        SDL_SetTextureScaleMode(sdlTextureOf(*this), SDL_ScaleModeNearest);
}

}  // namespace mv
