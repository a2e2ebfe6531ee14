/*
 * Moves a node in a straight line, by a distance or to a position. Starting samples the node's
 * position as the origin of the path and as the tracker's baseline, so it must come before the
 * first update. Each update then computes the path point from that origin and hands it to the
 * tracker, which adds what others have moved the node.
 */
#include "engine/actions/Move.h"

namespace mv {

MoveBy::MoveBy(float duration, const Vec2& delta) : m_delta(delta) {
    setDuration(duration);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return detail::autoreleased(new (std::nothrow) MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    m_start = target->getPosition();
    m_tracker.start(*target);
}

// From 0 by 100, progress 0.5 gives 50; if something else has moved the node by 10 meanwhile, it
// is placed at 60 and ends at 110.
void MoveBy::update(float progress) {
    if (m_target)
        m_tracker.place(*m_target, m_start + m_delta * progress);
}

MoveBy* MoveBy::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) MoveBy(getDuration(), m_delta));
}

MoveBy* MoveBy::reverse() const {
    return MoveBy::create(getDuration(), -m_delta);
}

MoveTo::MoveTo(float duration, const Vec2& position) : m_end(position) {
    setDuration(duration);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return detail::autoreleased(new (std::nothrow) MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    m_start = target->getPosition();
    m_tracker.start(*target);
}

void MoveTo::update(float progress) {
    if (!m_target)
        return;
    Vec2 own{interpolate(m_start.x, m_end.x, progress), interpolate(m_start.y, m_end.y, progress)};
    m_tracker.place(*m_target, own);
}

MoveTo* MoveTo::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) MoveTo(getDuration(), m_end));
}

}  // namespace mv
