/*
 * Renders another window's form into a texture as the popup first enters, shows it scaled down,
 * and writes it to a file when a button is pressed. The buttons only set the two pending flags and
 * start the save; onSaved reads the flags to share, mail or just confirm. m_savePath doubles as
 * the busy mark, filled from the start of a write until onSaved clears it. The target window id
 * has to be set before the form enters.
 */
#include "GUI/Game/Forms/PhotoForm.h"

#include <filesystem>
#include <new>
#include <system_error>

#include "Common/GTools.h"
#include "GUI/AlertDialog.h"
#include "GUI/UIManager.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace {

constexpr int kSoundShutter = 53;
constexpr int kMessagePhotoKept = 4;

void playSound(int id) {
    SoundManage::instance()->playSound(id, false, false);
}

void showMessage(int id) {
    if (AlertDialog* dialog = AlertDialog::createDialog(id, false, {}))
        dialog->show();
}

}  // namespace

PhotoForm::PhotoForm() : Form(WINDOW_PHOTO) {}

PhotoForm* PhotoForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) PhotoForm());
}

bool PhotoForm::init() {
    return Form::init();
}

void PhotoForm::onEnter() {
    Form::onEnter();
    // The picture is taken once, when the popup first enters.
    if (m_root)
        return;
    createUI();
    // createUI hides the native ad at once; this later call repeats that and hides the banner too,
    // which onExit shows again.
    delayExecute(this, 0.5f, [] {
        QelSDK::instance()->hideNativeAd();
        QelSDK::instance()->hideBannerAD();
    });
}

void PhotoForm::onExit() {
    Form::onExit();
    QelSDK::instance()->showBannerAD();
}

void PhotoForm::createUI() {
    playSound(kSoundShutter);
    if (GTools::canShowRandomPopAd())
        showRandomPopAD(1.0f);
    m_root = loadLayout("ui/UI_Capture.csb");
    if (!m_root)
        return;
    addChild(m_root);
    if (mv::Node* backdrop = seekWidget(m_root, "Panel_Game"))
        backdrop->setContentSize(getWindowSize());
    mv::Widget* capture = seekWidget(m_root, "Img_Capture");
    GTools::layoutCenter(capture);
    if (mv::Widget* frame = seekWidget(m_root, "ImgFrame"))
        frame->setLocalZOrder(2);
    // The two flags are share and email. "Btn_Photos" sets neither, so its save ends with the
    // message that the photo is kept.
    bindButton("Btn_Share", RES_SOUND_BUTTON, true, false);
    bindButton("Btn_Email", RES_SOUND_BUTTON, false, true);
    bindButton("Btn_Photos", kSoundShutter, false, false);
    if (mv::Widget* close = seekWidget(m_root, "Btn_Close"))
        close->addTouchEventListener([this](mv::Ref*, mv::TouchEventType type) {
            if (type != mv::TouchEventType::Ended || isFormClosing())
                return;
            playSound(RES_SOUND_POPUP_CLOSE);
            closeFormAction(m_root, true, "Panel_Game", "Img_Capture");
        });
    if (capture)
        takePicture(capture);
    showFormAction(m_root, "Panel_Game", "Img_Capture", 1.0f);
    QelSDK::instance()->hideNativeAd();
}

void PhotoForm::bindButton(const char* name, int sound, bool share, bool email) {
    mv::Widget* button = seekWidget(m_root, name);
    if (!button)
        return;
    button->addTouchEventListener([this, sound, share, email](mv::Ref*, mv::TouchEventType type) {
        if (type != mv::TouchEventType::Ended || isFormClosing())
            return;
        playSound(sound);
        // Both flags are assigned before the save, which may fail at once and clear them. A press
        // replaces the earlier wish: share followed by "Btn_Photos" during one write ends as a
        // plain save.
        m_sharePending = share;
        m_emailPending = email;
        saveCapturePicture();
    });
}

