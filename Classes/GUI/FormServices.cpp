// Form's services that talk to the host and to the mini-games: rewarded videos, the offer-wall
// reward, interstitial adverts, opening the mini-games, the red dot, the touch blocker, the item
// entry and the tips listener.
#include <algorithm>

#include "Common/GTools.h"
#include "Common/SaveManage.h"
#include "GUI/Form.h"
#include "GUI/GameNotifications.h"
#include "GUI/MiniGameLauncher.h"
#include "GUI/PopupFactory.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/ui/Widget.h"

namespace {

constexpr int kMessageNoVideo = 5;
constexpr int kMiniGameWon = 1;
constexpr int kMiniGameLeftAtOnce = 2;
constexpr int kMiniGamePrize = 50;
constexpr int kRedDotActionTag = 1000;
constexpr float kRedDotSeconds = 5.0f;

// Which rewarded video the game started last; an offer is paid only for the video it started.
unsigned s_lastVideoTicket = 0;

void recordRandomPopAd() {
    if (GTools* tools = GTools::getInstance())
        tools->endRandomPopAd();
}

}  // namespace

void Form::beginRewardVideo() {
    ++s_lastVideoTicket;
    QelSDK::instance()->playVideo();
}

void Form::showRewardVideo(const std::string& placement) {
    beginRewardVideo();
    m_videoPlacement = placement;
    // Copied after beginRewardVideo has raised the counter. If it stood at 4, this form keeps 5;
    // when a later start raises it to 6, the tickets differ and watchVideoSuccess pays this form
    // nothing.
    m_videoTicket = s_lastVideoTicket;
}

void Form::playVideo(const std::string& placement, mv::Node*) {
    ++_iVideoPlayCount;
    // The offer's callback holds a reference, so the form outlives the wait and isRunning can
    // still be asked after it has left the stage.
    mv::RefPtr<Form> self(this);
    PopupFactory::showVideoOffer([self, placement] {
        // The offer is accepted only for a form still on stage.
        if (!self->isRunning())
            return;
        if (QelSDK::instance()->canPlayVideo()) {
            mv::logInfo("video is available");
            self->showRewardVideo(placement);
        } else {
            mv::logInfo("video is not available");
            PopupFactory::showMessage(kMessageNoVideo);
        }
    });
}

// Runs on kFinishWatchVideo whoever started the video; a non-empty m_videoPlacement marks that
// this form has an offer waiting to be paid.
void Form::watchVideoSuccess(mv::Ref*) {
    mv::logDebug(" Form::watchVideoSuccess");
    if (!m_videoPlacement.empty()) {
        // Paid once, for the video this offer started; any later video disarms it as well.
        const std::string placement = std::move(m_videoPlacement);
        const bool ours = m_videoTicket == s_lastVideoTicket;
        // A moved-from string has no guaranteed content, so it is emptied explicitly. Both fields
        // are reset before finishVideoWatch, so a video started in there keeps its own placement
        // and ticket.
        m_videoPlacement.clear();
        m_videoTicket = 0;
        if (ours)
            finishVideoWatch(placement);
        else
            mv::logInfo("Form::watchVideoSuccess: the video was not started for \"%s\"; nothing granted",
                        placement.c_str());
    }
    refresh(nullptr);
}

// The callback holds a bare this, so removeVideoListener has to run before the form is destroyed.
// The offer-wall and tips listeners need the same pairing.
void Form::addVideoListener() {
    mv::NotificationCenter::getInstance().addObserver(this, notify::kFinishWatchVideo,
                                                      [this](mv::Ref* object) { watchVideoSuccess(object); });
}

void Form::removeVideoListener() {
    mv::NotificationCenter::getInstance().removeObserver(this, notify::kFinishWatchVideo);
}

void Form::addOfferWallListener() {
    mv::NotificationCenter::getInstance().addObserver(this, notify::kOfferWallReward,
                                                      [this](mv::Ref* object) { offerWallReward(object); });
}

void Form::removeOfferWallListener() {
    mv::NotificationCenter::getInstance().removeObserver(this, notify::kOfferWallReward);
}

void Form::offerWallReward(mv::Ref* object) {
    // A null object, or one of another type, gives no boxed value and counts as 0, which ends in
    // the early return.
    const auto* boxed = dynamic_cast<const mv::Integer*>(object);
    const int amount = boxed ? boxed->getValue() : 0;
    // The host's note allows 0 and negative amounts: an offer never takes coins away.
    if (amount <= 0) {
        mv::logInfo("%s: an offer-wall reward of %d coins; nothing is credited", ownerName().c_str(), amount);
        return;
    }
    // The coins are added before kRefreshCoin goes out, so a listener that reads the balance finds
    // the new one.
    SaveManage::instance()->addCoins(amount);
    mv::NotificationCenter::getInstance().postNotification(notify::kRefreshCoin);
    delayExecute(this, 0.5f, [this, amount] {
        PopupFactory::showReward(*this, "imgs/common/ui_reward_0.png", amount, {});
    });
}

