#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/render/Label.h"

namespace mv {

class Image;

// How a label's text is drawn, in the pixels of the picture.
struct TextStyle {
    std::string_view fontFile;
    int pixelSize = 0;
    TextHAlignment alignment = TextHAlignment::LEFT;
    int wrapWidth = 0;  // 0: no wrapping
    Color4B fill;
    int outline = 0;  // an edge of this many pixels around the glyphs, in outlineColor
    Color4B outlineColor;
};

// The text's picture through SDL_ttf and the font cache; false when the font cannot be opened or
// nothing could be drawn.
bool drawTextPicture(const std::string& text, const TextStyle& style, Image& picture);

}  // namespace mv
