/*
 * Builds a message box with one of two faces and turns the button that closes it into a value for
 * the callback. The create functions only store settings; createUI reads them on the first
 * onEnter, so changing the message, mode or type after that no longer alters what is on screen.
 * The answer buttons record their value in pressedButton and call startClosing, which passes the
 * callback on to the form's closing animation. createUI also decides whether a native advert
 * belongs to the dialog, and onExit hides it again.
 */
#include "GUI/AlertDialog.h"

#include <new>

#include "Common/GTools.h"
#include "GUI/GameScene.h"
#include "Json/MessageList.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kMessageWatchVideo = 8;
constexpr int kMessageRate = 9;
constexpr int kModeMessage = 0;
constexpr int kModeVideoAndRate = 1;
constexpr int kTypeVideo = 0;
constexpr int kTypeRate = 1;
// Heights are fractions of the window height. The raised position and the smaller scale apply when
// a native advert is to be shown with the dialog.
constexpr float kDialogHeight = 0.65f;
constexpr float kDialogHeightOverNative = 0.72f;
constexpr float kScaleOverNative = 0.7f;

void playSound(int id) {
    SoundManage::instance()->playSound(id, false, false);
}

// The back navigation's questions, which come with an interstitial and room for a native advert.
bool asksToLeave(int msgID) {
    return msgID == 1 || msgID == 10 || msgID == 13;
}

// Accepts null, so a widget that the layout lacks is passed over.
void setShown(mv::Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}

}  // namespace

AlertDialog::AlertDialog() : Form(WINDOW_ALERT_DIALOG) {}

AlertDialog* AlertDialog::make(int msgID, bool isConfirm, Callback callback, int mode, int type) {
    auto* dialog = mv::initAndAutorelease(new (std::nothrow) AlertDialog());
    if (!dialog)
        return nullptr;
    dialog->setMsgID(msgID);
    dialog->setIsConfirmButton(isConfirm);
    dialog->setCallback(std::move(callback));
    dialog->setDialogMode(mode);
    dialog->setDialogType(type);
    return dialog;
}

AlertDialog* AlertDialog::createDialog(int msgID, bool isConfirm, Callback callback) {
    return make(msgID, isConfirm, std::move(callback), kModeMessage, kTypeVideo);
}

AlertDialog* AlertDialog::createWatchVideoDialog(Callback callback) {
    // The false for isConfirm has no effect, because the video and rate face never reads it.
    return make(kMessageWatchVideo, false, std::move(callback), kModeVideoAndRate, kTypeVideo);
}

AlertDialog* AlertDialog::createRateDialog(Callback callback) {
    return make(kMessageRate, false, std::move(callback), kModeVideoAndRate, kTypeRate);
}

bool AlertDialog::init() {
    return Form::init();
}

void AlertDialog::onEnter() {
    Form::onEnter();
    // Built on the first entry only: a scene pushed over and popped enters again.
    if (m_root)
        return;
    createUI();
    // Runs after createUI, so an advert left from the screen below goes at once, while the one for
    // this dialog comes from the half-second delay that createUI has set up.
    if (QelSDK::instance()->haveNativeAd())
        QelSDK::instance()->hideNativeAd();
}

void AlertDialog::onExit() {
    Form::onExit();
    if (nativeShown) {
        QelSDK::instance()->hideNativeAd();
        // The banner flag counts only for a dialog that had a native advert; without one, the
        // banner is left alone.
        if (isAutoHideBanner)
            QelSDK::instance()->hideBannerAD();
    }
}

