// What "back" means on the screen the scene of play shows: a question in a message dialog, or the
// hall at once. Stepping back from a step of the product chain shows the step before; leaving any
// other screen abandons the order in progress.
#include "Entity/Player.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/Loading/HomeForm.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundManage.h"
#include "engine/director/Director.h"
#include "engine/notification/NotificationCenter.h"

namespace {

constexpr int kMessageLeaveOrder = 1;
constexpr int kMessageLeaveHall = 10;
constexpr int kMessageStepBack = 13;

// Without a dialog the answer is never called, so the player simply stays on the current screen.
void showQuestion(int message, std::function<void(AlertDialogButtonEnum)> answer) {
    if (AlertDialog* dialog = AlertDialog::createDialog(message, true, std::move(answer)))
        dialog->show();
}

}  // namespace

// Doubles as the test for a step screen: goBackFrom offers a step back only when the result is not
// WINDOW_NONE. Going back repeatedly from WINDOW_SELECT_PACK_BOX gives WINDOW_DECORATE,
// WINDOW_CHOOSE_ICING, WINDOW_FRY_DONUT, WINDOW_ROLLING and so on down to WINDOW_HALL. A new step
// screen needs a case here, or back will ask to leave the order instead.
int NavMenuForm::previousStepOf(int windowId) {
    // Not the forward chain read backwards everywhere: the icing choice steps back to the frying
    // screen (even after the oven), and decorating skips the icing-making screens.
    switch (windowId) {
        case WINDOW_GET_MATERIAL:
            return WINDOW_HALL;
        case WINDOW_ADD_MATERIAL:
            return WINDOW_GET_MATERIAL;
        case WINDOW_ADD_FRUIT:
            return WINDOW_ADD_ICING_MATERIAL;
        case WINDOW_STIR_MATERIAL:
            return WINDOW_ADD_MATERIAL;
        case WINDOW_ROLLING:
            return WINDOW_STIR_MATERIAL;
        case WINDOW_FRY_DONUT:
            return WINDOW_ROLLING;
        case WINDOW_CHOOSE_ICING:
            return WINDOW_FRY_DONUT;
        case WINDOW_ADD_ICING_MATERIAL:
            return WINDOW_CHOOSE_ICING;
        case WINDOW_STIR_ICING:
            return WINDOW_ADD_FRUIT;
        case WINDOW_DECORATE:
            return WINDOW_CHOOSE_ICING;
        case WINDOW_SELECT_PACK_BOX:
            return WINDOW_DECORATE;
        case WINDOW_MAKE_PACK_BOX:
            return WINDOW_SELECT_PACK_BOX;
        case WINDOW_SELECT_RIBBON:
            return WINDOW_MAKE_PACK_BOX;
        case WINDOW_SELECT_GARLAND:
            return WINDOW_SELECT_RIBBON;
        case WINDOW_MAKE_GARLAND:
            return WINDOW_SELECT_GARLAND;
        default:
            return WINDOW_NONE;
    }
}

void NavMenuForm::goBackFrom(mv::Ref*) {
    // The dialogs' answers copy this reference, so the overlay stays alive for as long as a
    // question can still be answered.
    mv::RefPtr<NavMenuForm> self(this);
    const int current = currentWindowId();
    // The hall has to be tested by itself: previousStepOf gives WINDOW_NONE for it, so it would
    // otherwise end in the leave-order question.
    if (current == WINDOW_HALL) {
        showQuestion(kMessageLeaveHall,
                     [self](AlertDialogButtonEnum button) { self->onGameExitHallCallback(button); });
    } else if (previousStepOf(current) != WINDOW_NONE) {
        showQuestion(kMessageStepBack,
                     [self](AlertDialogButtonEnum button) { self->onGameLastStepCallback(button); });
    } else if (current == WINDOW_REWARD_SHOW || current == WINDOW_ACTOR_AVATAR) {
        // These two screens go to the hall without a question. The notice follows the change of
        // screen and is posted even when no scene of play is running.
        if (GameScene* scene = GameScene::running())
            scene->showWinForm(WINDOW_HALL);
        mv::NotificationCenter::getInstance().postNotification(notify::kRefreshRewardShow);
    } else {
        showQuestion(kMessageLeaveOrder,
                     [self](AlertDialogButtonEnum button) { self->onGameExitAlertCallback(button); });
    }
}

void NavMenuForm::onGameExitHallCallback(AlertDialogButtonEnum button) {
    if (button != AlertDialog_Yes)
        return;
    if (mv::Scene* home = HomeForm::scene())
        mv::Director::getInstance().replaceScene(home);
    QelSDK::instance()->hideBannerAD();
    QelSDK::instance()->hideNativeAd();
}

void NavMenuForm::onGameLastStepCallback(AlertDialogButtonEnum button) {
    if (button != AlertDialog_Yes)
        return;
    if (UIGuideForm* guide = UIGuideForm::find())
        guide->autoHideGuide();
    // Looked up again when the answer comes, not carried over from the question, so it fits the
    // screen shown at that moment. If that screen has no previous step, it stays.
    const int previous = previousStepOf(currentWindowId());
    if (GameScene* scene = GameScene::running(); scene && previous != WINDOW_NONE)
        scene->showWinForm(previous);
}

void NavMenuForm::onGameExitAlertCallback(AlertDialogButtonEnum button) {
    if (button == AlertDialog_Yes) {
        if (UIGuideForm* guide = UIGuideForm::find())
            guide->hideGuide();
        // The reset comes before the hall is shown, so that whatever the hall reads from Player is
        // already cleared.
        Player::getInstance()->reset();
        if (GameScene* scene = GameScene::running())
            scene->showWinForm(WINDOW_HALL);
        SoundManage::instance()->stopSound();
    }
    // Called for both buttons; the callee itself ignores everything but a yes. On a yes the hall
    // has been asked for by then.
    onGameLastStepSendNotice(button);
}

void NavMenuForm::onGameLastStepSendNotice(AlertDialogButtonEnum button) {
    if (button == AlertDialog_Yes)
        mv::NotificationCenter::getInstance().postNotification(notify::kRefreshRewardShow);
}
