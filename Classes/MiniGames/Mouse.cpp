/*
 * Supplies the mice as armatures whose kind selects a row of one table, which holds their
 * movements, rewards and penalties.
 */
#include "MiniGames/Mouse.h"

#include <new>

namespace {

struct MouseKind {
    int run;
    int hit;
    int stars;
    int penalty;
    const char* escapePicture;
};

// Rows are looked up by MOUSE value, so their order must match the enum.
constexpr MouseKind kKinds[] = {
    {6, 7, 1, 2, "ani_suzi_2s.png"},
    {2, 3, 2, 5, "ani_suzi_5s.png"},
    {4, 5, 3, 10, "ani_suzi_10s.png"},
};

const MouseKind& kindOf(MOUSE kind) {
    // A value outside the enum is treated as a slow mouse, never as a subscript.
    return kKinds[kind >= MOUSE_SLOW && kind <= MOUSE_FAST ? kind : MOUSE_SLOW];
}

}  // namespace

Mouse* Mouse::create(const std::string& armatureName, MOUSE kind) {
    auto* mouse = new (std::nothrow) Mouse();
    if (!mouse)
        return nullptr;
    if (!mouse->init(armatureName)) {
        mouse->release();
        return nullptr;
    }
    mouse->setMouse(kind);
    mouse->autorelease();
    return mouse;
}

void Mouse::playMovement(int index) {
    getAnimation()->stop();
    getAnimation()->playWithIndex(index);
    // Drops the callback of the previous movement; callers that want one must set it after
    // playing.
    getAnimation()->setMovementEventCallFunc(nullptr);
}

void Mouse::playRunAnimation() {
    playMovement(runMovement(m_kind));
}

void Mouse::playDieAnimation() {
    playMovement(hitMovement(m_kind));
}

mv::Rect Mouse::collisionRect() const {
    const mv::Vec2 at = getPosition();
    // At (650, 140) the box spans x 570 to 730 and y 90 to 190.
    return {at.x - 80, at.y - 50, 160, 100};
}

int Mouse::runMovement(MOUSE kind) {
    return kindOf(kind).run;
}

int Mouse::hitMovement(MOUSE kind) {
    return kindOf(kind).hit;
}

int Mouse::starsWhenHit(MOUSE kind) {
    return kindOf(kind).stars;
}

int Mouse::escapePenalty(MOUSE kind) {
    return kindOf(kind).penalty;
}

const char* Mouse::escapePicture(MOUSE kind) {
    return kindOf(kind).escapePicture;
}
