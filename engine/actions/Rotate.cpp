/*
 * Rotates a node to an angle or by an angle. Both kinds sample the rotation at the start and
 * compute every update from that sample; turning to an angle first shifts the sample by whole
 * turns so that plain interpolation takes the short way.
 */
#include "engine/actions/Rotate.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace mv {

RotateTo::RotateTo(float duration, float degrees) : m_end(degrees) {
    setDuration(duration);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return detail::autoreleased(new (std::nothrow) RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    // From 350 to 10 the difference is -340, which becomes a turn of 20. A difference of exactly
    // 180 or -180 is left alone, so its sign decides the direction.
    float turn = std::fmod(m_end - target->getRotation(), 360.0f);  // in (-360, 360)
    if (turn > 180.0f)
        turn -= 360.0f;
    if (turn < -180.0f)
        turn += 360.0f;
    // Counting back from the end keeps m_end as given: in the same example the path runs from -10
    // to 10, and -10 is the same direction as 350.
    m_start = m_end - turn;
}

void RotateTo::update(float progress) {
    if (m_target)
        m_target->setRotation(interpolate(m_start, m_end, progress));
}

RotateTo* RotateTo::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) RotateTo(getDuration(), m_end));
}

RotateBy::RotateBy(float duration, float deltaDegrees) : m_delta(deltaDegrees) {
    setDuration(duration);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return detail::autoreleased(new (std::nothrow) RotateBy(duration, deltaDegrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        m_start = target->getRotation();
}

void RotateBy::update(float progress) {
    if (m_target)
        m_target->setRotation(m_start + m_delta * progress);
}

RotateBy* RotateBy::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) RotateBy(getDuration(), m_delta));
}

// Negating the angle keeps the number of turns: 720 reverses to -720, two full turns back.
RotateBy* RotateBy::reverse() const {
    return RotateBy::create(getDuration(), -m_delta);
}

}  // namespace mv
