/*
 * Builds a scene that shows one skeleton on a plain background and plays its animations in a loop.
 * Creation loads the skeleton, starts the chosen animation, fits the picture into the window once,
 * and registers a key listener. The listener and the first start go through the same lambda, and a
 * shared index remembers which animation is playing.
 */
#include "engine/skeleton/SkeletonViewer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace mv {

namespace {

std::string atlasFor(const std::string& jsonFile) {
    const std::string suffix = ".json";
    // "hero.json" gives "hero.atlas" and "hero" gives the same. The strict size test leaves a bare
    // ".json" whole instead of reducing it to an empty stem.
    if (jsonFile.size() > suffix.size() &&
        jsonFile.compare(jsonFile.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return jsonFile.substr(0, jsonFile.size() - suffix.size()) + ".atlas";
    }
    return jsonFile + ".atlas";
}

// Places and scales the skeleton so that what its first pose covers sits in the middle of the
// window, with a margin.
void fitIntoWindow(SkeletonAnimation& skeleton, Size window) {
    std::vector<SkeletonQuad> quads = skeleton.collectQuads();
    // With no pictures there are no bounds to centre, so the origin goes to a fixed spot a quarter
    // of the way up.
    if (quads.empty()) {
        skeleton.setPosition(window.width / 2, window.height / 4);
        return;
    }
    // Starts from a real corner; starting at (0, 0) would pull the origin into the bounds even
    // when no picture covers it.
    Rect bounds{quads[0].corners[0], Size{}};
    for (const SkeletonQuad& quad : quads) {
        for (const Vec2& corner : quad.corners)
            bounds = bounds.unionWith(Rect{corner, Size{}});
    }
    float scale = 1;
    if (!bounds.size.isEmpty()) {
        // The limit of 1 means small skeletons are not enlarged. A 960 by 640 window and bounds of
        // 1200 by 1600 give min(1, 0.72, 0.36) = 0.36.
        scale = std::min(
            {1.0f, window.width * 0.9f / bounds.size.width, window.height * 0.9f / bounds.size.height});
    }
    skeleton.setScale(scale);
    skeleton.setPosition(window.width / 2 - bounds.getMidX() * scale,
                         window.height / 2 - bounds.getMidY() * scale);
}

}  // namespace

Scene* createSkeletonViewerScene(const std::string& jsonFile, const std::string& animation) {
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithFiles(jsonFile, atlasFor(jsonFile), 1.0f);
    if (!skeleton)
        return nullptr;
    const std::vector<KeyedAnimation>& animations = skeleton->getSkeletonData()->animations;
    if (animations.empty()) {
        logWarn("viewer: \"%s\" has no animations; showing its setup pose", jsonFile.c_str());
    }

    Scene* scene = Scene::create();
    Size window = Director::getInstance().getWinSize();
    scene->addChild(LayerColor::create(Color4B{89, 212, 255, 255}, window.width, window.height), -1);
    scene->addChild(skeleton);

    auto play = [skeleton, jsonFile](size_t index) {
        const std::string& name = skeleton->getSkeletonData()->animations[index].name;
        // Without this reset, bones and slots the new animation has no keys for could keep the
        // previous animation's pose.
        skeleton->setToSetupPose();
        skeleton->setAnimation(0, name, true);
        logInfo("viewer: \"%s\" plays \"%s\"", jsonFile.c_str(), name.c_str());
    };
    size_t first = 0;
    if (!animations.empty()) {
        if (!animation.empty() && !skeleton->hasAnimation(animation)) {
            logWarn("viewer: \"%s\" has no animation \"%s\"; starting with \"%s\"", jsonFile.c_str(),
                    animation.c_str(), animations[0].name.c_str());
        }
        // No match leaves 0, the first animation, which also covers an empty name.
        for (size_t i = 0; i < animations.size(); ++i) {
            if (animations[i].name == animation)
                first = i;
        }
        play(first);
    }
    fitIntoWindow(*skeleton, window);

    auto* keys = EventListenerKeyboard::create();
    // Held by shared pointer because the lambda's captures are const and copies of the callback
    // must advance the same index.
    auto current = std::make_shared<size_t>(first);
    keys->onKeyReleased = [play, current, count = animations.size()](KeyCode key, Event*) {
        // The count test also protects the modulo below from dividing by zero. With three
        // animations the index goes 0, 1, 2, 0.
        if (key != KeyCode::Space || count == 0)
            return;
        *current = (*current + 1) % count;
        play(*current);
    };
    // Registered against the skeleton, the node that the callback holds as a raw pointer; the
    // callback must not run once that node is gone.
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, skeleton);
    return scene;
}

}  // namespace mv
