#include "engine/render/sdl/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>

#include "engine/base/Log.h"

namespace mv {
namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

bool decodePicture(const unsigned char* data, size_t length, DecodedPicture& picture) {
    if (!data || length == 0 || length > static_cast<size_t>(INT32_MAX))
        return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(length));
    SurfacePtr decoded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!decoded) {
        logWarn("Image: decoding failed: %s", IMG_GetError());
        return false;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return false;
    picture.width = rgba->w;
    picture.height = rgba->h;
    const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
    picture.rgba.resize(rowBytes * static_cast<size_t>(picture.height));
    const auto* src = static_cast<const unsigned char*>(rgba->pixels);
    for (int row = 0; row < picture.height; ++row) {
        std::memcpy(picture.rgba.data() + static_cast<size_t>(row) * rowBytes,
                    src + static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch), rowBytes);
    }
    return true;
}

bool encodePicture(const std::string& fullPath, const unsigned char* rgba, int width, int height, bool jpeg,
                   bool dropAlpha) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
        0, width, height, dropAlpha ? 24 : 32, dropAlpha ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        logError("Image: no surface to save '%s': %s", fullPath.c_str(), SDL_GetError());
        return false;
    }
    auto* dst = static_cast<unsigned char*>(surface->pixels);
    for (int row = 0; row < height; ++row) {
        const unsigned char* src = rgba + static_cast<size_t>(row) * static_cast<size_t>(width) * 4;
        unsigned char* out = dst + static_cast<size_t>(row) * static_cast<size_t>(surface->pitch);
        if (!dropAlpha) {
            std::memcpy(out, src, static_cast<size_t>(width) * 4);
            continue;
        }
        for (int x = 0; x < width; ++x, src += 4, out += 3) {
            // Laid over black: what is left of a pixel is its colour times its alpha.
            out[0] = static_cast<unsigned char>(src[0] * src[3] / 255);
            out[1] = static_cast<unsigned char>(src[1] * src[3] / 255);
            out[2] = static_cast<unsigned char>(src[2] * src[3] / 255);
        }
    }
    int result = jpeg ? IMG_SaveJPG(surface.get(), fullPath.c_str(), 90)
                      : IMG_SavePNG(surface.get(), fullPath.c_str());
    if (result != 0) {
        logError("Image: could not write '%s': %s", fullPath.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace mv
