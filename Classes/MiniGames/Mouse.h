#pragma once

#include <string>

#include "engine/armature/Armature.h"

// The mouse kinds: 0 runs straight in 6 s, 1 changes lane once on the way, 2 runs straight in 1.5 s.
enum MOUSE { MOUSE_SLOW = 0, MOUSE_LANE_CHANGER = 1, MOUSE_FAST = 2 };
enum MOUSESTATE { MOUSESTATE_RUNNING = 0, MOUSESTATE_HIT = 1 };

// A mouse of hit the mouse: an armature of "HitMouseAni", addressed by movement index.
class Mouse : public mv::Armature {
public:
    // Null when the armature is not registered.
    static Mouse* create(const std::string& armatureName, MOUSE kind);

    virtual MOUSE getMouse() const { return m_kind; }
    virtual void setMouse(MOUSE kind) { m_kind = kind; }
    virtual MOUSESTATE getState() const { return m_state; }
    virtual void setState(MOUSESTATE state) { m_state = state; }

    void playRunAnimation();
    void playDieAnimation();
    // 160 × 100 around the mouse's position, in its parent's space.
    mv::Rect collisionRect() const;

    // The kind's movements, stars and escape penalty.
    static int runMovement(MOUSE kind);
    static int hitMovement(MOUSE kind);
    static int starsWhenHit(MOUSE kind);
    static int escapePenalty(MOUSE kind);
    static const char* escapePicture(MOUSE kind);

private:
    Mouse() = default;
    void playMovement(int index);

    MOUSE m_kind = MOUSE_SLOW;
    MOUSESTATE m_state = MOUSESTATE_RUNNING;
};
