/*
 * Restarts an inner action each time it is done, passing on the time left over. Starting and
 * stopping are forwarded to the inner action, and step drives it directly, looping when one frame
 * covers several iterations.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/Log.h"

namespace mv {
namespace {
// A huge dt over a tiny iteration must not stall the frame.
constexpr int kMaxIterationsPerStep = 1000;
}  // namespace

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        logError("RepeatForever: no action to repeat");
        return nullptr;
    }
    return detail::autoreleased(new (std::nothrow) RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!m_target)
        return;
    // Stepping the inner action can reach game code that stops or restarts this one. The
    // generation then differs and the loop ends, instead of restarting the inner action for a run
    // that is over.
    const unsigned run = runGeneration();
    m_inner->step(dt);
    for (int i = 0; i < kMaxIterationsPerStep && run == runGeneration() && m_inner->isDone(); ++i) {
        // Read before the restart, which begins a new run of the inner action. An elapsed time of
        // 0.7 with a duration of 0.3 leaves 0.4 for the next iteration.
        const double overshoot = static_cast<double>(m_inner->getElapsed()) - m_inner->getDuration();
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        // An iteration of length 0 would be done again at once and spin up to the cap, so it waits
        // for the next frame.
        if (m_inner->getDuration() <= 0 || overshoot <= 0)
            break;
        m_inner->step(static_cast<float>(overshoot));
    }
}

RepeatForever* RepeatForever::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) RepeatForever(m_inner->clone()));
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    return reversed ? RepeatForever::create(reversed) : nullptr;
}

}  // namespace mv
