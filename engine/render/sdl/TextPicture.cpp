/*
 * Draws a label's text with SDL_ttf and hands the pixels to an Image. The fill is rendered first;
 * with an outline, the text is rendered again in the outline colour and the fill is laid over it.
 * The result is then packed row by row. The font comes from a cache and keeps its settings between
 * calls, so alignment is set on each call and the outline is put back to zero after use.
 */
#include "engine/render/sdl/TextPicture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/sdl/FontCache.h"

namespace mv {
namespace {
// Frees a surface on every way out, including the early returns.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr renderText(TTF_Font* font, const std::string& text, Color4B color, Uint32 wrap) {
    SurfacePtr raw(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(),
                                                  SDL_Color{color.r, color.g, color.b, color.a}, wrap));
    if (!raw)
        return nullptr;
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the packing below
    // counts on with its 4 bytes a pixel.
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

int wrappedAlign(TextHAlignment h) {
    switch (h) {
        case TextHAlignment::CENTER:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextHAlignment::RIGHT:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextHAlignment::LEFT:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}
}  // namespace

bool drawTextPicture(const std::string& text, const TextStyle& style, Image& image) {
    TTF_Font* font = FontCache::getInstance().font(style.fontFile, style.pixelSize);
    if (!font)
        return false;
    TTF_SetFontWrappedAlign(font, wrappedAlign(style.alignment));
    // A negative width becomes 0 here; cast directly it would turn into a huge unsigned width.
    const auto wrap = static_cast<Uint32>(std::max(0, style.wrapWidth));
    SurfacePtr glyphs = renderText(font, text, style.fill, wrap);
    SurfacePtr picture;
    if (glyphs && style.outline > 0) {
        TTF_SetFontOutline(font, style.outline);
        picture = renderText(font, text, style.outlineColor, wrap);
        TTF_SetFontOutline(font, 0);
        if (picture) {
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
            // The outlined picture has an extra edge on each side, so the fill moves in by that
            // much: an outline of 2 puts it at (2, 2).
            SDL_Rect at{style.outline, style.outline, glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs.get(), nullptr, picture.get(), &at);
        }
    } else {
        picture = std::move(glyphs);
    }
    if (!picture)
        return false;
    // A surface's pitch may be larger than its visible row, so rows are copied one at a time to
    // leave the padding out.
    const size_t rowBytes = static_cast<size_t>(picture->w) * 4;
    std::vector<unsigned char> rows(rowBytes * static_cast<size_t>(picture->h));
    for (int y = 0; y < picture->h; ++y) {
        std::memcpy(rows.data() + static_cast<size_t>(y) * rowBytes,
                    static_cast<unsigned char*>(picture->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(picture->pitch),
                    rowBytes);
    }
    return image.initWithRawData(rows.data(), rows.size(), picture->w, picture->h);
}

}  // namespace mv
