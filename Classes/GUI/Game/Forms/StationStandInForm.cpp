/*
 * Shows one shared layout in place of several windows, choosing the station picture from a table
 * keyed by window id, and leads back to the hall when Next is pressed. The same table decides
 * which ids can be built: createInst looks the id up before it constructs, and init and finish
 * look it up again through getWindowID. Pressing Next is the one way into finish, which updates
 * the player's match flags before it switches to the hall.
 */
#include "GUI/Game/Forms/StationStandInForm.h"

#include <new>

#include "Common/GTools.h"
#include "Entity/Player.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/ui/ImageView.h"

namespace {

struct StandIn {
    WINDOW_ID id;
    const char* picture;
    // Posted after the hall is back; null for none.
    const char* notification;
};

constexpr StandIn kStandIns[] = {
    {WINDOW_ACTOR_AVATAR, "hall_bar.png", nullptr},
    {WINDOW_REWARD_SHOW, "hall_rewardshow.png", nullptr},
    {WINDOW_PREPARE_MATCH, "hall_joingame.png", nullptr},
};

const StandIn* findStandIn(WINDOW_ID id) {
    for (const StandIn& standIn : kStandIns)
        if (standIn.id == id)
            return &standIn;
    return nullptr;
}

}  // namespace

StationStandInForm::StationStandInForm(WINDOW_ID id) : Form(id) {}

StationStandInForm* StationStandInForm::createInst(WINDOW_ID id) {
    if (!findStandIn(id))
        return nullptr;
    return mv::initAndAutorelease(new (std::nothrow) StationStandInForm(id));
}

bool StationStandInForm::init() {
    if (!Form::init())
        return false;
    mv::logInfo("StationStandInForm: the screen of window %d is not part of the game yet; its stand-in shows",
                getWindowID());
    mv::Node* root = loadLayout("ui/UI_StationStandIn.csb");
    if (!root)
        return true;
    addChild(root);
    if (mv::Widget* centre = seekWidget(root, "Img_Center"))
        GTools::autoLayoutNode(centre, 5);
    const StandIn* standIn = findStandIn(getWindowID());
    if (auto* picture = seekWidget<mv::ImageView>(root, "Img_Station"); picture && standIn)
        picture->loadTexture(standIn->picture, mv::PictureType::Frame);
    if (mv::Widget* next = seekWidget(root, "Btn_Next")) {
        RepeatButtonAction(next);
        bindPressButton(next, [this](mv::Widget* button) {
            // Touch goes off before finish runs, so that a second tap does not run it again.
            button->setTouchEnabled(false);
            finish();
        });
    }
    return true;
}

void StationStandInForm::finish() {
    const StandIn* standIn = findStandIn(getWindowID());
    SoundManage::instance()->playSound(RES_SOUND_STEP_DONE, false, false);
    // The free match is spent here: its flag is cleared as the shop is marked closed, so a later
    // pass finds it false and leaves the shop alone until something sets it again.
    if (getWindowID() == WINDOW_PREPARE_MATCH && Player::getInstance()->getMatchFree()) {
        Player::getInstance()->setMatchFree(false);
        Player::getInstance()->setShopClose(true);
    }
    if (auto* guide = dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_UI_GUIDE)))
        guide->autoHideGuide();
    // The hall comes back first, so its entry has run before it hears the notification.
    if (GameScene* scene = GameScene::running())
        scene->showWinForm(WINDOW_HALL);
    // standIn points into the static table, so it stays valid whatever the window switch does to
    // this form; no member is read after the switch.
    if (standIn && standIn->notification)
        mv::NotificationCenter::getInstance().postNotification(standIn->notification);
}
