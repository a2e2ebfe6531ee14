/*
 * Runs scenes and injects input through the Director singleton, which holds all the state: the
 * driver has no fields of its own, so two drivers alive at once would share one director. Touches
 * pass through toView and then straight to the event dispatcher, while tap and drag add the frame
 * steps between phases.
 */
#include "engine/testing/HeadlessDriver.h"

#include <cmath>
#include <memory>

#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace mv {

HeadlessDriver::HeadlessDriver(Size frameSize) {
    Director& director = Director::getInstance();
    director.reset();
    director.setView(std::make_unique<View>("Marloven", frameSize));
}

HeadlessDriver::~HeadlessDriver() {
    Director::getInstance().reset();
}

void HeadlessDriver::run(Scene* scene) {
    Director& director = Director::getInstance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    step();
}

Scene* HeadlessDriver::runningScene() const {
    return Director::getInstance().getRunningScene();
}

void HeadlessDriver::step(int frames, float dt) {
    // Quit is checked before each frame, so a quit requested during frame 3 of 10 leaves the other
    // 7 unrun.
    for (int i = 0; i < frames && !Director::getInstance().isQuitRequested(); ++i)
        Director::getInstance().step(dt);
}

void HeadlessDriver::runFor(float seconds) {
    // Rounded rather than truncated, as the float division can land just under a whole number; 0.5
    // s gives 30 frames, 0.005 s gives none.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

Vec2 HeadlessDriver::toView(Vec2 designPoint) const {
    if (View* view = Director::getInstance().getView())
        return view->designToView(designPoint);
    // Without a view only the y axis is flipped: at height 640, (10, 100) becomes (10, 540).
    return {designPoint.x, Director::getInstance().getWinSize().height - designPoint.y};
}

void HeadlessDriver::touchBegan(Vec2 p, int id) {
    Director::getInstance().getEventDispatcher().dispatchTouch(TouchPhase::Began, id, toView(p));
}
void HeadlessDriver::touchMoved(Vec2 p, int id) {
    Director::getInstance().getEventDispatcher().dispatchTouch(TouchPhase::Moved, id, toView(p));
}
void HeadlessDriver::touchEnded(Vec2 p, int id) {
    Director::getInstance().getEventDispatcher().dispatchTouch(TouchPhase::Ended, id, toView(p));
}
void HeadlessDriver::touchCancelled(Vec2 p, int id) {
    Director::getInstance().getEventDispatcher().dispatchTouch(TouchPhase::Cancelled, id, toView(p));
}

void HeadlessDriver::tap(Vec2 p) {
    touchBegan(p);
    step();
    touchEnded(p);
    step();
}

void HeadlessDriver::drag(Vec2 from, Vec2 to, float seconds) {
    // At least one move is sent, even for a drag of 0 seconds.
    int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    touchBegan(from);
    step();
    for (int i = 1; i <= frames; ++i) {
        // Counts from 1 because touchBegan has already sent `from`; the last move has a ratio of
        // 1.
        touchMoved(Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        step();
    }
    touchEnded(to);
    step();
}

void HeadlessDriver::pressBack() {
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    dispatcher.dispatchKey(KeyCode::Back, true);
    dispatcher.dispatchKey(KeyCode::Back, false);
}

Node* HeadlessDriver::find(std::string_view name) const {
    Scene* scene = runningScene();
    // Null as well while no scene is running.
    return scene ? scene->findDescendantByName(name) : nullptr;
}

}  // namespace mv
