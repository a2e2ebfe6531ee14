#include "GUI/GameStateReport.h"

#include <vector>

#include "Common/SaveManage.h"
#include "GUI/Form.h"
#include "GUI/GameScene.h"
#include "GUI/NavMenuForm.h"
#include "SoundManager/SoundManage.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace {

std::string menuName() {
    GameScene* scene = GameScene::running();
    NavMenuForm* nav = scene ? scene->getNavForm() : nullptr;
    if (!nav)
        return "-";
    if (mv::Node* hall = nav->findDescendantByName("Panel_HallMenu"); hall && hall->isVisible())
        return "hall";
    if (mv::Node* game = nav->findDescendantByName("Panel_GameMenu"); game && game->isVisible())
        return "game";
    return "none";
}

}  // namespace

int GameStateReport::topFormId() {
    mv::Scene* scene = mv::Director::getInstance().getRunningScene();
    if (!scene)
        return WINDOW_NONE;
    std::vector<mv::Node*> drawn;
    scene->collectInDrawOrder(drawn, true);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (auto* form = dynamic_cast<Form*>(*it); form && form->isBackKeyEnabled() && form->isRunning())
            return form->getWindowID();
    return WINDOW_NONE;
}

std::string GameStateReport::stateLine() {
    GameScene* scene = GameScene::running();
    SaveManage* save = SaveManage::instance();
    SoundManage* sound = SoundManage::instance();
    return "window=" + std::to_string(scene ? scene->getCurrentForm() : WINDOW_NONE) +
           " top=" + std::to_string(topFormId()) +
           " coins=" + std::to_string(save->getIntSave(SAVE_ID_INT_COIN, 0)) +
           " day=" + std::to_string(save->getIntSave(SAVE_ID_INT_GAME_DAYS, 0)) +
           " sound=" + (sound->isSoundOn() ? "1" : "0") +
           " music=" + std::to_string(sound->getCurrentMusicID()) + " menu=" + menuName();
}

bool GameStateReport::isTouchTarget(const mv::Node& node) {
    if (!node.isVisibleInTree() || !node.isRunning())
        return false;
    // Nodes that are not widgets (the desktop host's buttons) take taps by their own listeners.
    const auto* widget = dynamic_cast<const mv::Widget*>(&node);
    return !widget || (widget->isTouchEnabled() && widget->isEnabled());
}
