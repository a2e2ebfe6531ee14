#pragma once

#include "engine/actions/Action.h"

namespace mv {

// An action of length 0 that does its work once, in update(1), at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override;

protected:
    ActionInstant() = default;

private:
    bool m_done = false;
};

}  // namespace mv
