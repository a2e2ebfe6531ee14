#include "GUI/Loading/LoadingForm.h"

#include <new>

#include "Common/ResourceManager.h"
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
}  // namespace

void LoadingForm::createUI() {
    LoadingScreenLayout::build(*this);
    delayExecute(this, kShowSeconds, [this] { goHome(); });
    mv::TexturePreloader::runOn(
        *this,
        [] {
            // The home screen's sheet first (what its constructor would load), then its pictures.
            ResourceManager::getInstance()->loadResourceByScene(Resource_Home);
            return HomeForm::firstPictures();
        },
        kPreloadDelay);
}
void LoadingForm::goHome() {
    QelSDK::instance()->hideNativeAd();
    if (mv::Scene* home = HomeForm::scene())
        mv::Director::getInstance().replaceScene(home);
    else
        mv::logError("LoadingForm::goHome: the home screen could not be built");
}
