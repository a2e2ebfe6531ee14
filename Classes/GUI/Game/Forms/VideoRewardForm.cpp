/*
 * Carries the offer from its first tap to the granted gift. A tap waits 0.2 s and then closes the
 * popup or asks the host for a video. The host's report arrives separately in finishVideoWatch,
 * which sets m_giftGranted; that flag stops further taps and is what closeForm tells the opener.
 * The object listens for video reports from its constructor to its destructor.
 */
#include "GUI/Game/Forms/VideoRewardForm.h"

#include <new>

#include "GUI/AlertDialog.h"
#include "GUI/Game/Forms/VideoGetGiftForm.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"

namespace {

constexpr int kMessageNoVideo = 5;
// The panel of the layout that plays the gift animation once the gift is granted.
constexpr const char* kGiftPanel = "Panel_GiftAnimation";

}  // namespace

VideoRewardForm::VideoRewardForm() : Form(WINDOW_VIDEO_REWARD) {
    addVideoListener();
}

// The banner that init hides is asked for again here, so it does not depend on how the popup was
// left.
VideoRewardForm::~VideoRewardForm() {
    removeVideoListener();
    QelSDK::instance()->showBannerAD();
}

VideoRewardForm* VideoRewardForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) VideoRewardForm());
}

bool VideoRewardForm::init() {
    if (!Form::init())
        return false;
    createUI();
    QelSDK::instance()->hideOptAD();
    QelSDK::instance()->hideBannerAD();
    return true;
}

void VideoRewardForm::createUI() {
    m_root = loadPopupLayout("ui/UI_Reward_Video.csb");
    if (!m_root)
        return;
    // Stays hidden until finishVideoWatch shows it.
    hideSubWidgetByName(m_root, kGiftPanel);
    if (mv::Widget* video = seekWidget(m_root, "Btn_Video")) {
        video->addTouchEventListener(
            [this](mv::Ref* sender, mv::TouchEventType type) { onTouchButton(sender, type); });
        // Pops in, then breathes.
        delayShowNode(video, 0.6f, FORM_SHOW_SPEED_NORMAL, true);
    }
    if (mv::Widget* close = seekWidget(m_root, "Btn_Close")) {
        close->addTouchEventListener(
            [this](mv::Ref* sender, mv::TouchEventType type) { onTouchButton(sender, type); });
        delayShowNode(close, 0.6f, FORM_SHOW_SPEED_NORMAL, false);
    }
    showFormAction(m_root, "Panel_Game", "Img_Center", 1.0f);
}

void VideoRewardForm::onTouchButton(mv::Ref* sender, mv::TouchEventType type) {
    auto* button = dynamic_cast<mv::Widget*>(sender);
    if (!button)
        return;
    if (type == mv::TouchEventType::Began) {
        ButtonAction(button);
        SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
        return;
    }
    // Once the gift is granted the popup closes by itself, so later taps must not start another
    // video.
    if (type != mv::TouchEventType::Ended || isFormClosing() || m_giftGranted)
        return;
    delayEnableWidget(button, 0.5f);
    // The name is read now, so the delayed call needs only the flag and not the button. A button
    // with any other name closes the popup.
    const bool isVideo = button->getName() == "Btn_Video";
    delayExecute(this, 0.2f, [this, isVideo] {
        if (!isVideo) {
            closeForm(nullptr);
            return;
        }
        if (QelSDK::instance()->canPlayVideo()) {
            mv::logInfo("video is available");
            // The gift waits for the host's report (finishVideoWatch through the video listener).
            showRewardVideo(kVideoPlacement);
            return;
        }
        mv::logInfo("video is not available");
        // Closing without a video reports false to the opener.
        if (AlertDialog* sorry = AlertDialog::createDialog(kMessageNoVideo, false, {}))
            sorry->show();
        closeForm(nullptr);
    });
}

void VideoRewardForm::finishVideoWatch(const std::string& placement) {
    // A repeated report finds m_giftGranted already true and opens no second set of boxes.
    if (placement != kVideoPlacement || m_giftGranted || isFormClosing())
        return;
    m_giftGranted = true;
    showSubWidgetByName(m_root, kGiftPanel);
    // The gift popup belongs to this popup's opener, because this popup closes after the same 0.1
    // s.
    Form* owner = getOwnerForm();
    delayExecute(this, 0.1f, [owner] {
        if (VideoGetGiftForm* gift = VideoGetGiftForm::createInst()) {
            gift->setOwnerForm(owner);
            gift->show();
            gift->setSubWindowCallback({});
        }
    });
    delayExecute(this, 0.1f, [this] { closeForm(nullptr); });
}

void VideoRewardForm::closeForm(mv::Ref* sender) {
    if (isFormClosing())
        return;
    // The opener hears the result before the base class starts to close the form.
    if (const SubWindowCallback& callback = getSubWindowCallback())
        callback(m_giftGranted);
    Form::closeForm(sender);
    closeFormAction(m_root, true, "Panel_Game", "Img_Center");
}
