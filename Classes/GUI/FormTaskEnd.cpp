// The ending that the preparation tasks share.
#include "GUI/Form.h"
#include "GUI/GameScene.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "GUI/WelldoneForm.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/notification/NotificationCenter.h"

namespace {

constexpr const char* kTaskDoneParticle = "animation/effect_wancheng_quanbu.plist";
constexpr float kWelldoneDelay = 2.0f;
constexpr int kEffectZOrder = 100;

}  // namespace

void Form::playTaskEndSequence(const char* notification) {
    SoundManage::instance()->playSound(RES_SOUND_STEP_DONE, false, false);
    const mv::Size window = getWindowSize();
    addParticleOnNode(kTaskDoneParticle, this, {window.width / 2, window.height / 2}, kEffectZOrder);
    // Copied into a string because the callbacks run seconds later, when the caller's character
    // buffer may be gone.
    const std::string name = notification;
    // The hall and the notification hang on the popup's callback, not on this delay, so 2 s is
    // only the time until the popup appears.
    delayExecute(this, kWelldoneDelay, [name] {
        WelldoneForm* welldone = WelldoneForm::createInst();
        if (!welldone)
            return;
        welldone->setCallback([name] {
            if (auto* guide = UIGuideForm::find())
                guide->autoHideGuide();
            if (GameScene* scene = GameScene::running())
                scene->showWinForm(WINDOW_HALL);
            // Posted last, so listeners react when the guide has been told to hide and the hall
            // has been asked for.
            mv::NotificationCenter::getInstance().postNotification(name);
        });
        welldone->show();
    });
}
