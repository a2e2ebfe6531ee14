/*
 * Builds the contest entrance and takes the entry fee. init() lays out the screen, adds the three
 * contestants and pops up the speech bubble, which unlocks the go button when it has grown. A
 * press on go asks for confirmation in a dialog, and showResultLayer() acts on the answer: it uses
 * up the free contest, takes the coins or shows the coins-short message. The match window opens in
 * the first two cases.
 */
#include "GUI/Game/Forms/PrepareMatchForm.h"

#include <new>

#include "Common/GTools.h"
#include "Common/ResourceManager.h"
#include "Common/SaveManage.h"
#include "Entity/Player.h"
#include "GUI/AlertDialog.h"
#include "GUI/Game/Forms/ContestRoles.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/notification/NotificationCenter.h"

namespace {

constexpr int kMessageJoinPaid = 11;
constexpr int kMessageJoinFree = 17;
constexpr int kMessageCoinsShort = 3;

// Does nothing when no game scene is running.
void showWindow(int id) {
    if (GameScene* scene = GameScene::running())
        scene->showWinForm(id);
}

}  // namespace

PrepareMatchForm::PrepareMatchForm() : Form(WINDOW_PREPARE_MATCH) {}

PrepareMatchForm::~PrepareMatchForm() {
    ResourceManager::getInstance()->delayClearMemory();
}

PrepareMatchForm* PrepareMatchForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) PrepareMatchForm());
}

mv::Scene* PrepareMatchForm::scene() {
    return sceneWith(createInst());
}

bool PrepareMatchForm::init() {
    if (!Form::init())
        return false;
    createUI();
    createRoles();
    showGoDialog();
    return true;
}

void PrepareMatchForm::onEnter() {
    Form::onEnter();
}

void PrepareMatchForm::createUI() {
    m_root = loadLayout("ui/UI_Prepare_Match.csb");
    if (!m_root)
        return;
    addChild(m_root);
    if (mv::Widget* bg = seekWidget(m_root, "Img_Bg")) {
        // Drawing order from back to front: background 0, contestants 1, desk 2, bubble 3. The
        // contestants therefore sit behind the desk and the bubble covers them all.
        bg->setLocalZOrder(0);
        GTools::layoutScale(bg);
    }
    if (mv::Widget* desk = seekWidget(m_root, "Img_Desk")) {
        desk->setLocalZOrder(2);
        GTools::autoLayoutNode(desk, 6, 0);
    }
    // The bubble and the go button stand over the middle contestant, in the middle of any window.
    if (mv::Widget* bubble = seekWidget(m_root, "Img_Dialog")) {
        bubble->setVisible(false);
        bubble->setLocalZOrder(3);
        GTools::autoLayoutNode(bubble, 6, 0);
    }
    if (mv::Widget* go = seekWidget(m_root, "Btn_Go")) {
        GTools::autoLayoutNode(go, 6, 0);
        go->addClickEventListener([this](mv::Ref* sender) { onClickedGo(sender); });
        // Locked until the bubble has popped up; showGoDialog() turns touch on again.
        go->setTouchEnabled(false);
        RepeatButtonAction(go);
    }
}

void PrepareMatchForm::createRoles() {
    mv::Widget* panel = seekWidget(m_root, "Panel_Roles");
    if (!panel)
        return;
    GTools::autoLayoutNode(panel, 6, 0);
    panel->setLocalZOrder(1);
    ContestRoles::addRole(panel, seekWidget(panel, "Img_RolePos1"), 3, -2.0f, 2.0f);
    ContestRoles::addRole(panel, seekWidget(panel, "Img_RolePos2"), 1, -2.0f, 2.0f);
    ContestRoles::addRole(panel, seekWidget(panel, "Img_RolePos3"), 0, 2.0f, 2.0f);
}

// The bubble grows from nothing to 1.2 in 0.5 s and settles at 1.0 in 0.3 s, so go can be pressed
// after about 0.8 s. Without a bubble the method returns early and go stays locked.
void PrepareMatchForm::showGoDialog() {
    mv::Widget* bubble = seekWidget(m_root, "Img_Dialog");
    mv::Widget* go = seekWidget(m_root, "Btn_Go");
    if (!bubble)
        return;
    bubble->setScale(0.0f);
    bubble->setVisible(true);
    // The reference keeps the button alive for the callback inside the bubble's action; it may be
    // null when the layout has no such button.
    mv::RefPtr<mv::Widget> keep(go);
    bubble->runAction(mv::Sequence::create(
        mv::ScaleTo::create(0.5f, 1.2f), mv::ScaleTo::create(0.3f, 1.0f), mv::CallFunc::create([keep] {
            if (keep)
                keep->setTouchEnabled(true);
        }),
        mv::CallFuncN::create([](mv::Node* node) {
            // The endless pulse starts as an action of its own once the pop-up is over: 1 s up to
            // 1.3, 1 s back and a rest of 2.5 s, or 4.5 s a round.
            node->runAction(mv::RepeatForever::create(mv::Sequence::create(mv::ScaleTo::create(1.0f, 1.3f),
                                                                           mv::ScaleTo::create(1.0f, 1.0f),
                                                                           mv::DelayTime::create(2.5f))));
        })));
}

void PrepareMatchForm::onClickedGo(mv::Ref* sender) {
    SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
    // The short rest keeps a quick second tap from opening a second dialog.
    delayEnableWidget(dynamic_cast<mv::Node*>(sender), 0.5f);
    const bool free = Player::getInstance()->getMatchFree();
    // The dialog's closure holds this reference, so the form still exists when the answer comes.
    mv::RefPtr<PrepareMatchForm> self(this);
    SimpleDialog* dialog = SimpleDialog::createSellDialog(
        free ? kMessageJoinFree : kMessageJoinPaid, free ? 0 : kEntryCoins,
        [self](SimpleDialogButtonEnum button) { self->showResultLayer(button); });
    if (dialog)
        dialog->show();
}

void PrepareMatchForm::showResultLayer(SimpleDialogButtonEnum button) {
    if (button != SimpleDialog_Yes)
        return;
    Player* player = Player::getInstance();
    // The free state is read again at the answer and not carried over from the dialog's text.
    if (player->getMatchFree()) {
        showWindow(WINDOW_MATCH_GAME);
        player->setMatchFree(false);
        player->setShopClose(true);
        return;
    }
    SaveManage* save = SaveManage::instance();
    // Exactly 30 coins are enough and leave 0; with 29 the message appears, nothing is taken and
    // the match stays shut.
    if (save->getIntSave(SAVE_ID_INT_COIN, 0) < kEntryCoins) {
        if (AlertDialog* dialog =
                AlertDialog::createDialog(kMessageCoinsShort, false, [](AlertDialogButtonEnum pressed) {
                    if (pressed == AlertDialog_Ok)
                        mv::NotificationCenter::getInstance().postNotification(notify::kShowShop);
                }))
            dialog->show();
        return;
    }
    // The fee is taken before the notification goes out, so that a listener reading the balance
    // finds the new one.
    save->addCoins(-kEntryCoins);
    mv::NotificationCenter::getInstance().postNotification(notify::kRefreshCoin);
    showWindow(WINDOW_MATCH_GAME);
}
