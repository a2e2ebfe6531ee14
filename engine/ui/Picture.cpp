/*
 * Loads a sprite by file or frame name and draws it into a box the caller gives, either stretched
 * or as a nine-slice. The plain sprite is the source: the nine-slice sprite is made from its
 * frame, and rebuilt when the picture or the nine-slice switch changes. Switch, insets and flips
 * are kept apart from the sprites, so they can be set before a picture is loaded and outlast a
 * change of picture. The draw methods are const, yet they write size, colour and opacity into the
 * held sprites just before drawing.
 */
#include "engine/ui/Picture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace mv {
namespace {
AffineTransform scaleAt(float x, float sx, float sy) {
    return {sx, 0, 0, sy, x, 0};
}
}  // namespace

Picture::Picture() = default;
Picture::~Picture() = default;

bool Picture::load(std::string_view name, PictureType type) {
    // Name and type are stored before the sprite is made, so after a failed load getName() still
    // gives the requested name while isEmpty() is true.
    m_name = name;
    m_type = type;
    m_sprite = nullptr;
    m_scale9 = nullptr;
    if (name.empty())
        return true;
    Sprite* sprite =
        type == PictureType::Frame ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (!sprite)
        return false;
    m_sprite = sprite;
    m_sprite->setFlippedX(m_flipX);
    m_sprite->setFlippedY(m_flipY);
    rebuildScale9();
    return true;
}

void Picture::clear() {
    m_name.clear();
    m_sprite = nullptr;
    m_scale9 = nullptr;
}

bool Picture::isEmpty() const {
    return !m_sprite;
}

void Picture::setScale9Enabled(bool enabled) {
    m_scale9Enabled = enabled;
    rebuildScale9();
}

void Picture::setCapInsets(const Rect& insets) {
    m_capInsets = insets;
    if (m_scale9)
        m_scale9->setCapInsets(insets);
}

void Picture::setFlipped(bool x, bool y) {
    m_flipX = x;
    m_flipY = y;
    if (m_sprite) {
        m_sprite->setFlippedX(x);
        m_sprite->setFlippedY(y);
    }
}

void Picture::rebuildScale9() {
    m_scale9 = nullptr;
    if (!m_scale9Enabled || !m_sprite)
        return;
    // Without a sprite frame m_scale9 stays null and both draw methods fall back to the plain
    // sprite.
    if (SpriteFrame* frame = m_sprite->getSpriteFrame())
        m_scale9 = Scale9Sprite::createWithSpriteFrame(frame, m_capInsets);
}

Size Picture::getOriginalSize() const {
    return m_sprite ? m_sprite->getContentSize() : Size{};
}

void Picture::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Size& box, Color3B color,
                   uint8_t opacity) const {
    if (!m_sprite || box.isEmpty())
        return;
    if (m_scale9) {
        m_scale9->setContentSize(box);
        m_scale9->setColor(color);
        m_scale9->setOpacity(opacity);
        m_scale9->draw(renderer, nodeToWorld);
        return;
    }
    const Size own = m_sprite->getContentSize();
    if (own.isEmpty())
        return;
    m_sprite->setColor(color);
    m_sprite->setOpacity(opacity);
    // The sprite draws at its own size, so the box is reached by scaling: a 50 x 20 picture in a
    // 100 x 60 box is scaled by 2 and 3. The empty check above keeps the divisors from being zero.
    m_sprite->draw(renderer, nodeToWorld.after(scaleAt(0, box.width / own.width, box.height / own.height)));
}

void Picture::drawHorizontalPart(Renderer& renderer, const AffineTransform& nodeToWorld, const Size& box,
                                 float fromX, float toX, Color3B color, uint8_t opacity) const {
    if (!m_sprite || box.isEmpty() || toX <= fromX)
        return;
    if (m_scale9) {
        // The nine-slice is laid out anew at the part's width, so its corners stay whole instead
        // of being cut. From 0.25 to 0.75 of a 200 wide box it is 100 wide and starts at x = 50.
        m_scale9->setContentSize({box.width * (toX - fromX), box.height});
        m_scale9->setColor(color);
        m_scale9->setOpacity(opacity);
        m_scale9->draw(renderer, nodeToWorld.after(scaleAt(box.width * fromX, 1, 1)));
        return;
    }
    const Texture* texture = m_sprite->getTexture();
    const Rect& rect = m_sprite->getTextureRect();
    if (!texture || rect.size.isEmpty())
        return;
    const float texW = static_cast<float>(texture->getPixelsWide());
    const float texH = static_cast<float>(texture->getPixelsHigh());
    // Fractions run inside the sprite's own rect, not the whole texture. With a rect at x = 10,
    // 100 wide, in a 200 pixel texture, 0.25 to 0.75 gives u from 0.175 to 0.425.
    const float u0 = (rect.origin.x + rect.size.width * fromX) / texW;
    const float u1 = (rect.origin.x + rect.size.width * toX) / texW;
    const float v0 = rect.origin.y / texH;  // top
    const float v1 = (rect.origin.y + rect.size.height) / texH;
    const float x0 = box.width * fromX, x1 = box.width * toX;
    const Color4B tint(color, opacity);
    // Node y grows upwards while v grows downwards, so the corners at y = 0 take v1.
    const Vertex corners[4] = {
        {nodeToWorld.apply({x0, 0}), tint, {u0, v1}},
        {nodeToWorld.apply({x1, 0}), tint, {u1, v1}},
        {nodeToWorld.apply({x0, box.height}), tint, {u0, v0}},
        {nodeToWorld.apply({x1, box.height}), tint, {u1, v0}},
    };
    renderer.drawQuad(texture, corners, m_sprite->getBlendFunc());
}

// Makes a sprite of its own from the other's frame, because drawing changes the sprite's colour
// and opacity. The settings are copied first since rebuildScale9() reads them.
void Picture::copyFrom(const Picture& other) {
    m_flipX = other.m_flipX;
    m_flipY = other.m_flipY;
    m_scale9Enabled = other.m_scale9Enabled;
    m_capInsets = other.m_capInsets;
    m_name = other.m_name;
    m_type = other.m_type;
    m_sprite = nullptr;
    m_scale9 = nullptr;
    if (other.m_sprite) {
        if (SpriteFrame* frame = other.m_sprite->getSpriteFrame())
            m_sprite = Sprite::createWithSpriteFrame(frame);
        if (m_sprite) {
            m_sprite->setFlippedX(m_flipX);
            m_sprite->setFlippedY(m_flipY);
        }
    }
    rebuildScale9();
}

}  // namespace mv
