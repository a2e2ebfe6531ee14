#include "engine/actions/ActionInstant.h"

#include "engine/base/Log.h"

namespace mv {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    // Done before the work: the work may restart this very action, which must then run again.
    m_done = true;
    update(1.0f);
}

ActionInstant* ActionInstant::reverse() const {
    logWarn("Action: this action has no reverse");
    return nullptr;
}

}  // namespace mv
