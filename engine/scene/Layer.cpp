/*
 * Builds a window-covering node whose zero anchor puts its bottom-left corner exactly at its
 * position.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Factory.h"
#include "engine/director/Director.h"

namespace mv {

Layer* Layer::create() {
    return initAndAutorelease(new Layer());
}

bool Layer::init() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace mv
