/*
 * Queues the two house animations on one track and lets the end of the second replace the running
 * scene with a new scene of play. The static scene() makes the form first, whose init builds the
 * screen, and then wraps it in a scene. When the house cannot be created, a delayed call on the
 * form takes the place of the end listener.
 */
#include "GUI/Game/Forms/NightScene.h"

#include <new>

#include "Common/GTools.h"
#include "GUI/Game/Forms/HallSounds.h"
#include "GUI/GameScene.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"

namespace {

constexpr const char* kHouseJson = "skeleton/home/fangzi/fangzi.json";
constexpr const char* kHouseAtlas = "skeleton/home/fangzi/fangzi.atlas";
constexpr const char* kDusk = "heizhuanbai";
constexpr const char* kDawn = "baizhuanhei";
constexpr float kFade = 1.0f;

// Captures nothing of the form, so it serves both as the listener's work and as the delayed call.
// If no scene can be built, the night stays on the screen.
void startNextDay() {
    if (GameScene* next = GameScene::scene())
        mv::Director::getInstance().replaceSceneWithFade(next, kFade);
    else
        mv::logError("NightScene: the next day's scene of play could not be built");
}

}  // namespace

mv::Scene* NightScene::scene() {
    NightSceneForm* form = NightSceneForm::createInst();
    if (!form)
        return nullptr;
    mv::Scene* scene = mv::Scene::create();
    if (scene)
        scene->addChild(form);
    return scene;
}

NightSceneForm::NightSceneForm() : Form(WINDOW_NIGHT_SCENE) {}

NightSceneForm* NightSceneForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) NightSceneForm());
}

bool NightSceneForm::init() {
    if (!Form::init())
        return false;
    createUI();
    return true;
}

void NightSceneForm::onExit() {
    Form::onExit();
}

void NightSceneForm::createUI() {
    SoundManage::instance()->stopMusic();
    m_root = loadLayout("ui/UI_Night.csb");
    if (m_root) {
        addChild(m_root);
        if (mv::Widget* centre = seekWidget(m_root, "Img_Center")) {
            // With cascading off, opacity 0 hides only the widget's own picture and leaves its
            // children visible.
            centre->setCascadeOpacityEnabled(false);
            centre->setOpacity(0);
            GTools::autoLayoutNode(centre, 5);
        }
    }
    m_house = mv::SkeletonAnimation::createWithFiles(kHouseJson, kHouseAtlas, 1.0f);
    if (!m_house) {
        // Without the house there is nothing to wait for: the next day comes after the fade.
        mv::logError("NightScene: the house could not be shown; the next day starts at once");
        // Delayed because createUI runs inside init, before scene() has put the form into a scene.
        delayExecute(this, kFade, startNextDay);
        return;
    }
    m_house->setAnimation(0, kDusk, false);
    // The listener sits on the dawn entry alone, so the end of dusk does not open the next day.
    if (mv::TrackEntry* dawn = m_house->addAnimation(0, kDawn, false))
        dawn->setEndListener([](mv::TrackEntry&) { startNextDay(); });
    m_house->setPosition({0, 0});
    addChild(m_house);
    GTools::layoutScale(m_house);
    SoundManage::instance()->playSound(hall_sound::kNightFalls, false, false);
}
