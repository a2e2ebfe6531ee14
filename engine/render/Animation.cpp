/*
 * Builds and copies lists of sprite frames with their delays; adding from a list or from a picture
 * file goes through addSpriteFrame, which drops null frames.
 */
#include "engine/render/Animation.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace mv {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    // Each frame gets the default of one unit, so 4 frames at 0.1 seconds a unit make a pass of
    // 0.4 seconds.
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (frame)
        m_frames.push_back({RefPtr<SpriteFrame>(frame), delayUnits});
}

void Animation::addSpriteFrameWithFile(std::string_view filename) {
    if (Texture* texture = TextureCache::getInstance().addImage(filename))
        addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect{{0, 0}, texture->getContentSize()}));
}

float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (const Frame& frame : m_frames)
        units += frame.delayUnits;
    return units;
}

Animation* Animation::clone() const {
    Animation* copy = create();
    // Copies the list but shares the sprite frames: adding a frame to one animation later does not
    // change the other.
    copy->m_frames = m_frames;
    copy->m_delayPerUnit = m_delayPerUnit;
    copy->m_loops = m_loops;
    copy->m_restoreOriginalFrame = m_restoreOriginalFrame;
    return copy;
}

}  // namespace mv
