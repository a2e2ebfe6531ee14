#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace mv {

Scene* Scene::create() {
    auto* scene = new Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    scene->release();
    return nullptr;
}

bool Scene::init() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace mv
