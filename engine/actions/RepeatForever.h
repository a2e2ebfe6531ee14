#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace mv {

// Runs an action again and again until stopped; never done. The time an iteration overshoots its end
// carries into the next one, so a 0.3 s blink stays on the beat. An iteration of length 0 runs once a
// frame.
class RepeatForever : public Action {
public:
    // Null when `action` is null.
    static RepeatForever* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    explicit RepeatForever(ActionInterval* action) : m_inner(action) {}

private:
    RefPtr<ActionInterval> m_inner;
};

}  // namespace mv
