/*
 * Creates a box armature and plays its movements by index, with m_state choosing between the cat
 * and the empty variant. Both opening methods go through playAfter(), which plays at once or
 * queues a delayed action.
 */
#include "MiniGames/Box.h"

#include <new>

#include "engine/actions/Actions.h"

namespace {

constexpr int kInitCat = 0;
constexpr int kInitEmpty = 1;
constexpr int kOpenCat = 4;
constexpr int kOpenEmpty = 5;
constexpr int kOpenWrong = 6;

}  // namespace

Box* Box::create(const std::string& armatureName, BOXSTATE state) {
    auto* box = new (std::nothrow) Box();
    if (!box)
        return nullptr;
    if (!box->init(armatureName)) {
        // Released by hand, since autorelease() has not been reached yet.
        box->release();
        return nullptr;
    }
    box->setState(state);
    box->autorelease();
    return box;
}

void Box::playInitAnimation() {
    getAnimation()->stop();
    getAnimation()->playWithIndex(m_state == BOXSTATE_CAT ? kInitCat : kInitEmpty);
}

void Box::playAfter(float delay, int movementIndex) {
    if (delay <= 0) {
        getAnimation()->stop();
        getAnimation()->playWithIndex(movementIndex);
        return;
    }
    runAction(mv::Sequence::create(mv::DelayTime::create(delay), mv::CallFunc::create([this, movementIndex] {
                                       getAnimation()->stop();
                                       getAnimation()->playWithIndex(movementIndex);
                                   })));
}

void Box::playOpenAnimation(float delay) {
    // The movement is picked now, so a setState() during the delay does not change what opens.
    playAfter(delay, m_state == BOXSTATE_CAT ? kOpenCat : kOpenEmpty);
}

void Box::playOpenWrongAnimation(float delay) {
    playAfter(delay, kOpenWrong);
}

mv::Rect Box::collisionRect() const {
    const mv::Size size = getContentSize();
    const mv::Vec2 at = getPosition();
    // A box of 100 by 80 at (200, 150) gives a rectangle with its origin at (150, 110).
    return {at.x - size.width / 2, at.y - size.height / 2, size.width, size.height};
}
