/*
 * Moves a node along a straight path with parabolic hops added to its y coordinate. At the start
 * the node's position is sampled into m_start and into the tracker, and each update computes the
 * path point for the progress, adds the hop height and lets the tracker place the node. The
 * relative and the absolute version differ only in how they get the straight path, and only the
 * relative one can be reversed here.
 */
#include "engine/actions/Jump.h"

#include <cmath>

#include "engine/base/Log.h"

namespace mv {
namespace {
// Runs in both constructors' initializer lists, so m_jumps is never negative. With 0 jumps the
// phase stays 0 and the path is straight.
int checkedJumps(int jumps) {
    if (jumps >= 0)
        return jumps;
    logWarn("JumpBy/JumpTo: %d jumps; using 0", jumps);
    return 0;
}

// Height above the straight path: `jumps` parabolas of `height`, 0 at the start and the end.
float hopHeight(float height, int jumps, float progress) {
    // The fraction is the place within the current hop: 3 jumps at progress 0.5 give 1.5, so phase
    // 0.5, the top of the second hop.
    float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    // fmod keeps the sign of its input, so a progress just below 0 gives a negative phase; -0.25
    // becomes 0.75, which keeps the hop from dipping below the path.
    if (phase < 0)
        phase += 1.0f;
    // phase * (1 - phase) peaks at 0.25, so the factor 4 makes the top exactly `height`.
    return height * 4.0f * phase * (1.0f - phase);
}
}  // namespace

JumpBy::JumpBy(float duration, const Vec2& delta, float height, int jumps)
    : m_delta(delta), m_height(height), m_jumps(checkedJumps(jumps)) {
    setDuration(duration);
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return detail::autoreleased(new (std::nothrow) JumpBy(duration, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    // Both samples must be of the same position, or the tracker would take the difference for
    // outside movement and add it to the path.
    m_start = target->getPosition();
    m_tracker.start(*target);
}

void JumpBy::update(float progress) {
    if (!m_target)
        return;
    Vec2 own = m_start + m_delta * progress;
    own.y += hopHeight(m_height, m_jumps, progress);
    m_tracker.place(*m_target, own);
}

JumpBy* JumpBy::clone() const {
    return detail::autoreleasedCopy(*this,
                                    new (std::nothrow) JumpBy(getDuration(), m_delta, m_height, m_jumps));
}

JumpBy* JumpBy::reverse() const {
    // Only the distance changes sign; the hops keep their height and still go the same way up.
    return JumpBy::create(getDuration(), -m_delta, m_height, m_jumps);
}

JumpTo::JumpTo(float duration, const Vec2& position, float height, int jumps)
    : m_end(position), m_height(height), m_jumps(checkedJumps(jumps)) {
    setDuration(duration);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return detail::autoreleased(new (std::nothrow) JumpTo(duration, position, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    m_start = target->getPosition();
    m_tracker.start(*target);
}

void JumpTo::update(float progress) {
    if (!m_target)
        return;
    Vec2 own{interpolate(m_start.x, m_end.x, progress), interpolate(m_start.y, m_end.y, progress)};
    own.y += hopHeight(m_height, m_jumps, progress);
    m_tracker.place(*m_target, own);
}

JumpTo* JumpTo::clone() const {
    return detail::autoreleasedCopy(*this,
                                    new (std::nothrow) JumpTo(getDuration(), m_end, m_height, m_jumps));
}

}  // namespace mv
