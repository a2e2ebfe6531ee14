#include "GUI/Loading/LoadingForm.h"

#include <new>

#include "Common/ResourceManager.h"
#include "GUI/Game/Forms/HallForm.h"
#include "GUI/Loading/HomeForm.h"
#include "GUI/LoadingScreenLayout.h"
#include "SDK/QelSDK.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/TexturePreloader.h"
#include "engine/scene/Scene.h"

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
// The loading screen's own first frame shows before any decoding starts.
constexpr float kPreloadDelay = 0.05f;
// The home screen's lists (its sheet's page, then the sheet and its pictures) come first in the
// loading screen's preloading.
constexpr size_t kHomeLists = 2;
}  // namespace

void LoadingForm::createUI() {
    LoadingScreenLayout::build(*this);
    delayExecute(this, kShowSeconds, [this] { goHome(); });
    // The home screen's sheet page first; once it is ready, the sheet (what the home screen's
    // constructor would load, now without decoding) and the pictures the home screen draws first.
    std::vector<mv::TexturePreloader::NameList> phases =
        ResourceManager::preloadLists({Resource_Home}, &HomeForm::firstPictures);
    // Then the hall's: its pages are the largest pictures of the game, and no loading screen comes
    // between the home screen and the hall, so they are made textures here, where a long frame
    // holds up nothing the child plays with. The hall's sheets stay loaded from then on. Only the
    // home screen's lists are finished when the time is up: the home screen takes up the hall's.
    for (mv::TexturePreloader::NameList& phase : HallForm::preloadPhases())
        phases.push_back(std::move(phase));
    m_preloading = mv::TexturePreloader::runOn(*this, std::move(phases), kPreloadDelay);
}

void LoadingForm::finishPreloading() {
    if (m_preloading)
        m_preloading->finish(kHomeLists);
}

void LoadingForm::goHome() {
    finishPreloading();
    QelSDK::instance()->hideNativeAd();
    if (mv::Scene* home = HomeForm::scene())
        mv::Director::getInstance().replaceScene(home);
    else
        mv::logError("LoadingForm::goHome: the home screen could not be built");
}
