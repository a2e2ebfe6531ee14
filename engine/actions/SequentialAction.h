#pragma once

#include <cstddef>

#include "engine/actions/ActionInterval.h"

namespace mv {

// Plays parts one after the other (the base of Sequence and Repeat). Each part starts with the target
// as the part before it left it. Parts whose time has come finish in the same update, so a chain of
// instant parts (calls, shows, zero delays) runs in one step, in order. Every part except the last
// is finished with progress 1 exactly; the last one gets the raw progress, which easings may carry
// past 1. Parts that are over stay over: when an easing swings back, the current part gets a
// progress below 0 instead of an earlier part being replayed, and a curve that passes the end early
// (elastic out) ends the parts there.
class SequentialAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    SequentialAction() = default;

    virtual size_t partCount() const = 0;
    virtual FiniteTimeAction* partAt(size_t index) const = 0;
    // Seconds from the start of this action to the start of the part.
    virtual double partStart(size_t index) const = 0;

private:
    size_t m_current = 0;        // the part being played; partCount() once all are over
    bool m_partRunning = false;  // whether the current part has been started and not stopped
};

}  // namespace mv