void PhotoForm::takePicture(mv::Node* capture) {
    const mv::Size window = getWindowSize();
    m_picture = mv::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!m_picture)
        return;
    const mv::Size& place = capture->getContentSize();
    m_picture->setAnchorPoint({0.5f, 0.5f});
    m_picture->setPosition({place.width / 2, place.height / 2});
    // A negative id stands for no target, and findForm is then not asked.
    Form* target = m_targetWindowId >= 0
                       ? UIManager::instance()->findForm(static_cast<WINDOW_ID>(m_targetWindowId))
                       : nullptr;
    if (target) {
        mv::Sprite* logo = mv::Sprite::create(kLogo);
        m_picture->begin();
        m_picture->render(target);
        if (logo) {
            const mv::Size& size = logo->getContentSize();
            logo->setAnchorPoint({0.5f, 0.5f});
            // The logo is rendered after the form and so lies over it. In a window 1280 wide, a
            // logo of 200 by 100 is centred at x 1160 and y 70, which leaves 20 free beside it and
            // 20 below.
            logo->setPosition({window.width - 0.6f * size.width, 0.7f * size.height});
            m_picture->render(logo);
        }
        m_picture->end();
        // Set only once a form has been rendered, so that saveCapturePicture can tell a photo from
        // an empty texture.
        m_hasPicture = true;
    } else {
        mv::logWarn("PhotoForm: no screen of window %d to photograph; the picture stays empty",
                    m_targetWindowId);
    }
    capture->addChild(m_picture.get());
    const mv::Size& picture = m_picture->getContentSize();
    // Each axis has its own scale, so the picture fills its place even when the proportions
    // differ: 1280 by 720 in a place of 640 by 480 gives 0.5 and about 0.67.
    if (picture.width > 0 && picture.height > 0)
        m_picture->setScale(place.width / picture.width, place.height / picture.height);
}

// Each failed save ends here, and the wish to share or mail is dropped with it.
void PhotoForm::tellNotSaved(const char* why) {
    mv::logWarn("PhotoForm: the photo is not saved: %s", why);
    m_sharePending = false;
    m_emailPending = false;
    showMessage(kMessageNotSaved);
}

void PhotoForm::saveCapturePicture() {
    // One save at a time: a press during a save only changes what the running save does next.
    if (!m_savePath.empty())
        return;
    if (!m_picture || !m_hasPicture) {
        tellNotSaved("there is no picture");
        return;
    }
    std::string path = QelSDK::instance()->getCaptureImgPath();
    if (path.empty()) {
        tellNotSaved("the host gives no file name");
        return;
    }
    std::error_code error;
    // The overload with an error code does not throw; if the check itself fails it returns false
    // and the save goes on.
    if (std::filesystem::exists(path, error)) {
        tellNotSaved("a file of that name exists and is kept");
        return;
    }
    // Filled only after the checks above, so a refused save leaves the next press free to try
    // again.
    m_savePath = std::move(path);
    // The callback holds a reference, which keeps the form alive until the write is done even if
    // the popup is closed meanwhile.
    mv::RefPtr<PhotoForm> self(this);
    m_picture->saveToFile(
        m_savePath, mv::Image::Format::JPEG, false,
        [self](mv::RenderTexture*, const std::string& fullPath) { self->onSaved(fullPath); });
}

void PhotoForm::onSaved(const std::string& fullPath) {
    // An empty path reports a failed write; the busy mark is cleared so that another press can
    // start a new save.
    if (fullPath.empty()) {
        m_savePath.clear();
        tellNotSaved("the file could not be written");
        return;
    }
    QelSDK* sdk = QelSDK::instance();
    // The whole path goes to the host, however long it is.
    sdk->flushCapturePicture(fullPath);
    if (m_sharePending) {
        sdk->share("");
        m_sharePending = false;
    } else if (m_emailPending) {
        sdk->shareToEmail(fullPath);
        m_emailPending = false;
    } else {
        showMessage(kMessagePhotoKept);
    }
    m_savePath.clear();
    delayExecute(this, 0.2f, [] { QelSDK::instance()->hideBannerAD(); });
}

void PhotoForm::closeForm(mv::Ref* sender) {
    Form::closeForm(sender);
    closeFormAction(m_root, true, "Panel_Game", "Img_Capture");
}
