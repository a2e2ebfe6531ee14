#include "GUI/Loading/LoadingForm.h"

#include <new>

#include "Common/ResourceManager.h"
#include "GUI/Loading/HomeForm.h"
#include "GUI/LoadingScreenLayout.h"
#include "SDK/QelSDK.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

LoadingForm::LoadingForm() : Form(WINDOW_LOADING) {
    ResourceManager::getInstance()->loadResourceByScene(Resource_Loading);
}

LoadingForm::~LoadingForm() {
    ResourceManager::getInstance()->removeResourceByScene(Resource_Loading, true);
}

mv::Scene* LoadingForm::scene() {
    LoadingForm* form = createInst();
    if (!form)
        return nullptr;
    mv::Scene* scene = mv::Scene::create();
    if (scene)
        scene->addChild(form);
    return scene;
}

LoadingForm* LoadingForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) LoadingForm());
}

bool LoadingForm::init() {
    if (!Form::init())
        return false;
    createUI();
    return true;
}

namespace {
constexpr const char* kPreloadKey = "LOADING_PRELOAD";
// The loading screen's own first frame shows before any decoding starts.
constexpr float kPreloadDelay = 0.05f;
}  // namespace

void LoadingForm::createUI() {
    LoadingScreenLayout::build(*this);
    delayExecute(this, kShowSeconds, [this] { goHome(); });
    schedule([this](float) { preloadNext(); }, 0.0f, mv::Scheduler::kRepeatForever, kPreloadDelay,
             kPreloadKey);
}

void LoadingForm::preloadNext() {
    if (!m_preloader) {
        ResourceManager::getInstance()->loadResourceByScene(Resource_Home);
        m_preloader = mv::TexturePreloader::create(HomeForm::firstPictures());
        return;
    }
    if (m_preloader->loadNext())
        unschedule(kPreloadKey);
}

void LoadingForm::goHome() {
    QelSDK::instance()->hideNativeAd();
    if (mv::Scene* home = HomeForm::scene())
        mv::Director::getInstance().replaceScene(home);
    else
        mv::logError("LoadingForm::goHome: the home screen could not be built");
}