void AlertDialog::createUI() {
    playSound(RES_SOUND_POPUP_OPEN);
    // If loading fails, m_root stays null and the next onEnter tries again.
    m_root = loadLayout("ui/UI_MessageBox.csb");
    if (!m_root)
        return;
    addChild(m_root);
    // The dimmed backdrop covers the whole window, whatever its aspect, and takes its touches.
    if (mv::Node* backdrop = seekWidget(m_root, "Panel_Game"))
        backdrop->setContentSize(getWindowSize());
    mv::Node* dialog = seekWidget(m_root, "Img_Dialog");
    GTools::layoutCenter(dialog);
    // Replaces the height set by the centring: in a window 1000 high the dialog sits at 650.
    if (dialog)
        dialog->setPositionY(getWindowSize().height * kDialogHeight);
    mv::Widget* messagePanel = seekWidget(m_root, "Panel_Dialog");
    mv::Widget* videoPanel = seekWidget(m_root, "Panel_Video");

    const Message* message = MessageList::getInstance()->getMessageByID(msgID);
    // An id without a message gives an empty label; the dialog still opens.
    const std::string text = message ? message->getMessageText() : std::string();

    if (dialogMode != kModeMessage) {
        setShown(messagePanel, false);
        setShown(videoPanel, true);
        if (auto* label = seekWidget<mv::Text>(videoPanel, "Label_Content"))
            label->setString(text);
        m_videoButton = seekWidget(videoPanel, "Btn_Video");
        if (m_videoButton) {
            // The shared handler reports the button's tag, so the tag must be the enum value the
            // callback expects.
            m_videoButton->setTag(AlertDialog_Video);
            bindAnswerButton(m_videoButton);
        }
        m_rateButton = seekWidget(videoPanel, "Btn_RATE");
        if (m_rateButton) {
            m_rateButton->setTag(AlertDialog_Rate);
            m_rateButton->addTouchEventListener([this](mv::Ref*, mv::TouchEventType type) {
                if (isFormClosing())
                    return;
                // Set in every touch phase until the form closes, so the value is already 11
                // before the release.
                pressedButton = AlertDialog_Rate;
                if (type != mv::TouchEventType::Ended)
                    return;
                playSound(RES_SOUND_BUTTON);
                // The rate page opens at the end of the closing animation, after the callback has
                // received its value.
                startClosing(true, [] { QelSDK::instance()->comment(); });
            });
        }
        m_closeButton = seekWidget(videoPanel, "Btn_Close");
        if (m_closeButton)
            m_closeButton->addTouchEventListener([this](mv::Ref*, mv::TouchEventType type) {
                if (type != mv::TouchEventType::Ended || isFormClosing())
                    return;
                playSound(RES_SOUND_BUTTON);
                // Without an answer the callback is skipped and the dialog just goes away.
                startClosing(false);
            });
        mv::Node* star = seekWidget(videoPanel, "Img_Star");
        const bool rate = dialogType == kTypeRate;
        setShown(m_videoButton, !rate);
        setShown(m_rateButton, rate);
        setShown(star, rate);
    } else {
        // Only a Yes and No question of the back navigation gets here; message 10 with a single OK
        // button requests no interstitial.
        if (isConfirmButton && asksToLeave(msgID)) {
            nativeWithPop = QelSDK::instance()->isNativeWithNgs();
            requestPopAd = true;
            // Needs both the host's setting and an available advert. From here on this flag
            // decides the position, the scale, the delayed show and the hiding in onExit.
            nativeShown = nativeWithPop && QelSDK::instance()->haveNativeAd();
        }
        if (nativeShown && dialog)
            dialog->setPositionY(getWindowSize().height * kDialogHeightOverNative);
        setShown(messagePanel, true);
        setShown(videoPanel, false);
        if (auto* label = seekWidget<mv::Text>(messagePanel, "Label_Content"))
            label->setString(text);
        m_yesButton = seekWidget(messagePanel, "Btn_Yes");
        m_noButton = seekWidget(messagePanel, "Btn_No");
        m_okButton = seekWidget(messagePanel, "Btn_OK");
        // No tags are set for these three, so the layout must carry the values of
        // AlertDialogButtonEnum; the handler passes on whatever tag it finds.
        for (mv::Widget* button : {m_yesButton, m_noButton, m_okButton})
            bindAnswerButton(button);
        setShown(m_yesButton, isConfirmButton);
        setShown(m_noButton, isConfirmButton);
        setShown(m_okButton, !isConfirmButton);
    }

    showFormAction(m_root, "Panel_Game", "Img_Dialog", nativeShown ? kScaleOverNative : 1.0f);
    if (requestPopAd)
        showRandomPopAD(1.0f);
    // Waits half a second, then hides any advert still up before showing the dialog's own. The
    // delay is tied to the dialog node, hence the null check.
    if (nativeShown && dialog)
        delayExecute(dialog, 0.5f, [] {
            QelSDK::instance()->hideNativeAd();
            GTools::showNativeAd(1, false);
        });
}

void AlertDialog::bindAnswerButton(mv::Widget* button) {
    if (!button)
        return;
    button->addTouchEventListener([this, button](mv::Ref*, mv::TouchEventType type) {
        if (type != mv::TouchEventType::Ended || isFormClosing())
            return;
        playSound(RES_SOUND_BUTTON);
        // Stored before closing starts, because the callback reads it only when the animation
        // ends. The isFormClosing check above keeps a second button from overwriting it.
        pressedButton = button->getTag();
        startClosing(true);
        delayEnableWidget(button, 0.5f);
    });
}

bool AlertDialog::startClosing(bool answer, std::function<void()> afterAnswer) {
    // The lambda runs at the end of the animation and reads pressedButton then. The callback goes
    // first and afterAnswer second; afterAnswer does not depend on `answer`.
    return closeFormAction(m_root, true, "Panel_Game", "Img_Dialog",
                           [this, answer, afterAnswer = std::move(afterAnswer)](mv::Node*) {
                               if (answer && callback)
                                   callback(static_cast<AlertDialogButtonEnum>(pressedButton));
                               if (afterAnswer)
                                   afterAnswer();
                           });
}

void AlertDialog::closeForm(mv::Ref*) {
    if (isFormClosing())
        return;
    playSound(RES_SOUND_POPUP_CLOSE);
    // Counts as an answer: if no button was touched, pressedButton still has its initial value and
    // the callback gets 1.
    startClosing(true);
}
