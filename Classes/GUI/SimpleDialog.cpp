/*
 * Runs one dialog class in four modes that share a layout. The create methods go through make(),
 * which stores the mode, message, price and callback; the widgets are built when the dialog first
 * enters the scene, where the mode picks the visible panel and the buttons to bind. A press stores
 * the button's tag and starts the closing animation, and the callback runs at its end. The reward
 * mode also adds coins or unlocks a prize while its panel is built.
 */
#include "GUI/SimpleDialog.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "Entity/Player.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "Json/ItemList.h"
#include "Json/MessageList.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace {

constexpr float kDialogHeight = 0.55f;
constexpr float kCoinPictureScale = 0.6f;

// The values index both kPanelNames and the panels array in createUI(), so they must stay 0 to 3
// and in the same order as the names.
enum Mode { kSell = 0, kResult = 1, kReward = 2, kJoinGame = 3 };
constexpr const char* kPanelNames[] = {"Panel_Sell", "Panel_Result", "Panel_Reward", "Panel_JoinGame"};

void playSound(int id) {
    SoundManage::instance()->playSound(id, false, false);
}

std::string numberText(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

std::string messageText(int msgID) {
    const Message* message = MessageList::getInstance()->getMessageByID(msgID);
    return message ? message->getMessageText() : std::string();
}

void unlockKey(const std::string& key) {
    if (!key.empty())
        Permission::getInstance()->unlockItemPermission(key);
}

}  // namespace

SimpleDialog::SimpleDialog() : Form(WINDOW_SIMPLE_DIALOG) {}

// The setters run after init() and still take effect, because nothing reads them before
// createUI(). A mode, message or price set after that changes nothing on screen.
SimpleDialog* SimpleDialog::make(int mode, int msgID, int price, Callback callback) {
    auto* dialog = mv::initAndAutorelease(new (std::nothrow) SimpleDialog());
    if (!dialog)
        return nullptr;
    dialog->setMsgID(msgID);
    dialog->setPrice(price);
    dialog->setCallback(std::move(callback));
    dialog->setDialogMode(mode);
    return dialog;
}

SimpleDialog* SimpleDialog::createSellDialog(int msgID, int price, Callback callback) {
    return make(kSell, msgID, price, std::move(callback));
}

SimpleDialog* SimpleDialog::createResultDialog(Callback callback) {
    return make(kResult, 0, 0, std::move(callback));
}

SimpleDialog* SimpleDialog::createRewardDialog(Callback callback) {
    return make(kReward, 0, 0, std::move(callback));
}

SimpleDialog* SimpleDialog::createJoinGameDialog(int msgID, Callback callback) {
    return make(kJoinGame, msgID, 0, std::move(callback));
}

bool SimpleDialog::init() {
    return Form::init();
}

void SimpleDialog::onEnter() {
    Form::onEnter();
    // Built, and the reward granted, on the first entry only.
    if (!m_root)
        createUI();
}

void SimpleDialog::createUI() {
    playSound(RES_SOUND_POPUP_OPEN);
    m_root = loadLayout("ui/UI_Simple_Dialog.csb");
    // Without a layout m_root stays null and nothing has been granted yet, so a later entry tries
    // the whole build again.
    if (!m_root)
        return;
    addChild(m_root);
    // The dimmed backdrop covers the whole window, whatever its aspect, and takes its touches.
    if (mv::Node* backdrop = seekWidget(m_root, "Panel_Game"))
        backdrop->setContentSize(getWindowSize());
    if (mv::Node* dialog = seekWidget(m_root, "Img_Dialog")) {
        GTools::layoutCenter(dialog);
        // Set after layoutCenter() so that this height is the one that stays: in a window 1000
        // high the dialog sits at 550, a little above the middle.
        dialog->setPositionY(getWindowSize().height * kDialogHeight);
    }
    mv::Node* panels[4] = {};
    for (int mode = kSell; mode <= kJoinGame; ++mode) {
        panels[mode] = seekWidget(m_root, kPanelNames[mode]);
        if (panels[mode])
            panels[mode]->setVisible(mode == dialogMode);
    }
    switch (dialogMode) {
        case kSell:
            buildSellPanel(panels[kSell]);
            break;
        case kResult:
            bindButton(seekWidget(panels[kResult], "Btn_Again"));
            bindButton(seekWidget(panels[kResult], "Btn_Continue"));
            break;
        case kReward:
            buildRewardPanel(panels[kReward]);
            break;
        case kJoinGame:
            if (auto* label = seekWidget<mv::Text>(panels[kJoinGame], "Label_Content"))
                label->setString(messageText(msgID));
            bindButton(seekWidget(panels[kJoinGame], "Btn_Ok"));
            bindButton(seekWidget(panels[kJoinGame], "Btn_Close"));
            break;
        default:
            mv::logWarn("SimpleDialog: unknown mode %d", dialogMode);
            break;
    }
}

