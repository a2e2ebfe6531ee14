/*
 * Builds the popup when the form first enters the scene and tears it down when the close button is
 * released. Closing hides the adverts, runs the caller's callback and then detaches the form. The
 * m_closed flag ties the two ends together: it blocks a second close and tells onExit that the
 * adverts were already dealt with.
 */
#include "GUI/WelldoneForm.h"

#include <new>

#include "Common/GTools.h"
#include "GUI/GameScene.h"
#include "GUI/NavMenuForm.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Widget.h"

namespace {

// Praise phrases are sounds 1006 to 1011.
constexpr int kPraiseCount = 6;

}  // namespace

WelldoneForm::WelldoneForm() : Form(WINDOW_WELLDONE) {}

WelldoneForm* WelldoneForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) WelldoneForm());
}

bool WelldoneForm::init() {
    return Form::init();
}

void WelldoneForm::onEnter() {
    Form::onEnter();
    // Entering again must not build a second board. If the layout failed to load, m_root is still
    // null and the next entry tries again.
    if (!m_root)
        createUI();
}

void WelldoneForm::onExit() {
    Form::onExit();
    // A closed board hid the adverts before its callback ran; the callback may have shown the next
    // screen with its banner, which leaving the scene afterwards must not take away.
    if (m_closed)
        return;
    QelSDK::instance()->hideNativeAd();
    QelSDK::instance()->hideBannerAD();
}

void WelldoneForm::createUI() {
    QelSDK* sdk = QelSDK::instance();
    // Read once, so that the spread of the board and the native advert further down follow the
    // same answer.
    const bool native = sdk->isNativeWithNgs() && sdk->haveNativeAd();
    m_root = loadLayout("ui/UI_WellDone.csb");
    if (!m_root)
        return;
    addChild(m_root);
    const mv::Size window = getWindowSize();
    // The dimmed backdrop covers the whole window, whatever its aspect, and takes its touches.
    if (mv::Node* mask = seekWidget(m_root, "Panel_Mask"))
        mask->setContentSize(window);
    if (mv::Node* center = seekWidget(m_root, "Img_Center")) {
        center->setPosition({window.width / 2, window.height / 2});
        // Without cascading, zero opacity hides just this node's own image and its children keep
        // theirs.
        center->setCascadeOpacityEnabled(false);
        center->setOpacity(0);
    }
    mv::Node* board = seekWidget(m_root, "Panel_Board");
    mv::Node* boardUp = seekWidget(m_root, "Panel_Board_Up");
    mv::Node* boardDown = seekWidget(m_root, "Panel_Board_Down");
    mv::Node* title = seekWidget(boardUp, "Img_Title");
    if (title) {
        // The title's own image vanishes while the skeleton added to it below still shows.
        title->setCascadeOpacityEnabled(false);
        title->setOpacity(0);
    }
    if (mv::Node* light = seekWidget(boardUp, "Img_Title_Light")) {
        // Order -1 draws the light behind siblings of order 0 and above.
        light->setLocalZOrder(-1);
        light->runAction(mv::RepeatForever::create(mv::RotateBy::create(5.0f, 360.0f)));
        light->setOpacity(0);
        light->runAction(mv::FadeIn::create(2.0f));
    }
    if (native && board && boardUp && boardDown) {
        // Moves the two parts to the board's edges to free its middle for the native advert: a
        // board 400 high puts the upper part at 425.
        boardUp->setPositionY(board->getContentSize().height + 25);
        boardDown->setPositionY(4);
    }
    sdk->hideBannerAD();
    if (title) {
        if (mv::SkeletonAnimation* skeleton = mv::SkeletonAnimation::createWithFiles(
                "skeleton/welldone/welldone.json", "skeleton/welldone/welldone.atlas")) {
            skeleton->setAnimation(0, "animation", false);
            const mv::Size& size = title->getContentSize();
            skeleton->setPosition(
                {size.width / 2 * title->getScaleX(), size.height / 2 * title->getScaleY()});
            title->addChild(skeleton, 10);
        }
    }
    if (mv::Widget* close = seekWidget(boardDown, "Btn_Close")) {
        close->addTouchEventListener([this, close](mv::Ref*, mv::TouchEventType type) {
            // The press gives feedback and the release closes; a cancelled touch matches neither
            // branch, so the popup stays.
            if (type == mv::TouchEventType::Began) {
                ButtonAction(close);
                SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
            } else if (type == mv::TouchEventType::Ended) {
                onClose(close);
            }
        });
        delayShowNode(close, 1.0f, FORM_SHOW_SPEED_NORMAL, false);
    }
    showPopAD(1.0f);
    if (native && board) {
        sdk->hideNativeAd();
        // The advert takes the board's world rectangle, so this has to follow the layout steps
        // above.
        GTools::showNativeWithRect(GTools::toWorldRect(board), true);
        delayExecute(this, 0.2f, [] { QelSDK::instance()->hideBannerAD(); });
    }
    delayExecute(this, 0.5f, [] {
        const int phrase = GTools::random(1, kPraiseCount);
        // The draw starts at 1, hence the -1: a draw of 1 plays 1006 and a draw of 6 plays 1011.
        SoundManage::instance()->playSound(RES_SOUND_PRAISE_FIRST - 1 + phrase, false, false);
    });
    // Shown over the home screen or a mini-game there is no navigation overlay to quiet.
    if (GameScene* scene = GameScene::running())
        if (NavMenuForm* nav = scene->getNavForm())
            nav->showNoneMenu();
}

void WelldoneForm::onClose(mv::Widget* button) {
    delayEnableWidget(button, 0.5f);
    // With no callback set the popup stays open, and a repeated release does nothing.
    if (!callback || m_closed)
        return;
    // Set before the callback, because the callback itself may take the form out of the scene and
    // so trigger onExit.
    m_closed = true;
    QelSDK::instance()->hideNativeAd();
    QelSDK::instance()->hideBannerAD();
    setScale(0.0f);
    setVisible(false);
    // Holds a reference so that the form outlives a callback that removes it; removeFromParent
    // below still needs it.
    mv::RefPtr<WelldoneForm> keep(this);
    // Runs a copy, so the callback may replace the stored one while it executes.
    const Callback done = callback;
    done();
    // A closed popup leaves the scene: one per finished task would otherwise pile up, each with a
    // back-key listener.
    removeFromParent();
}
