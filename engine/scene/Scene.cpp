/*
 * Creates a root node that reads the director's window size once, when init() runs.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Factory.h"
#include "engine/director/Director.h"

namespace mv {

Scene* Scene::create() {
    return initAndAutorelease(new Scene());
}

bool Scene::init() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace mv
