/*
 * Moves pictures between encoded files and plain RGBA bytes, going through an SDL surface in both
 * directions. Decoding reads from memory and converts whatever pixel format SDL_image delivers
 * into packed rows; encoding fills a surface row by row and hands it to the PNG or JPEG writer.
 * Nothing is kept between calls except what SDL itself holds for the calling thread.
 */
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
    // SDL takes the size as an int, so a longer buffer is refused before the cast below could
    // overflow. Up to the point where a surface is decoded, a failure leaves `picture` as the
    // caller passed it.
    if (!data || length == 0 || length > static_cast<size_t>(INT32_MAX))
        return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(length));
    SurfacePtr decoded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!decoded) {
        logWarn("Image: decoding failed: %s", IMG_GetError());
        return false;
    }
    picture.width = decoded->w;
    picture.height = decoded->h;
    // Four bytes a pixel and no padding: a 3 x 2 picture has rows of 12 bytes and 24 bytes in all.
    const int rowBytes = picture.width * 4;
    picture.rgba.resize(static_cast<size_t>(rowBytes) * static_cast<size_t>(picture.height));
    // Plain RGB or RGBA rows convert straight into the picture's own: a large picture is held
    // twice while it is read (SDL_image's surface and ours), not three times. Palettes and colour
    // keys take SDL's surface conversion, which turns the key into transparency.
    SurfacePtr converted;
    const SDL_Surface* source = decoded.get();
    if (SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) || SDL_HasColorKey(decoded.get())) {
        converted.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        // Freed before the rows are copied out, so `source` has to move to the converted surface.
        // If that conversion failed, `source` becomes null and the check below catches it.
        decoded.reset();
        source = converted.get();
    }
    if (!source ||
        SDL_ConvertPixels(picture.width, picture.height, source->format->format, source->pixels,
                          source->pitch, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), rowBytes) != 0) {
        logWarn("Image: pixels not converted to RGBA: %s", SDL_GetError());
        // The size and buffer were set above, so they are emptied again: a failed decode does not
        // leave dimensions with unfilled pixels.
        picture = DecodedPicture();
        return false;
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
        // Output rows step by the surface's pitch, not by width: SDL pads rows to four bytes, so
        // three RGB24 pixels take 9 bytes but the next row starts at 12.
        unsigned char* out = dst + static_cast<size_t>(row) * static_cast<size_t>(surface->pitch);
        if (!dropAlpha) {
            std::memcpy(out, src, static_cast<size_t>(width) * 4);
            continue;
        }
        // The division truncates: a channel of 200 at alpha 128 gives 25600 / 255 = 100. Alpha 255
        // keeps the colour as it is and alpha 0 gives black.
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

void releaseCodecThreadState() {
    // Acts on the calling thread only, so it belongs after that thread's last decode; a later SDL
    // error there would set up the state anew.
    SDL_TLSCleanup();
}

}  // namespace mv
