/*
 * Turns a string into a picture and draws that picture as one quad. The setters store a value and
 * call refresh(), which draws the text, places it on a shared page or in its own texture, and sets
 * the content size; draw() only aligns the finished picture in that size. The picture is in scaled
 * pixels, while m_textSize and the content size are in design units.
 */
#include "engine/render/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/TextPicture.h"

namespace mv {

Label* Label::createWithTTF(std::string_view text, std::string_view fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    label->setAnchorPoint({0.5f, 0.5f});
    label->m_text = text;
    label->m_fontFile = fontFile;
    label->m_fontSize = fontSize;
    label->m_dimensions = dimensions;
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    label->refresh();
    label->autorelease();
    return label;
}

void Label::setString(std::string_view text) {
    // An unchanged string skips the redraw, so a caller may set the same text every frame at
    // little cost.
    if (text == m_text)
        return;
    m_text = text;
    refresh();
}

void Label::setFontFile(std::string_view fontFile) {
    m_fontFile = fontFile;
    refresh();
}

void Label::setFontSize(float size) {
    m_fontSize = size;
    refresh();
}

void Label::setTextColor(const Color4B& color) {
    m_textColor = color;
    refresh();
}

void Label::enableOutline(const Color4B& color, int size) {
    m_outlineColor = color;
    m_outline = std::max(size, 0);
    refresh();
}

void Label::disableEffect() {
    m_outline = 0;
    refresh();
}

void Label::setDimensions(float width, float height) {
    m_dimensions = {std::max(width, 0.0f), std::max(height, 0.0f)};
    refresh();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    m_hAlignment = h;
    m_vAlignment = v;
    refresh();
}

void Label::refresh() {
    // The old picture goes first: with an empty string or a failed drawing both holders stay
    // empty, draw() does nothing and the text size is zero.
    m_region = {};
    m_texture = nullptr;
    m_textSize = {};
    // Text is drawn at the view's pixels per design unit (rounded to a quarter), so that it stays
    // sharp on large frames; sizes below are in those pixels.
    float scale = 1;
    // A view scale of 1.6 gives round(6.4) / 4 = 1.5. A scale under 1 is raised to 1, and without
    // a view it is 1 too.
    if (View* view = Director::getInstance().getView())
        scale = std::max(1.0f, std::round(view->getScaleX() * 4.0f) / 4.0f);
    const int outline = static_cast<int>(std::lround(static_cast<float>(m_outline) * scale));
    if (!m_text.empty()) {
        TextStyle style;
        style.fontFile = m_fontFile;
        style.pixelSize = static_cast<int>(std::lround(m_fontSize * scale));
        style.alignment = m_hAlignment;
        // The outline takes room on both sides, so it comes off the wrap width: at scale 1.5 a
        // width of 100 and an outline of 2 leave 150 - 2 × 3 = 144 pixels.
        style.wrapWidth =
            static_cast<int>(std::max(0.0f, m_dimensions.width * scale - 2.0f * static_cast<float>(outline)));
        style.fill = m_textColor;
        style.outline = outline;
        style.outlineColor = m_outlineColor;
        Image image;
        if (drawTextPicture(m_text, style, image)) {
            m_region = TextPages::getInstance().place(image);
            if (!m_region)
                m_texture = Texture::create(image);
            m_textSize = {static_cast<float>(image.getWidth()) / scale,
                          static_cast<float>(image.getHeight()) / scale};
        }
    }
    // Each side is decided by itself: a set width with a height of 0 fixes the width and lets the
    // height follow the text.
    setContentSize({m_dimensions.width > 0 ? m_dimensions.width : m_textSize.width,
                    m_dimensions.height > 0 ? m_dimensions.height : m_textSize.height});
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Texture* texture = m_region ? m_region.getTexture() : m_texture.get();
    if (!texture)
        return;
    const Size box = getContentSize();
    float x = 0;
    // Text larger than the box gives a negative offset: centred text 120 wide in a box of 100
    // starts at -10 and sticks out by 10 on both sides.
    if (m_hAlignment == TextHAlignment::CENTER)
        x = (box.width - m_textSize.width) / 2;
    else if (m_hAlignment == TextHAlignment::RIGHT)
        x = box.width - m_textSize.width;
    float y = box.height - m_textSize.height;  // top
    if (m_vAlignment == TextVAlignment::CENTER)
        y = (box.height - m_textSize.height) / 2;
    else if (m_vAlignment == TextVAlignment::BOTTOM)
        y = 0;
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    const float x1 = x + m_textSize.width, y1 = y + m_textSize.height;
    const Rect uv = m_region ? m_region.getTexCoords() : Rect{0, 0, 1, 1};
    const float u0 = uv.getMinX(), u1 = uv.getMaxX(), v0 = uv.getMinY(), v1 = uv.getMaxY();
    // Node y grows upwards while picture rows run from the top, so the lower corners take v1, the
    // bottom edge of the picture.
    const Vertex corners[4] = {
        {nodeToWorld.apply({x, y}), color, {u0, v1}},
        {nodeToWorld.apply({x1, y}), color, {u1, v1}},
        {nodeToWorld.apply({x, y1}), color, {u0, v0}},
        {nodeToWorld.apply({x1, y1}), color, {u1, v0}},
    };
    renderer.drawQuad(texture, corners, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

}  // namespace mv