void SimpleDialog::buildSellPanel(mv::Node* panel) {
    if (!panel)
        return;
    if (auto* label = seekWidget<mv::Text>(panel, "Label_Content"))
        label->setString(messageText(msgID));
    auto* gold = seekWidget<mv::Text>(panel, "Text_Gold");
    // A price of 250 is written as "250"; at 0 or below both the number and the coin picture are
    // hidden, leaving only the message.
    if (price > 0) {
        if (gold)
            gold->setString(numberText(price));
    } else {
        if (gold)
            gold->setVisible(false);
        hideSubWidgetByName(panel, "Img_Gold");
    }
    bindButton(seekWidget(panel, "Btn_Yes"));
    bindButton(seekWidget(panel, "Btn_No"));
}

void SimpleDialog::buildRewardPanel(mv::Node* panel) {
    if (!panel)
        return;
    if (auto* medal = seekWidget<mv::ImageView>(panel, "Img_Medal")) {
        // A match rank of 2 gives imgs/watchgame/2.png; even the longest 32-bit int makes 30
        // characters, which fits in 48.
        char picture[48];
        std::snprintf(picture, sizeof picture, "imgs/watchgame/%d.png",
                      Player::getInstance()->getMatchRank());
        medal->loadTexture(picture);
    }
    bindButton(seekWidget(panel, "Btn_Again"));
    bindButton(seekWidget(panel, "Btn_Continue"));
    grantReward(panel);
    playSound(RES_SOUND_PRIZE_FANFARE);
    playSound(RES_SOUND_PRIZE_COINS);
}

// The stored reward type decides: below 1 the prize is coins and the reward count is the amount,
// from 1 up it is the id of a prize record. Missing widgets skip the display, not the grant. The
// stored prize is not cleared here, so a second call would grant it again; the m_root test in
// onEnter() keeps it to one grant per dialog.
void SimpleDialog::grantReward(mv::Node* panel) {
    Player* player = Player::getInstance();
    auto* picture = seekWidget<mv::ImageView>(panel, "Img_Reward");
    if (picture) {
        picture->setScale(1.0f);
        picture->ignoreContentAdaptWithSize(true);
    }
    auto* count = seekWidget<mv::TextAtlas>(panel, "TextAtlas_Count");
    if (player->getRewardType() < 1) {
        if (count) {
            count->setVisible(true);
            count->setString(numberText(player->getRewardCount()));
        }
        if (picture) {
            picture->loadTexture("imgs/watchgame/jinbi.png");
            picture->setScale(kCoinPictureScale);
        }
        // The coins are added before the notification goes out, so that a listener refreshing a
        // coin count can read the new total.
        SaveManage::instance()->addCoins(player->getRewardCount());
        mv::NotificationCenter::getInstance().postNotification(notify::kRefreshCoin);
        return;
    }
    if (count)
        count->setVisible(false);
    const Rewards* reward = ItemList::getInstance()->getRewardsByID(player->getRewardType());
    if (!reward) {
        mv::logWarn("SimpleDialog: no prize record %d; nothing is granted", player->getRewardType());
        return;
    }
    if (picture)
        if (const Images* image = ItemList::getInstance()->getImagesByID(reward->getIcon1()))
            picture->loadTexture(image->getPath());
    // Both keys are unlocked whether or not the icon was found, an empty key is skipped, and the
    // notification follows once both are done.
    unlockKey(reward->getKey());
    unlockKey(reward->getNewKey());
    mv::NotificationCenter::getInstance().postNotification(notify::kUnlockReward);
}

void SimpleDialog::bindButton(mv::Widget* button) {
    if (!button)
        return;
    button->addTouchEventListener([this, button](mv::Ref*, mv::TouchEventType type) {
        // Other touch phases are ignored, and so is a press during the closing animation, which
        // keeps the first answer in pressedButton from being overwritten.
        if (type != mv::TouchEventType::Ended || isFormClosing())
            return;
        playSound(RES_SOUND_BUTTON);
        pressedButton = button->getTag();
        closeWithAnswer();
    });
}

void SimpleDialog::closeWithAnswer() {
    // The answer is read from pressedButton when the animation ends, so a button tagged 1 arrives
    // as SimpleDialog_Yes, and closing without a button leaves the initial SimpleDialog_Closed.
    closeFormAction(m_root, true, "Panel_Game", "Img_Dialog", [this](mv::Node*) {
        if (callback)
            callback(static_cast<SimpleDialogButtonEnum>(pressedButton));
    });
}

void SimpleDialog::closeForm(mv::Ref*) {
    if (isFormClosing())
        return;
    playSound(RES_SOUND_POPUP_CLOSE);
    closeWithAnswer();
}
