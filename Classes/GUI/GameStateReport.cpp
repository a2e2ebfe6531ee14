/*
 * Collects the running game's state into one StateFields object and returns it as a line of text.
 * The fixed keys come first, read from the scene of play, the save, the sound manager and the
 * player; the reporter nodes then add their own. The list of nodes in draw order serves two ends:
 * read backwards it yields the top form, read forwards it sets the order of the reporters. Nothing
 * is cached here, so each call looks at the scene afresh.
 */
#include "GUI/GameStateReport.h"

#include <vector>

#include "Common/SaveManage.h"
#include "Common/StateReport.h"
#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/Form.h"
#include "GUI/GameScene.h"
#include "GUI/NavMenuForm.h"
#include "Json/Role.h"
#include "SoundManager/SoundManage.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace {

// "-" means there is no navigation overlay to ask, while "none" means it exists but shows neither
// panel. The hall panel is tested first, so it wins if both are visible.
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
    // The node drawn last lies on top, so the walk runs from the back. With a screen drawn first
    // and a dialog after it, the dialog's id is returned; a form above both that has its back key
    // off is passed over.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (auto* form = dynamic_cast<Form*>(*it); form && form->isBackKeyEnabled() && form->isRunning())
            return form->getWindowID();
    return WINDOW_NONE;
}

std::string GameStateReport::stateLine() {
    GameScene* scene = GameScene::running();
    SaveManage* save = SaveManage::instance();
    SoundManage* sound = SoundManage::instance();
    StateFields fields;
    fields.set("window", scene ? scene->getCurrentForm() : WINDOW_NONE);
    fields.set("top", topFormId());
    fields.set("coins", save->getIntSave(SAVE_ID_INT_COIN, 0));
    fields.set("day", save->getIntSave(SAVE_ID_INT_GAME_DAYS, 0));
    fields.set("sound", sound->isSoundOn() ? "1" : "0");
    fields.set("music", sound->getCurrentMusicID());
    fields.set("menu", menuName());
    fields.set("rank", Player::getInstance()->getLastMatchRank());
    fields.set("order", orderText());

    // The hall is asked directly because the walk below meets only nodes of the running scene. A
    // hall that is on stage is met there too, so its reportState must bear being called twice for
    // one line.
    if (scene)
        if (auto* hall = dynamic_cast<const StateReporter*>(scene->getHallForm()))
            hall->reportState(fields);
    if (mv::Scene* running = mv::Director::getInstance().getRunningScene()) {
        std::vector<mv::Node*> drawn;
        running->collectInDrawOrder(drawn, true);
        for (mv::Node* node : drawn)
            if (auto* reporter = dynamic_cast<const StateReporter*>(node); reporter && node->isRunning())
                reporter->reportState(fields);
    }
    return fields.line();
}

bool GameStateReport::isTouchTarget(const mv::Node& node) {
    // Visibility is asked of the whole tree, since a node whose own flag is on is still unseen
    // below a hidden parent.
    if (!node.isVisibleInTree() || !node.isRunning())
        return false;
    // Nodes that are not widgets (the desktop host's buttons) take taps by their own listeners.
    const auto* widget = dynamic_cast<const mv::Widget*>(&node);
    return !widget || (widget->isTouchEnabled() && widget->isEnabled());
}

std::string GameStateReport::orderText() {
    const Player* player = Player::getInstance();
    const RoleArmature* customer = player->getCurrentRole();
    if (!customer)
        return "-";
    std::string text;
    // The comma goes before each entry but the first, so the text stays well formed whichever
    // entries are left out: role 3 and wish 2.1 give "role:3,wish:2.1", and without a role the
    // text starts at "wish".
    const auto add = [&text](const char* name, const std::string& value) {
        text += (text.empty() ? "" : ",") + std::string(name) + ":" + value;
    };
    if (const Role* role = customer->getRole())
        add("role", std::to_string(role->getRoleID()));
    add("wish", std::to_string(customer->getModelID()) + "." + std::to_string(customer->getAssistID()));
    const struct {
        Player::OrderPart part;
        const char* name;
        int value;
    } parts[] = {
        {Player::OrderPart_Model, "model", player->getModelID()},
        {Player::OrderPart_Icing, "icing", player->getAssistID()},
        {Player::OrderPart_Cream, "cream", player->getCreamID()},
        {Player::OrderPart_Pieces, "pieces", static_cast<int>(player->getItemDatas().size())},
        {Player::OrderPart_Box, "box", player->getBoxID()},
        {Player::OrderPart_Ribbon, "ribbon", player->getRibbonID()},
        {Player::OrderPart_Garland, "garland", player->getGarlandID()},
    };
    // The table fixes the order and isKnown decides what appears. If only model 2 and cream 4 are
    // known, ",model:2,cream:4" is added; an unknown part is left out rather than shown with a
    // placeholder number.
    for (const auto& entry : parts)
        if (player->isKnown(entry.part))
            add(entry.name, std::to_string(entry.value));
    return text;
}
