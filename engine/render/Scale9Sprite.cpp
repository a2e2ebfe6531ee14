/*
 * Draws a frame as a grid of up to nine quads. The factories funnel into createWithSpriteFrame,
 * which refuses a null frame, and draw works out the whole grid anew from the frame, the cap
 * insets and the content size. A changed setter value therefore shows at the next draw, with no
 * cached geometry to refresh.
 */
#include "engine/render/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace mv {

Scale9Sprite* Scale9Sprite::create(std::string_view filename, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getPictureFrame(filename), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(std::string_view name, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame)
        return nullptr;
    auto* sprite = new Scale9Sprite();
    if (sprite->initWithSpriteFrame(frame, capInsets)) {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!Node::init() || !frame)
        return false;
    setAnchorPoint({0.5f, 0.5f});
    m_capInsets = capInsets;
    setSpriteFrame(frame);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    m_frame = frame;
    // Every new frame resets the content size, so a preferred size has to be set after the frame,
    // not before.
    setContentSize(frame->getRect().size);
}

Size Scale9Sprite::getOriginalSize() const {
    return m_frame ? m_frame->getRect().size : Size{};
}

// Picture pixel (from the frame's top-left corner) to texture coordinate, through the rotation
// of the frame in its sheet.
Vec2 Scale9Sprite::texCoord(float px, float py) const {
    const Texture* texture = m_frame->getTexture();
    const Rect& r = m_frame->getRect();
    float texW = static_cast<float>(texture->getPixelsWide());
    float texH = static_cast<float>(texture->getPixelsHigh());
    // The rect keeps the upright size, so a 40 × 20 picture at (100, 50) covers 20 × 40 sheet
    // pixels. Its top-left pixel corner maps to (120, 50) and its bottom-right one to (100, 90),
    // before the division.
    if (m_frame->isRotated()) {
        // Stored a quarter turn clockwise: the picture's left edge is the region's top edge.
        return {(r.origin.x + r.size.height - py) / texW, (r.origin.y + px) / texH};
    }
    return {(r.origin.x + px) / texW, (r.origin.y + py) / texH};
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_frame || !m_frame->getTexture())
        return;
    const Size original = getOriginalSize();
    const Size content = getContentSize();
    if (original.isEmpty() || content.isEmpty())
        return;
    Rect insets = m_capInsets;
    // Only a rect with no size at origin zero counts as unset; an empty one placed elsewhere is
    // used as given.
    if (insets.size.isEmpty() && insets.origin == Vec2{})
        insets = {original.width / 3, original.height / 3, original.width / 3, original.height / 3};
    // Source edges in picture pixels, x from the left and y from the top.
    const float sx[4] = {0, insets.origin.x, insets.getMaxX(), original.width};
    const float sy[4] = {0, insets.origin.y, insets.getMaxY(), original.height};
    // Target edges in node space, x from the left and y from the top (flipped below).
    auto targets = [](const float(&source)[4], float total, float out[4]) {
        // Edges 0, 10, 20, 30 over a total of 100 become 0, 10, 90, 100. Over a total of 10 the
        // caps shrink by half, giving 0, 5, 5, 10, and the middle vanishes.
        float first = source[1] - source[0];
        float last = source[3] - source[2];
        float caps = first + last;
        float shrink = caps > total && caps > 0 ? total / caps : 1.0f;
        out[0] = 0;
        out[1] = first * shrink;
        out[2] = total - last * shrink;
        out[3] = total;
    };
    float tx[4], ty[4];
    targets(sx, content.width, tx);
    targets(sy, content.height, ty);

    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    const Texture* texture = m_frame->getTexture();
    // Premultiplied texels need the opacity in the tint's colour too, or a faded picture would
    // stay too bright: 200 at opacity 128 becomes 100.
    if (texture->hasPremultipliedAlpha()) {
        color = {static_cast<uint8_t>(color.r * color.a / 255), static_cast<uint8_t>(color.g * color.a / 255),
                 static_cast<uint8_t>(color.b * color.a / 255), color.a};
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Columns and rows without extent are skipped, such as a cap of zero width or a middle
            // squeezed out by the caps.
            if (tx[col + 1] <= tx[col] || ty[row + 1] <= ty[row])
                continue;
            float left = tx[col], right = tx[col + 1];
            // Node space has y up while ty counts down from the top: at height 100, a first row
            // from 0 to 10 spans y 100 to 90.
            float top = content.height - ty[row], bottom = content.height - ty[row + 1];
            const Vertex corners[4] = {
                {nodeToWorld.apply({left, bottom}), color, texCoord(sx[col], sy[row + 1])},
                {nodeToWorld.apply({right, bottom}), color, texCoord(sx[col + 1], sy[row + 1])},
                {nodeToWorld.apply({left, top}), color, texCoord(sx[col], sy[row])},
                {nodeToWorld.apply({right, top}), color, texCoord(sx[col + 1], sy[row])},
            };
            renderer.drawQuad(texture, corners, m_blend);
        }
    }
}

}  // namespace mv
