/*
 * Each factory narrows to the last one: a file name becomes a cached texture, a plain rectangle
 * becomes an unrotated frame, and the longest form makes the object.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace mv {

SpriteFrame* SpriteFrame::create(std::string_view textureFile, const Rect& rect) {
    Texture* texture = TextureCache::getInstance().addImage(textureFile);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    // No offset and an original size equal to the rectangle's size: the picture fills its box.
    return createWithTexture(texture, rect, false, {}, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    if (!texture)
        return nullptr;
    auto* frame = new SpriteFrame();
    frame->m_texture = texture;
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_originalSize = originalSize;
    frame->autorelease();
    return frame;
}

}  // namespace mv