// Asks GTools for leave first; showRandomPopAD makes no such check itself, so a direct call to it
// goes ahead regardless.
void Form::showPopAD(float delay) {
    if (!GTools::canShowRandomPopAd())
        return;
    showRandomPopAD(delay);
}

// The advert comes in two halves, begin now and end after the delay. It is recorded with the
// second half, so it does not count as shown before that.
void Form::showRandomPopAD(float delay) {
    QelSDK::instance()->showPopADBegin();
    delayExecute(this, delay, [] {
        QelSDK::instance()->showPopADEnd();
        recordRandomPopAd();
    });
}

void Form::showNormalPopAD() {
    if (GTools::canShowRandomPopAd())
        showNormalPopADInstant();
}

void Form::showNormalPopADInstant() {
    QelSDK::instance()->showPopAD();
    recordRandomPopAd();
}

void Form::playMiniGame(bool showBannerOnLeave, Callback done) {
    QelSDK::instance()->hideOptAD();
    SoundManage::instance()->stopMusic();
    SoundManage::instance()->stopSound();

    mv::RefPtr<Form> self(this);
    // Both ways out share this handler: the launcher is given it for the result, and a launcher
    // that cannot open is answered here with kMiniGameLeftAtOnce. Either way the native advert is
    // hidden and done is scheduled; a result of 1 also adds 50 coins. The captured reference keeps
    // the form alive until the result comes.
    auto onResult = [self, done = std::move(done)](int result) {
        QelSDK::instance()->hideNativeAd();
        if (result == kMiniGameWon) {
            SaveManage::instance()->addCoins(kMiniGamePrize);
            // The coin board is redrawn now, whatever screen the game returns to.
            mv::NotificationCenter::getInstance().postNotification(notify::kRefreshCoin);
            delayExecute(self.get(), 0.1f, [form = self.get()] {
                PopupFactory::showReward(*form, "imgs/common/ui_reward_2.png", 0, [] {
                    mv::NotificationCenter::getInstance().postNotification(notify::kRefresh);
                });
            });
        }
        delayExecute(self.get(), 0.1f, done);
    };
    if (!MiniGameLauncher::open(showBannerOnLeave, onResult))
        onResult(kMiniGameLeftAtOnce);
    QelSDK::instance()->showUmEvent("UMEVENT_MINIGAME");
}

void Form::delayShowReddot(mv::Node* widget) {
    if (!widget)
        return;
    // A repeated call restarts the wait and does not add a second one: called at 0 s and again at
    // 3 s, the dot shows at 8 s.
    widget->stopActionByTag(kRedDotActionTag);
    hideSubWidgetByName(widget, "Img_RedDot");
    mv::Action* wait = mv::Sequence::create(
        mv::DelayTime::create(kRedDotSeconds),
        mv::CallFuncN::create([](mv::Node* target) { showSubWidgetByName(target, "Img_RedDot"); }));
    wait->setTag(kRedDotActionTag);
    widget->runAction(wait);
}

// Covers the window with an empty widget that swallows touches before they reach nodes beneath it.
// No pointer to it is kept, so it stays for as long as the form keeps its children.
void Form::setFormTouchDisEnabled() {
    mv::Widget* blocker = mv::Widget::create();
    if (!blocker)
        return;
    blocker->setAnchorPoint({0, 0});
    blocker->setPosition({0, 0});
    blocker->setContentSize(getWindowSize());
    blocker->setTouchEnabled(true);
    blocker->setSwallowTouches(true);
    addChild(blocker, kPopupZOrder);
}

// The node moves to the target's position as read now, in the coordinates of the target's parent,
// so both nodes must share one coordinate space. A target that moves later is not followed. Wait
// and move take 1 s together.
void Form::playItemEnterAnimation(const std::string&, mv::Node* target, mv::Node* node, Callback done) {
    if (!node || !target)
        return;
    mv::CallFunc* finish = done ? mv::CallFunc::create(std::move(done)) : nullptr;
    node->runAction(mv::Sequence::create(mv::DelayTime::create(0.5f),
                                         mv::MoveTo::create(0.5f, target->getPosition()), finish));
}

void Form::addUnlockTipsListenter() {
    mv::NotificationCenter::getInstance().addObserver(this, notify::kRefreshTips,
                                                      [this](mv::Ref* object) { refreshTips(object); });
}

void Form::removeUnlockTipsListenter() {
    mv::NotificationCenter::getInstance().removeObserver(this, notify::kRefreshTips);
}
