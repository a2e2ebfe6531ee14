#pragma once

#include "engine/actions/Action.h"

namespace mv {

// An action that lasts getDuration() seconds. Every step counts its dt, the first one included, and
// the action is done once the elapsed time is within kActionTimeEpsilon of the duration: a 0.5 s
// action stepped at 1/60 s finishes on its 30th step, and its last update is exactly progress 1.
// A zero-length one finishes at its first step.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    float getElapsed() const { return static_cast<float>(m_elapsed); }

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

protected:
    ActionInterval() = default;

private:
    double m_elapsed = 0;
    bool m_stepped = false;
};

// Interpolation that lands exactly on `to` at progress 1 and stays put when both ends are equal.
inline float interpolate(float from, float to, float progress) {
    return progress == 1.0f ? to : from + (to - from) * progress;
}

}  // namespace mv
