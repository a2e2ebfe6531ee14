/*
 * Runs a form's life on stage: registration at construction, the back-key listener between onEnter
 * and onExit, and the retreat of a popup that failed to build. A back-key release reaches
 * onKeyReleased, which maps the window id to one of four actions; the closing action calls the
 * virtual closeForm, so a subclass gives it its effect. m_backKeyEnabled says whether onEnter may
 * create a listener, while m_backKeyListener tells whether one is held now. m_buildFailed is read
 * in show(), before the form joins a scene, and again in onEnter.
 */
#include "GUI/Form.h"

#include "GUI/GameNotifications.h"
#include "GUI/UIManager.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/notification/NotificationCenter.h"

namespace {

enum class BackKeyAction { ExitPrompt, GoBackMenu, CloseForm, Nothing };

// What the back key does on the top-most form, by its window id. The step screens 11 to 15 do
// nothing here although the navigation overlay's back button steps back from them.
BackKeyAction backKeyActionOf(WINDOW_ID id) {
    switch (id) {
        case WINDOW_LOADING:
        case WINDOW_HOME:
            return BackKeyAction::ExitPrompt;
        case WINDOW_HALL:
        case WINDOW_GET_MATERIAL:
        case WINDOW_ADD_MATERIAL:
        case WINDOW_ADD_FRUIT:
        case WINDOW_STIR_MATERIAL:
        case WINDOW_DECORATE:
        case WINDOW_SELECT_PACK_BOX:
        case WINDOW_MAKE_PACK_BOX:
        case WINDOW_SELECT_RIBBON:
        case WINDOW_SELECT_GARLAND:
        case WINDOW_MAKE_GARLAND:
        case WINDOW_ACTOR_AVATAR:
        case WINDOW_PREPARE_MATCH:
        case WINDOW_REWARD_SHOW:
        case WINDOW_TOY:
        case WINDOW_BAKE_COOKIE:
            return BackKeyAction::GoBackMenu;
        case WINDOW_PHOTO:
        case WINDOW_UNLOCK_ITEM:
        case WINDOW_BUY_SUCCESS:
            return BackKeyAction::CloseForm;
        // An id without a case lands here: its form ignores the back key but still keeps it from
        // the forms below.
        default:
            return BackKeyAction::Nothing;
    }
}

}  // namespace

int Form::_iVideoPlayCount = 0;

// Registration happens while only the Form part exists, so a virtual call made on the pointer at
// this point would not reach the subclass.
Form::Form(WINDOW_ID id) : m_windowId(id) {
    UIManager::instance()->createForm(id, this);
}

Form::~Form() {
    UIManager::instance()->releaseForm(m_windowId, this);
    m_ownerForm = nullptr;
    if (m_backKeyListener)
        mv::Director::getInstance().getEventDispatcher().removeEventListener(m_backKeyListener.get());
}

bool Form::init() {
    if (!mv::Layer::init())
        return false;
    // Read once, so a subclass that asks getWindowSize() before Form::init() gets the default
    // size.
    m_windowSize = mv::Director::getInstance().getWinSize();
    return true;
}

void Form::onEnter() {
    mv::Layer::onEnter();
    if (m_backKeyEnabled && !m_backKeyListener) {
        m_backKeyListener = mv::EventListenerKeyboard::create();
        m_backKeyListener->onKeyReleased = [this](mv::KeyCode code, mv::Event* event) {
            onKeyReleased(code, event);
        };
        mv::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
            m_backKeyListener.get(), this);
    }
    if (m_tipsListening) {
        addUnlockTipsListenter();
        // Catches up with what changed while the form was off stage. The argument is null, so
        // overrides must accept that.
        refreshTips(nullptr);
    }
    if (m_buildFailed)
        stepAsideWhenBroken();
}

void Form::onExit() {
    mv::Layer::onExit();
    // Clearing the pointer matters as much as unregistering: onEnter creates a listener only when
    // none is held, so a form that comes back gets a new one.
    stopTakingTheBackKey();
    if (m_tipsListening)
        removeUnlockTipsListenter();
}

void Form::onKeyReleased(mv::KeyCode code, mv::Event* event) {
    mv::logDebug("Form::onKeyReleased   _ID=%d", m_windowId);
    if (code != mv::KeyCode::Back)
        return;
    // Only the top-most form on stage acts: it takes the key from every form below.
    if (event)
        event->stopPropagation();
    // The key is already stopped here, whatever the action. With a WINDOW_PHOTO form over
    // WINDOW_HALL, back calls closeForm on the photo form and the hall does not go back to the
    // menu.
    switch (backKeyActionOf(m_windowId)) {
        case BackKeyAction::ExitPrompt:
            SoundManage::instance()->playSound(RES_SOUND_GOODBYE, false, false);
            QelSDK::instance()->exitAD();
            break;
        case BackKeyAction::GoBackMenu:
            mv::NotificationCenter::getInstance().postNotification(notify::kFinishGoBackMenu);
            break;
        case BackKeyAction::CloseForm:
            closeForm(nullptr);
            break;
        case BackKeyAction::Nothing:
            break;
    }
}

void Form::finishVideoWatch(const std::string&) {}

void Form::refresh(mv::Ref*) {}

// Empty in the base: a form whose id maps to CloseForm stays open on the back key unless its class
// overrides this.
void Form::closeForm(mv::Ref*) {}

void Form::refreshTips(mv::Ref*) {}

void Form::stopTakingTheBackKey() {
    if (m_backKeyListener) {
        mv::Director::getInstance().getEventDispatcher().removeEventListener(m_backKeyListener.get());
        m_backKeyListener.reset();
    }
}

// A form without a parent counts as a popup only by its z order, since the cast of a null parent
// gives null.
bool Form::isPopup() const {
    return getLocalZOrder() == kPopupZOrder || dynamic_cast<const Form*>(getParent()) != nullptr;
}

void Form::stepAsideWhenBroken() {
    if (m_steppingAside || !getParent() || !isPopup())
        return;
    m_steppingAside = true;
    mv::logError("%s cannot build itself; it is not shown and the screen below goes on", ownerName().c_str());
    setVisible(false);
    // Cleared before the listener goes, so that entering the stage again cannot create another
    // one.
    m_backKeyEnabled = false;
    stopTakingTheBackKey();
    // It may be inside its own onEnter, within its parent's addChild: it leaves at the next frame.
    delayExecute(this, 0, [this] { removeFromParent(); });
}

void Form::show() {
    if (m_buildFailed) {
        mv::logError("%s cannot build itself; it is not shown", ownerName().c_str());
        return;
    }
    mv::Scene* scene = mv::Director::getInstance().getRunningScene();
    if (!scene) {
        mv::logWarn("Form %d: no running scene to show over", static_cast<int>(getWindowID()));
        return;
    }
    // Entering the stage may run onEnter from within this call, so the form must be fully set up
    // before show().
    scene->addChild(this, kPopupZOrder);
}
