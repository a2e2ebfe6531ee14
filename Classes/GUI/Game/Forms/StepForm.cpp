/*
 * Gives step screens their shared layout loading, Next button, finishing effect and idle hint.
 * loadStepLayout has to run first, because it sets the root that setUpNextButton searches;
 * showStepDone later reveals the panel found there. Pressing Next goes through showResultLayer,
 * which cancels the hint and schedules the window change. The hint runs on one named timer, so
 * showGuid and cancelGuid act on the same pending call.
 */
#include "GUI/Game/Forms/StepForm.h"

#include "Common/GTools.h"
#include "Common/ResourceManager.h"
#include "GUI/GameScene.h"
#include "GUI/UIGuideForm.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kHintTimer = "StepForm::hint";
constexpr const char* kDoneEffect = "animation/effect_quanbuwancheng.plist";
constexpr int kDoneEffectZOrder = 100;
// The Next button stays dead this long after a press, against double taps.
constexpr float kNextButtonLock = 0.5f;
// How long the press shows before the next screen loads.
constexpr float kNextDelay = 1.0f;

}  // namespace

StepForm::StepForm(WINDOW_ID id, int nextWindow, float hintDelay)
    : Form(id), m_nextWindow(nextWindow), m_hintDelay(hintDelay) {}

StepForm::~StepForm() {
    ResourceManager::getInstance()->delayClearMemory();
}

void StepForm::reportState(StateFields& fields) const {
    fields.set("step", stepProgress());
}

mv::Node* StepForm::loadStepLayout(const std::string& file) {
    m_root = loadLayout(file);
    if (!m_root)
        return nullptr;
    addChild(m_root);
    GTools::layoutScale(seekWidget(m_root, "Img_Bg"));
    return m_root;
}

void StepForm::setUpNextButton() {
    m_buttonPanel = seekWidget(m_root, "Panel_Button");
    m_nextButton = seekWidget(m_buttonPanel, "Btn_Next");
    if (m_nextButton) {
        RepeatButtonAction(m_nextButton);
        m_nextButton->addClickEventListener([this](mv::Ref*) { showResultLayer(m_nextButton); });
        GTools::autoLayoutNode(m_nextButton, 4, 2, 0);
    }
    if (m_buttonPanel)
        m_buttonPanel->setVisible(false);
}

void StepForm::showStepDone() {
    if (m_buttonPanel)
        m_buttonPanel->setVisible(true);
    playDoneEffect();
    SoundManage::instance()->playSound(RES_SOUND_STEP_DONE, false, false);
}

void StepForm::playDoneEffect() {
    const mv::Size& window = getWindowSize();
    addParticleOnNode(kDoneEffect, this, {window.width / 2, window.height / 2}, kDoneEffectZOrder);
}

void StepForm::showResultLayer(mv::Widget* button) {
    ButtonAction(button);
    SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
    delayEnableWidget(button, kNextButtonLock);
    cancelGuid();
    // The window id is copied into a local so that the delayed callback carries its own value and
    // does not read this form.
    const int next = m_nextWindow;
    delayExecute(this, kNextDelay, [next] {
        if (GameScene* scene = GameScene::running())
            scene->showWinForm(next);
    });
}

UIGuideForm* StepForm::guide() {
    return UIGuideForm::find();
}

void StepForm::showGuid() {
    // Cancelling first makes each call restart the wait: with a 2 s delay, calls at 0 s and 1.5 s
    // give one hint, at 3.5 s. A negative delay turns the hint off but still hides one already
    // showing; zero still schedules.
    cancelGuid();
    if (m_hintDelay < 0)
        return;
    scheduleOnce([this](float) { onScheduleGuid(); }, m_hintDelay, kHintTimer);
}

void StepForm::cancelGuid() {
    if (UIGuideForm* overlay = guide())
        overlay->autoHideGuide();
    unschedule(kHintTimer);
}
