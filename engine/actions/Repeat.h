#pragma once

#include "engine/actions/SequentialAction.h"
#include "engine/base/RefPtr.h"

namespace mv {

// Runs an action a number of times in a row, restarting it from the target's state each time (so a
// repeated MoveBy keeps going). Repeating an instant action runs it that many times in one step.
class Repeat : public SequentialAction {
public:
    // Null when `action` is null.
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }
    unsigned getTimes() const { return m_times; }

protected:
    Repeat(FiniteTimeAction* action, unsigned times);

    size_t partCount() const override { return m_times; }
    FiniteTimeAction* partAt(size_t) const override { return m_inner.get(); }
    double partStart(size_t index) const override {
        return static_cast<double>(index) * m_inner->getDuration();
    }

private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times;
};

}  // namespace mv
