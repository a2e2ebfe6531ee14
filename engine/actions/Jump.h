#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/PositionTracker.h"
#include "engine/base/Geometry.h"

namespace mv {

// Moves the target by a distance in `jumps` parabolic hops of `height` points. Adds up with moves
// running at the same time (a jump in place over a move gives a hopping walk).
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    JumpBy(float duration, const Vec2& delta, float height, int jumps);

private:
    Vec2 m_delta;
    float m_height;
    int m_jumps;
    Vec2 m_start;
    PositionTracker m_tracker;
};

// Jumps the target to a position, where it lands exactly unless something else moved it meanwhile.
class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    JumpTo* clone() const override;

protected:
    JumpTo(float duration, const Vec2& position, float height, int jumps);

private:
    Vec2 m_end;
    float m_height;
    int m_jumps;
    Vec2 m_start;
    PositionTracker m_tracker;
};

}  // namespace mv
