/*
 * Turns elapsed time into progress for update, held at 0 from below and set to exactly 1 on the
 * finishing step.
 */
#include "engine/actions/ActionInterval.h"

#include "engine/base/Log.h"

namespace mv {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_stepped = false;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    // Must precede isDone: a zero-length action then finishes here instead of dividing by 0.
    m_stepped = true;
    float progress = 1.0f;
    if (!isDone())
        progress = static_cast<float>(m_elapsed / getDuration());
    update(progress < 0 ? 0.0f : progress);
}

bool ActionInterval::isDone() const {
    return m_stepped && m_elapsed + kActionTimeEpsilon >= getDuration();
}

ActionInterval* ActionInterval::reverse() const {
    logWarn("Action: this action has no reverse");
    return nullptr;
}

}  // namespace mv
