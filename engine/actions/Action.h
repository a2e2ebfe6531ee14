#pragma once

#include <new>

#include "engine/base/Ref.h"

namespace mv {

class Node;

// Sums of float frame times drift by a few ulps; a frame is 16 ms, so a tenth of a millisecond
// decides "the time has come" without ever moving an action by a frame (the scheduler uses the same).
inline constexpr double kActionTimeEpsilon = 1e-4;

// Something that changes a node over time. The action manager (or an enclosing action) drives it:
//   startWithTarget(node)  once per run, before the first step;
//   step(dt)               once per frame; calls update(progress) with progress 0..1;
//   isDone()               asked after each step;
//   stop()                 once per run, when the action finishes or is removed.
// An action runs on one target at a time. Actions are created with create(...) and handed to the
// auto-release pool; runAction keeps them alive while they run.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // Ends the run: the action forgets its target. Calling it twice is harmless.
    virtual void stop();
    virtual void step(float dt) = 0;
    // Applies the state at `progress` (0 at the start, 1 at the end; easings may swing past both).
    virtual void update(float progress);
    virtual bool isDone() const = 0;

    // A fresh, auto-released copy with the same settings and tag, not running.
    virtual Action* clone() const = 0;
    // The action that undoes this one, auto-released; null (and a log line) where there is none.
    virtual Action* reverse() const;

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    // Changes at every start and stop. An action that calls into others (whose callbacks may stop or
    // restart it) compares it before and after each call and returns at once when it changed.
    unsigned runGeneration() const { return m_runGeneration; }
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;

private:
    int m_tag = kInvalidTag;
    unsigned m_runGeneration = 0;
};

// An action with a known length in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

protected:
    FiniteTimeAction() = default;
    // A negative or undefined length is logged and becomes 0.
    void setDuration(float duration);

private:
    float m_duration = 0;
};

namespace detail {
// Hands a newly made action to the auto-release pool; null stays null.
template <typename T>
T* autoreleased(T* action) {
    if (action)
        action->autorelease();
    return action;
}

// Finishes a clone(): the copy takes the original's tag and goes to the auto-release pool.
template <typename T>
T* autoreleasedCopy(const Action& original, T* copy) {
    if (copy) {
        copy->setTag(original.getTag());
        copy->autorelease();
    }
    return copy;
}
}  // namespace detail

}  // namespace mv
