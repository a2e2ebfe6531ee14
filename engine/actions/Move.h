#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/PositionTracker.h"
#include "engine/base/Geometry.h"

namespace mv {

// Moves the target by a distance. Moves and jumps running together add up.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    MoveBy(float duration, const Vec2& delta);

private:
    Vec2 m_delta;
    Vec2 m_start;
    PositionTracker m_tracker;
};

// Moves the target to a position, where it lands exactly unless something else moved it meanwhile.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    MoveTo* clone() const override;

protected:
    MoveTo(float duration, const Vec2& position);

private:
    Vec2 m_end;
    Vec2 m_start;
    PositionTracker m_tracker;
};

}  // namespace mv
