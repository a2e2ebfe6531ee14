/*
 * Base behaviour of actions: binding to a target, counting runs, and the fallbacks for reversal
 * and bad durations.
 */
#include "engine/actions/Action.h"

#include <cmath>

#include "engine/base/Log.h"

namespace mv {

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
    ++m_runGeneration;
}

void Action::stop() {
    if (!m_target)
        return;
    // m_originalTarget stays set, so getOriginalTarget() still answers after the run.
    m_target = nullptr;
    ++m_runGeneration;
}

void Action::update(float) {}

Action* Action::reverse() const {
    logWarn("Action: this action has no reverse");
    return nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    logWarn("Action: this action has no reverse");
    return nullptr;
}

void FiniteTimeAction::setDuration(float duration) {
    // NaN compares false with everything, so the test for negatives alone would let it through.
    if (std::isnan(duration) || duration < 0) {
        logWarn("Action: duration %g is not a length of time; using 0", static_cast<double>(duration));
        duration = 0;
    }
    m_duration = duration;
}

}  // namespace mv
