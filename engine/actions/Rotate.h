#pragma once

#include "engine/actions/ActionInterval.h"

namespace mv {

// Turns the target to an angle in degrees (positive is clockwise) the short way round, at most half a
// turn, and ends with the rotation set to exactly that angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateTo* clone() const override;

protected:
    RotateTo(float duration, float degrees);

private:
    float m_end;
    float m_start = 0;  // the start angle, moved by whole turns to lie within half a turn of m_end
};

// Turns the target by an angle in degrees (positive is clockwise); any number of turns.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    RotateBy(float duration, float deltaDegrees);

private:
    float m_delta;
    float m_start = 0;
};

}  // namespace mv
