/*
 * Draws a string as a row of equal cells cut from one character-map texture. create() checks the
 * cell size, gets the texture through TextureCache and sets the text; draw() works out the cell of
 * each character and sends one quad for it. Text is handled byte by byte, so a UTF-8 character of
 * several bytes takes several cells.
 */
#include "engine/render/LabelAtlas.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace mv {

LabelAtlas* LabelAtlas::create(std::string_view text, std::string_view charMapFile, int itemWidth,
                               int itemHeight, int startChar) {
    // draw() divides by both sides, so a cell of 0 must not get past here.
    if (itemWidth <= 0 || itemHeight <= 0) {
        logError("LabelAtlas: cells of %d x %d for '%.*s'", itemWidth, itemHeight,
                 static_cast<int>(charMapFile.size()), charMapFile.data());
        return nullptr;
    }
    Texture* texture = TextureCache::getInstance().addImage(charMapFile);
    if (!texture)
        return nullptr;
    auto* label = new LabelAtlas();
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    label->m_texture = texture;
    label->m_itemWidth = itemWidth;
    label->m_itemHeight = itemHeight;
    label->m_startChar = startChar;
    // Comes after the cell size is stored, because the content size is computed from it.
    label->setString(text);
    label->autorelease();
    return label;
}

void LabelAtlas::setString(std::string_view text) {
    m_text = text;
    setContentSize({static_cast<float>(m_text.size()) * static_cast<float>(m_itemWidth),
                    static_cast<float>(m_itemHeight)});
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_texture || m_text.empty())
        return;
    const int texW = m_texture->getPixelsWide();
    const int texH = m_texture->getPixelsHigh();
    // Counts whole cells; a strip left over at the right or bottom edge is not used.
    const int columns = texW / m_itemWidth;
    const int rows = texH / m_itemHeight;
    if (columns <= 0 || rows <= 0)
        return;
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    const float w = static_cast<float>(m_itemWidth);
    const float h = static_cast<float>(m_itemHeight);
    for (size_t i = 0; i < m_text.size(); ++i) {
        // The cast keeps bytes above 127 positive. With startChar 48, '7' (55) gives index 7, and
        // in a map of 4 columns that is column 3 of row 1, both counted from 0. A skipped byte
        // still takes up its width, since x0 comes from i.
        int index = static_cast<unsigned char>(m_text[i]) - m_startChar;
        if (index < 0 || index >= columns * rows)
            continue;
        float u0 = static_cast<float>((index % columns) * m_itemWidth) / static_cast<float>(texW);
        float v0 = static_cast<float>((index / columns) * m_itemHeight) / static_cast<float>(texH);
        float u1 = u0 + w / static_cast<float>(texW);
        float v1 = v0 + h / static_cast<float>(texH);
        float x0 = static_cast<float>(i) * w;
        const Vertex corners[4] = {
            {nodeToWorld.apply({x0, 0}), color, {u0, v1}},
            {nodeToWorld.apply({x0 + w, 0}), color, {u1, v1}},
            {nodeToWorld.apply({x0, h}), color, {u0, v0}},
            {nodeToWorld.apply({x0 + w, h}), color, {u1, v0}},
        };
        renderer.drawQuad(m_texture.get(), corners, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    }
}

}  // namespace mv
