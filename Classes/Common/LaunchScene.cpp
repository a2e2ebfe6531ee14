/*
 * Holds one replaceable factory for the first scene; create calls it anew each time and falls back
 * to an empty scene.
 */
#include "Common/LaunchScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace {

LaunchScene::Factory& installedFactory() {
    // Built on first use, so a factory can be installed even during static initialisation.
    static LaunchScene::Factory factory;
    return factory;
}

}  // namespace

void LaunchScene::setFactory(Factory factory) {
    installedFactory() = std::move(factory);
}

bool LaunchScene::hasFactory() {
    return static_cast<bool>(installedFactory());
}

mv::Scene* LaunchScene::create() {
    if (const Factory& factory = installedFactory()) {
        if (mv::Scene* scene = factory())
            return scene;
        mv::logError("LaunchScene: the first scene could not be made; running an empty scene");
    } else {
        mv::logWarn("LaunchScene: no first scene is installed; running an empty scene");
    }
    return mv::Scene::create();
}
