/*
 * Builds a scene with the figures in a row and steps them together through their animations. The
 * figures are gathered first, each with its labels and a play function; the layout follows once
 * their number is known. One show function then serves the first display, the repeating timer and
 * the Space key. It holds the list of figures through a shared pointer, so the list outlasts
 * createScene().
 */
#include "GUI/Control/CharacterViewer.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GUI/Control/RoleArmature.h"
#include "GUI/Control/SkGirl.h"
#include "Json/RoleActionList.h"
#include "Json/RoleList.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kFont = "fonts/ARLRDBD.TTF";

// One figure of the viewer and how it plays its n-th animation.
struct Shown {
    std::string name;
    // play(n) plays what labels[n] names, so both must be filled in the same order. A figure
    // without labels is skipped by show, and its play is never called.
    std::vector<std::string> labels;
    std::function<void(size_t)> play;
    mv::Text* caption = nullptr;
    size_t current = 0;
};

std::vector<std::pair<int, const RoleAction*>> actionsOf(int roleID) {
    std::vector<std::pair<int, const RoleAction*>> actions;
    for (const RoleAction* action : RoleActionList::getInstance()->getRoleActions()) {
        // The first row wins when an action id comes twice for the role: ids 3, 5, 3 give 3 and 5,
        // in table order. Rows of other roles are not stored, so they cannot hide an id.
        const bool known = std::any_of(actions.begin(), actions.end(),
                                       [action](const auto& a) { return a.first == action->getActionID(); });
        if (action->getRoleID() == roleID && !known)
            actions.emplace_back(action->getActionID(), action);
    }
    return actions;
}

}  // namespace

mv::Scene* CharacterViewer::createScene() {
    const mv::Size window = mv::Director::getInstance().getWinSize();
    mv::Scene* scene = mv::Scene::create();
    scene->addChild(mv::LayerColor::create(mv::Color4B{255, 236, 214, 255}, window.width, window.height), -1);
    // The floor covers the lowest 22 percent and the figures are placed at 20 percent, just inside
    // it: at 144 on a floor about 158 high in a window of 720.
    scene->addChild(
        mv::LayerColor::create(mv::Color4B{244, 200, 150, 255}, window.width, window.height * 0.22f), -1);

    auto shown = std::make_shared<std::vector<Shown>>();
    // Runs in parallel with *shown: entry n describes node n, and the layout loop relies on it.
    // Both are pushed together, and a figure that could not be made goes into neither.
    std::vector<mv::Node*> nodes;
    for (const auto& [id, role] : RoleList::getInstance()->getRoles()) {
        RoleArmature* figure = RoleArmature::create(role.get(), 1.0f);
        if (!figure)
            continue;
        Shown entry;
        entry.name = role->getJsonFile();
        std::vector<int> numbers;
        for (const auto& [actionID, action] : actionsOf(id)) {
            numbers.push_back(actionID);
            entry.labels.push_back(action->getActionName() + " (" + std::to_string(actionID) + ")");
        }
        // The closure has its own copy of the ids but a bare pointer to the figure, which becomes
        // a child of the scene in the layout loop.
        entry.play = [figure, numbers](size_t n) { figure->playAnimationById(numbers[n], true); };
        nodes.push_back(figure);
        shown->push_back(std::move(entry));
    }
    if (SkGirl* girl = SkGirl::create(); girl && girl->getSkGirlAni()) {
        Shown entry;
        entry.name = SkGirl::kSkeletonFile;
        for (size_t type = 0; type < SkGirl::kAnimationNames.size(); ++type)
            entry.labels.push_back(std::string(SkGirl::kAnimationNames[type]) + " (" + std::to_string(type) +
                                   ")");
        // The girl's once-only animations loop here too, so each shows for its whole turn.
        entry.play = [girl](size_t n) {
            girl->playGirlAniByType(static_cast<int>(n));
            // Has to come after playGirlAniByType(), so that the looped start is the last one
            // made.
            girl->getSkGirlAni()->setAnimation(0, SkGirl::kAnimationNames[n], true);
        };
        nodes.push_back(girl);
        shown->push_back(std::move(entry));
    }
    // Past this test there is at least one node, so the division for slot is never by zero.
    if (shown->empty()) {
        mv::logError("viewer: no character could be shown");
        return nullptr;
    }

    // Side by side along the floor, scaled to fit the window.
    const float slot = window.width / static_cast<float>(nodes.size());
    // The tightest of three limits wins, and nothing is enlarged. With 8 figures in a window of
    // 1280 by 720, slot is 160, the limits are 1, 0.84 and 1.44, and the scale is 0.84.
    const float scale = std::min({1.0f, slot / 190.0f, window.height * 0.6f / 300.0f});
    for (size_t n = 0; n < nodes.size(); ++n) {
        mv::Node* node = nodes[n];
        node->setScale(scale);
        // Adding a half puts the figure in the middle of its slot: with slots of 160, figure 2
        // stands at x 400.
        node->setPosition(slot * (static_cast<float>(n) + 0.5f), window.height * 0.2f);
        scene->addChild(node, 1);
        Shown& entry = (*shown)[n];
        // Cuts off the folders. Without a slash rfind gives npos, and npos + 1 wraps to 0, so the
        // whole name is kept.
        const std::string file = entry.name.substr(entry.name.rfind('/') + 1);
        mv::Text* caption = mv::Text::create(file, kFont, 16);
        caption->setTextColor(mv::Color4B{91, 58, 41, 255});
        caption->setPosition({slot * (static_cast<float>(n) + 0.5f), window.height * 0.12f});
        scene->addChild(caption, 2);
        entry.caption = mv::Text::create("", kFont, 15);
        entry.caption->setTextColor(mv::Color4B{91, 58, 41, 255});
        entry.caption->setPosition({slot * (static_cast<float>(n) + 0.5f), window.height * 0.07f});
        scene->addChild(entry.caption, 2);
    }

    auto show = [shown](bool next) {
        for (Shown& entry : *shown) {
            if (entry.labels.empty())
                continue;
            // Each figure wraps on its own count, so they drift apart: at the seventh display one
            // with 6 animations is back at its first, while one with 4 shows its third.
            if (next)
                entry.current = (entry.current + 1) % entry.labels.size();
            entry.play(entry.current);
            entry.caption->setString(entry.labels[entry.current]);
            mv::logInfo("viewer: \"%s\" plays %s", entry.name.c_str(), entry.labels[entry.current].c_str());
        }
    };
    // Does not advance, so animation 0 shows at once and the timer moves on to animation 1 after 3
    // s.
    show(false);
    scene->schedule([show](float) { show(true); }, kSecondsEach, "CharacterViewer::next");

    auto* keys = mv::EventListenerKeyboard::create();
    keys->onKeyReleased = [show, scene](mv::KeyCode key, mv::Event*) {
        if (key != mv::KeyCode::Space)
            return;
        show(true);
        // A fresh turn for the figures that just moved on.
        scene->schedule([show](float) { show(true); }, kSecondsEach, "CharacterViewer::next");
    };
    mv::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, scene);
    return scene;
}
