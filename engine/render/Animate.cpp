/*
 * Maps the progress of an interval action to a frame of an animation. The constructor turns the
 * frame delays into start times within one pass; update works out the pass and the position in it,
 * and hands the sprite a frame only when the frame index or the pass has changed. startWithTarget
 * resets that memory and, if the animation asks for it, keeps the sprite's own frame, which stop
 * puts back.
 */
#include "engine/render/Animate.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace mv {

Animate::Animate(Animation* animation) : m_animation(animation) {
    unsigned loops = std::max(animation->getLoops(), 1u);
    setDuration(animation->getDuration() * static_cast<float>(loops));
    float total = animation->getTotalDelayUnits();
    float units = 0;
    // Delays of 1, 1 and 2 units give starts 0, 0.25 and 0.5. They are computed once, so add all
    // frames to the animation before making the action.
    for (const Animation::Frame& frame : animation->getFrames()) {
        m_startTimes.push_back(total > 0 ? units / total : 0.0f);
        units += frame.delayUnits;
    }
}

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        logWarn("Animate: no animation");
        return nullptr;
    }
    return detail::autoreleased(new (std::nothrow) Animate(animation));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update sets one.
    m_shownIndex = -1;
    m_shownLoop = 0;
    m_originalFrame = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(target); sprite && m_animation->getRestoreOriginalFrame())
        m_originalFrame = sprite->getSpriteFrame();
}

void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const auto& frames = m_animation->getFrames();
    if (!sprite || frames.empty())
        return;
    unsigned loops = std::max(m_animation->getLoops(), 1u);
    float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(loops);
    // With 2 loops, progress 0.7 scales to 1.4: pass 1, 0.4 into it. Progress 1 scales to 2, which
    // the limit keeps in pass 1, at its end.
    unsigned loop = std::min(static_cast<unsigned>(scaled), loops - 1);
    float within = progress >= 1.0f ? 1.0f : scaled - static_cast<float>(loop);
    // The last frame whose start has come.
    int index = 0;
    for (size_t i = 0; i < m_startTimes.size(); ++i) {
        // The small margin keeps rounding from holding back a frame whose start is reached.
        if (m_startTimes[i] <= within + 1e-6f)
            index = static_cast<int>(i);
    }
    if (index != m_shownIndex || loop != m_shownLoop) {
        sprite->setSpriteFrame(frames[static_cast<size_t>(index)].spriteFrame.get());
        m_shownIndex = index;
        m_shownLoop = loop;
    }
}

void Animate::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(m_target); sprite && m_originalFrame)
        sprite->setSpriteFrame(m_originalFrame.get());
    m_originalFrame = nullptr;
    ActionInterval::stop();
}

Animate* Animate::clone() const {
    // The copy gets its own Animation, so changing the loops of one leaves the other alone.
    return detail::autoreleasedCopy(*this, new (std::nothrow) Animate(m_animation->clone()));
}

Animate* Animate::reverse() const {
    Animation* reversed = Animation::create();
    const auto& own = m_animation->getFrames();
    // Each frame keeps its own delay: 1, 1, 2 becomes 2, 1, 1.
    for (auto it = own.rbegin(); it != own.rend(); ++it)
        reversed->addSpriteFrame(it->spriteFrame.get(), it->delayUnits);
    reversed->setDelayPerUnit(m_animation->getDelayPerUnit());
    reversed->setLoops(m_animation->getLoops());
    reversed->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return detail::autoreleasedCopy(*this, new (std::nothrow) Animate(reversed));
}

}  // namespace mv
