#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

namespace mv {

class Node;
class Scene;

// Drives the director without a window: a view of a chosen frame size, a virtual clock stepped by a
// fixed dt, and input injected the way the host delivers it (view pixels, the back key as code 6).
// Construction resets the director; destruction ends every scene, so each test starts clean.
class HeadlessDriver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // A view of `frameSize` pixels whose design resolution is the same size unless set later.
    explicit HeadlessDriver(Size frameSize = {960, 640});
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Runs `scene` and steps once so that it is on stage.
    void run(Scene* scene);
    Scene* runningScene() const;

    void step(int frames = 1, float dt = kFrame);
    // Steps whole frames until `seconds` of virtual time have passed (rounded to the nearest frame).
    void runFor(float seconds);

    // Input at design points (origin bottom left, y up); each phase is followed by no step.
    void touchBegan(Vec2 designPoint, int touchId = 0);
    void touchMoved(Vec2 designPoint, int touchId = 0);
    void touchEnded(Vec2 designPoint, int touchId = 0);
    void touchCancelled(Vec2 designPoint, int touchId = 0);
    // Began and ended at one point, with one step between them.
    void tap(Vec2 designPoint);
    // Began at `from`, moves spread over `seconds` (one a frame), ended at `to`.
    void drag(Vec2 from, Vec2 to, float seconds);
    // Back key pressed and released.
    void pressBack();

    // Deep lookup by name in the running scene (depth-first, pre-order), or null.
    Node* find(std::string_view name) const;

private:
    Vec2 toView(Vec2 designPoint) const;
};

}  // namespace mv
