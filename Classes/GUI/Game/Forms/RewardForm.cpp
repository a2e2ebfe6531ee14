/*
 * Offers two ways to earn coins and reports its closing to the opener. Touches on the earning
 * buttons pass through one shared release check, then a 0.2 s delay, before the mini-game or the
 * video starts. A watched video comes back through finishVideoWatch(), which pays and later shows
 * the obtained overlay. The close button, a tap on that overlay and closeForm() each start the
 * closing animation and call runCloseCallback(), which empties the stored callback so that it runs
 * once.
 */
#include "GUI/Game/Forms/RewardForm.h"

#include <new>

#include "Common/GTools.h"
#include "Common/SaveManage.h"
#include "GUI/AlertDialog.h"
#include "GUI/BuySuccessForm.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kMessageNoVideo = 5;
constexpr const char* kVideoPrize = "imgs/common/ui_reward_1.png";

void playSound(int id) {
    SoundManage::instance()->playSound(id, false, false);
}

bool isPress(mv::TouchEventType type) {
    return type == mv::TouchEventType::Began;
}

}  // namespace

// The video listener is added here and removed in the destructor, so the two calls must stay
// paired.
RewardForm::RewardForm() : Form(WINDOW_REWARD) {
    addVideoListener();
}

RewardForm::~RewardForm() {
    // The close callback ran when the popup closed; a popup that goes with its scene calls
    // nothing, since its opener may be gone already.
    removeVideoListener();
}

RewardForm* RewardForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) RewardForm());
}

bool RewardForm::init() {
    if (!Form::init())
        return false;
    createUI();
    QelSDK::instance()->hideOptAD();
    return true;
}

void RewardForm::createUI() {
    playSound(RES_SOUND_POPUP_OPEN);
    m_root = loadPopupLayout("ui/UI_Reward.csb");
    if (!m_root)
        return;
    // Both earning buttons are wired alike: the handler comes in as a member pointer, and the coin
    // label is written from the constant, so the amount shown follows the code and not the layout.
    // A button missing from the layout is skipped.
    auto bindEarning = [this](const char* name, int coins,
                              void (RewardForm::*handler)(mv::Ref*, mv::TouchEventType)) {
        mv::Widget* button = seekWidget(m_root, name);
        if (!button)
            return;
        button->addTouchEventListener(
            [this, handler](mv::Ref* sender, mv::TouchEventType type) { (this->*handler)(sender, type); });
        delayShowNode(button, 0.3f, FORM_SHOW_SPEED_NORMAL, false);
        if (auto* gold = seekWidget<mv::Text>(button, "Txt_Gold"))
            gold->setString(std::to_string(coins));
    };
    bindEarning("Btn_Minigame", kMiniGameCoins, &RewardForm::onTouchMinigameCallback);
    bindEarning("Btn_Video", kVideoCoins, &RewardForm::onTouchVideoCallback);
    if (mv::Widget* close = seekWidget(m_root, "Btn_Close")) {
        close->addTouchEventListener(
            [this](mv::Ref* sender, mv::TouchEventType type) { onTouchClose(sender, type); });
        // The close button appears at 0.6 s, after the earning buttons at 0.3 s.
        delayShowNode(close, 0.6f, FORM_SHOW_SPEED_NORMAL, false);
    }
    showFormAction(m_root, "Panel_Game", "Img_Center", 1.0f);
    QelSDK::instance()->hideNativeAd();
}

void RewardForm::runCloseCallback() {
    // Once per close: the opener's closure must not run again when the popup is destroyed.
    if (!m_closeCallback)
        return;
    // The callback is moved out and the member cleared before the call, so a callback that closes
    // the popup again finds nothing left to run.
    Func callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    callback();
}

void RewardForm::closeWithAnimation() {
    closeFormAction(m_root, true, "Panel_Game", "Img_Center");
}

void RewardForm::onTouchClose(mv::Ref* sender, mv::TouchEventType type) {
    auto* button = dynamic_cast<mv::Node*>(sender);
    if (isPress(type)) {
        ButtonAction(button);
        playSound(RES_SOUND_POPUP_CLOSE);
        return;
    }
    // A cancelled touch does not close the popup, and a release while it is already closing is
    // ignored.
    if (type != mv::TouchEventType::Ended || isFormClosing())
        return;
    delayEnableWidget(button, 0.5f);
    // The animation waits 0.2 s, but the opener's callback runs right away, while the popup is
    // still on screen.
    delayExecute(this, 0.2f, [this] { closeWithAnimation(); });
    runCloseCallback();
}

bool RewardForm::isEarningButtonReleased(mv::Ref* sender, mv::TouchEventType type) {
    auto* button = dynamic_cast<mv::Node*>(sender);
    if (type == mv::TouchEventType::Began) {
        ButtonAction(button);
        playSound(RES_SOUND_BUTTON);
        return false;
    }
    // A cancelled touch counts as a release here, unlike the close button.
    if (type != mv::TouchEventType::Ended && type != mv::TouchEventType::Canceled)
        return false;
    delayEnableWidget(button, 0.5f);
    return true;
}

void RewardForm::onTouchMinigameCallback(mv::Ref* sender, mv::TouchEventType type) {
    if (!isEarningButtonReleased(sender, type))
        return;
    delayExecute(this, 0.2f, [this] {
        // The flag is read before the game starts, so the music that resumes depends on its value
        // at that moment.
        const bool playing = m_gamePlaying;
        // The closure holds the popup alive until the mini-game's end has been handled.
        mv::RefPtr<RewardForm> self(this);
        playMiniGame(false, [self, playing] {
            SoundManage::instance()->playMusic(playing ? RES_SOUND_MUSIC_MAKING : RES_SOUND_MUSIC_HOME);
            delayExecute(self.get(), 0.5f, [] { QelSDK::instance()->hideNativeAd(); });
        });
    });
}

void RewardForm::onTouchVideoCallback(mv::Ref* sender, mv::TouchEventType type) {
    if (!isEarningButtonReleased(sender, type))
        return;
    delayExecute(this, 0.2f, [this] {
        // Availability is asked after the delay, just before playing; without a video the child
        // gets a message and the popup stays open.
        if (QelSDK::instance()->canPlayVideo()) {
            mv::logInfo("video is available");
            showRewardVideo(kVideoPlacement);
        } else {
            mv::logInfo("video is not available");
            if (AlertDialog* sorry = AlertDialog::createDialog(kMessageNoVideo, false, {}))
                sorry->show();
        }
    });
}

// A finished video of another placement pays nothing here.
void RewardForm::finishVideoWatch(const std::string& placement) {
    if (placement != kVideoPlacement)
        return;
    // The coins are saved at once, so they don't depend on the overlay that follows 1 s later.
    // With 45 coins before, the balance is 65 even if the overlay is never tapped.
    SaveManage::instance()->addCoins(kVideoCoins);
    delayExecute(this, 1.0f, [this] {
        // Closing and the coin refresh wait for the child's tap on the overlay.
        auto onTap = [this](mv::Ref*) {
            closeWithAnimation();
            runCloseCallback();
            mv::NotificationCenter::getInstance().postNotification(notify::kRefreshCoin);
        };
        if (BuySuccessForm* popup =
                BuySuccessForm::create(kVideoPrize, mv::PictureType::File, 1.0f, onTap, 0))
            addChild(popup, GameScene::kPopupZOrder);
    });
}

void RewardForm::closeForm(mv::Ref* sender) {
    Form::closeForm(sender);
    closeWithAnimation();
    runCloseCallback();
}
