/*
 * Animates a node's opacity from the value it has at the start to an end value. startWithTarget
 * samples the start, and update works out the opacity from that sample and the progress alone, so
 * rounding errors don't build up from frame to frame. The two fixed fades only pin the end value
 * to 255 or 0 and reverse into each other.
 */
#include "engine/actions/Fade.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace mv {

FadeTo::FadeTo(float duration, uint8_t opacity) : m_end(opacity) {
    setDuration(duration);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return detail::autoreleased(new (std::nothrow) FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        m_start = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (!m_target)
        return;
    float value = interpolate(m_start, m_end, progress);
    // Clamped before the cast because progress may leave the range 0 to 1: 280.5 rounds to 281,
    // which a bare cast would wrap to 25.
    m_target->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

FadeTo* FadeTo::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) FadeTo(getDuration(), m_end));
}

FadeIn* FadeIn::create(float duration) {
    return detail::autoreleased(new (std::nothrow) FadeIn(duration));
}
FadeIn* FadeIn::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) FadeIn(getDuration()));
}
// The reverse ends at 0, not at the opacity the node had before this fade.
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
    return detail::autoreleased(new (std::nothrow) FadeOut(duration));
}
FadeOut* FadeOut::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) FadeOut(getDuration()));
}
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(getDuration());
}

}  // namespace mv
