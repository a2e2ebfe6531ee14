/*
 * Shows one region of a texture as a single quad. Whether it starts from a file, a texture or a
 * sprite frame, setup ends in the same state: texture, region, rotation flag, trim offset and
 * content size. Those values belong together, so the setters for frames and regions replace them
 * as a group. On each draw the quad is placed inside the content box, mirrored if asked, tinted
 * and handed to the renderer.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace mv {
namespace {
// Shared ending of the factories: a successful init hands the new object to the autorelease pool,
// and a failed one drops the reference from new and yields null.
template <typename Init>
Sprite* make(Sprite* sprite, Init init) {
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}
}  // namespace

Sprite* Sprite::create() {
    return make(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(std::string_view filename) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getPictureFrame(filename));
}

Sprite* Sprite::create(std::string_view filename, const Rect& rect) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getPictureFrame(filename);
    if (!frame)
        return nullptr;
    // A region of a picture that a sheet holds whole is the same region moved to its place there.
    const Rect& whole = frame->getRect();
    // Shifting the region works only for an upright, untrimmed frame. Otherwise the picture itself
    // is loaded and `rect` applies to it directly. In the simple case, a region at (10, 5) of a
    // picture placed at (200, 100) is read from (210, 105).
    if (frame->isRotated() || frame->getOriginalSize() != whole.size)
        return createWithTexture(TextureCache::getInstance().addImage(filename), rect);
    return createWithTexture(frame->getTexture(), Rect{whole.origin + rect.origin, rect.size});
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture)
        return nullptr;
    return createWithTexture(texture, Rect{{0, 0}, texture->getContentSize()});
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture)
        return nullptr;
    return make(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return nullptr;
    return make(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame)
        return nullptr;  // the cache has logged the name
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return Node::init();
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!init())
        return false;
    m_texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init())
        return false;
    setSpriteFrame(frame);
    return true;
}

// A picture that cannot be found clears the texture, so nothing is drawn, while region and content
// size stay as they were.
void Sprite::setTexture(std::string_view filename) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().getPictureFrame(filename))
        setSpriteFrame(frame);
    else
        m_texture = nullptr;
}

void Sprite::setTexture(Texture* texture) {
    // Must be worked out before m_texture is overwritten. Setting the same texture again keeps the
    // current region; a different one is shown whole.
    bool keepRect = texture && m_texture.get() == texture;
    m_texture = texture;
    if (texture && !keepRect)
        setTextureRect(Rect{{0, 0}, texture->getContentSize()});
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rect = rect;
    m_rectRotated = rotated;
    // An offset left over from an earlier trimmed frame would shift the new region off centre.
    m_frameOffset = {};
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    // Holds the frame while its values are copied, so that nothing released by the assignments
    // below can free it midway.
    RefPtr<SpriteFrame> keep(frame);
    m_texture = frame->getTexture();
    m_rect = frame->getRect();
    m_rectRotated = frame->isRotated();
    m_frameOffset = frame->getOffset();
    setContentSize(frame->getOriginalSize());
}

// Unlike setTexture with a file name, an unknown frame name leaves the current picture in place.
void Sprite::setSpriteFrame(std::string_view frameName) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName))
        setSpriteFrame(frame);
}

// Put together from the sprite's present state, with the content size as the original size, so it
// need not be the object given to setSpriteFrame. For that reason isFrameDisplayed compares values
// and not pointers.
SpriteFrame* Sprite::getSpriteFrame() const {
    if (!m_texture)
        return nullptr;
    return SpriteFrame::createWithTexture(m_texture.get(), m_rect, m_rectRotated, m_frameOffset,
                                          getContentSize());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->getTexture() == m_texture.get() && frame->getRect() == m_rect &&
           frame->getOffset() == m_frameOffset;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_texture || m_rect.size.isEmpty())
        return;
    const Size content = getContentSize();
    const float w = m_rect.size.width;
    const float h = m_rect.size.height;
    // The region keeps its pixel size and is centred in the content box, then moved by the trim
    // offset. A 60 × 40 region in a 100 × 80 box with offset (5, -10) spans x 25 to 85 and y 10 to
    // 50.
    float x0 = (content.width - w) / 2 + m_frameOffset.x;
    float y0 = (content.height - h) / 2 + m_frameOffset.y;
    float x1 = x0 + w;
    float y1 = y0 + h;
    // Mirrors about the middle of the content box, so the trim offset flips too: x 25 to 85
    // becomes 75 to 15. The texture coordinates stay with their corners, which is what reverses
    // the picture.
    if (m_flippedX) {
        x0 = content.width - x0;
        x1 = content.width - x1;
    }
    if (m_flippedY) {
        y0 = content.height - y0;
        y1 = content.height - y1;
    }

    const float texW = static_cast<float>(m_texture->getPixelsWide());
    const float texH = static_cast<float>(m_texture->getPixelsHigh());
    const float left = m_rect.origin.x / texW;
    const float top = m_rect.origin.y / texH;
    Vec2 uvBL, uvBR, uvTL, uvTR;
    // A rotated region takes h pixels across the sheet and w down it. The picture's left edge lies
    // along the region's top, so its bottom left is read at (left, top) and its top left at
    // (right, top).
    if (m_rectRotated) {
        const float right = (m_rect.origin.x + h) / texW;
        const float bottom = (m_rect.origin.y + w) / texH;
        uvBL = {left, top};
        uvBR = {left, bottom};
        uvTL = {right, top};
        uvTR = {right, bottom};
    } else {
        const float right = (m_rect.origin.x + w) / texW;
        const float bottom = (m_rect.origin.y + h) / texH;
        uvBL = {left, bottom};
        uvBR = {right, bottom};
        uvTL = {left, top};
        uvTR = {right, top};
    }

    Color3B tint = getDisplayedColor();
    uint8_t alpha = getDisplayedOpacity();
    Color4B color(tint, alpha);
    // With premultiplied texels the opacity must scale the colour as well as the alpha; white at
    // opacity 128 becomes (128, 128, 128, 128).
    if (m_texture->hasPremultipliedAlpha()) {
        color = {static_cast<uint8_t>(tint.r * alpha / 255), static_cast<uint8_t>(tint.g * alpha / 255),
                 static_cast<uint8_t>(tint.b * alpha / 255), alpha};
    }
    // The order is the one drawQuad expects: bottom left, bottom right, top left, top right.
    const Vertex corners[4] = {
        {nodeToWorld.apply({x0, y0}), color, uvBL},
        {nodeToWorld.apply({x1, y0}), color, uvBR},
        {nodeToWorld.apply({x0, y1}), color, uvTL},
        {nodeToWorld.apply({x1, y1}), color, uvTR},
    };
    renderer.drawQuad(m_texture.get(), corners, m_blend);
}

}  // namespace mv
