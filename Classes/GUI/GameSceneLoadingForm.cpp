/*
 * Fills the time between two screens: the board shows for a fixed time while the next screen's
 * pictures decode, then control returns to GameScene::finishLoading. createUI starts the timer
 * during init, and the scene calls preloadLayout afterwards.
 */
#include "GUI/GameSceneLoadingForm.h"

#include <new>
#include <string>

#include "Common/ResourceManager.h"
#include "GUI/GameScene.h"
#include "GUI/LoadingScreenLayout.h"
#include "SDK/QelSDK.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/TexturePreloader.h"

GameSceneLoadingForm::GameSceneLoadingForm() : Form(WINDOW_GAME_SCENE_LOADING) {
    ResourceManager::getInstance()->loadResourceByScene(Resource_Loading);
    QelSDK::instance()->hideNativeAd();
}

GameSceneLoadingForm::~GameSceneLoadingForm() {
    ResourceManager::getInstance()->removeResourceByScene(Resource_Loading, false);
    ResourceManager::getInstance()->delayClearMemory();
}

GameSceneLoadingForm* GameSceneLoadingForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) GameSceneLoadingForm());
}

bool GameSceneLoadingForm::init() {
    if (!Form::init())
        return false;
    delayExecute(this, 0.1f, [] { QelSDK::instance()->hideBannerAD(); });
    createUI();
    return true;
}

void GameSceneLoadingForm::createUI() {
    m_board = LoadingScreenLayout::build(*this);
    delayExecute(this, kLoadingSeconds, [this] { finishLoadAction(); });
    if (QelSDK::instance()->haveNativeAd()) {
        if (m_board) {
            // Makes room for the advert: the board shrinks to 70 percent and moves to a tenth of
            // the window height, so y = 64 in a window 640 high.
            m_board->setScale(0.7f);
            m_board->setPositionY(getWindowSize().height * 0.1f);
        }
        QelSDK::instance()->showNativeAdForLoading();
    }
}

void GameSceneLoadingForm::preloadLayout(const char* layout, std::vector<std::string> (*pictures)()) {
    // The loading screen's own first frame shows before any decoding starts.
    constexpr float kPreloadDelay = 0.05f;
    if ((!layout || !*layout) && !pictures)
        return;
    // Copied because the work below starts after this call has returned. A null layout becomes an
    // empty name, since a string must not be built from null.
    const std::string name = layout ? layout : "";
    m_preloading = mv::TexturePreloader::runOn(
        *this,
        [name, pictures] {
            std::vector<std::string> names;
            if (!name.empty())
                names = mv::LayoutReader::listPictures(name);
            if (pictures) {
                for (std::string& picture : pictures())
                    names.push_back(std::move(picture));
            }
            return names;
        },
        kPreloadDelay);
}

void GameSceneLoadingForm::finishPreloading() {
    if (m_preloading)
        m_preloading->finish();
}

void GameSceneLoadingForm::finishLoadAction() {
    // Comes first, so the textures are ready when the scene builds the next screen.
    finishPreloading();
    QelSDK::instance()->hideNativeAd();
    // The parent is read before the removal below, which detaches this form.
    GameScene* scene = dynamic_cast<GameScene*>(getParent());
    if (!scene)
        scene = GameScene::running();
    // Leaving first means GameScene::finishLoading finds this form without a parent and does not
    // remove it a second time.
    removeFromParentAndCleanup(true);
    if (scene)
        scene->finishLoading();
    else
        mv::logWarn("GameSceneLoadingForm: no scene of play to show the next screen");
}
