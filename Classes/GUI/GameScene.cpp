/*
 * Switches screens in two steps around one stored window id. showWinForm removes the old screen,
 * stores the id and puts up the loading screen, which calls finishLoading when its time is over;
 * finishLoading reads the id back, builds that screen and applies its ScreenSwitch entry. The hall
 * skips the loading step because init has already built it. Only the hall is held by a counted
 * reference; the other forms are plain pointers to children of the scene.
 */
#include "GUI/GameScene.h"

#include <new>

#include "GUI/Form.h"
#include "GUI/GameSceneLoadingForm.h"
#include "GUI/NavMenuForm.h"
#include "GUI/ScreenFactory.h"
#include "GUI/ScreenSwitchTable.h"
#include "GUI/UIGuideForm.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/LayerColor.h"

namespace {

const mv::Color4B kBackgroundColor{120, 230, 240, 255};

void setUpNavigation(NavMenuForm& nav, const ScreenSwitch& entry) {
    switch (entry.adPanel) {
        case ScreenSwitch::AdPanel::Hidden:
            nav.hideAdPanel();
            break;
        case ScreenSwitch::AdPanel::AtLayoutPlace:
            nav.showAdPanelWith(0);
            break;
        case ScreenSwitch::AdPanel::AtHallMarker:
            nav.showAdPanelWith(1);
            break;
    }
}

// The coin board is independent of the menu kind, so even an entry with no menu can show it. An
// entry without a coin board makes no call for it here.
void setUpMenu(NavMenuForm& nav, const ScreenSwitch& entry) {
    switch (entry.menu) {
        case ScreenSwitch::Menu::Hall:
            nav.showHallMenu();
            break;
        case ScreenSwitch::Menu::Game:
            nav.showGameMenu();
            break;
        case ScreenSwitch::Menu::None:
            nav.showNoneMenu();
            break;
    }
    if (entry.coinBoard)
        nav.showCoinBoard();
}

}  // namespace

GameScene* GameScene::create() {
    return mv::initAndAutorelease(new (std::nothrow) GameScene());
}

// The cast also gives null when no scene is running.
GameScene* GameScene::running() {
    return dynamic_cast<GameScene*>(mv::Director::getInstance().getRunningScene());
}

GameScene::~GameScene() = default;

bool GameScene::init() {
    if (!mv::Scene::init())
        return false;
    if (mv::LayerColor* background = mv::LayerColor::create(kBackgroundColor))
        addChild(background, -1);
    // A missing overlay is logged but does not stop the scene, which is why later uses of both
    // pointers test for null.
    m_guideForm = UIGuideForm::createInst();
    if (m_guideForm)
        addChild(m_guideForm, kGuideZOrder);
    // The counted reference keeps the hall alive when it is taken off the stage, so finishLoading
    // can add the same object again.
    m_hallForm = ScreenFactory::createScreen(WINDOW_HALL);
    m_navForm = NavMenuForm::createInst();
    if (m_navForm)
        addChild(m_navForm, kNavZOrder);
    if (!m_guideForm || !m_navForm)
        mv::logError("GameScene::init: an overlay could not be built (guide %p, navigation %p)",
                     static_cast<void*>(m_guideForm), static_cast<void*>(m_navForm));
    showWinForm(WINDOW_HALL);
    return true;
}

void GameScene::showWinForm(int id) {
    // Checked before anything is touched: a bad id leaves the sound, the current screen and the
    // stored id as they were.
    if (!isValidWindowId(id)) {
        mv::logWarn("GameScene::showWinForm: window id %d is outside 0 to %d; ignored", id,
                    kWindowIdCount - 1);
        return;
    }
    SoundManage::instance()->stopSound();
    if (m_currentScreen) {
        // The member is cleared before the removal, so code that runs while the screen leaves
        // finds no current screen instead of one on its way out.
        Form* leaving = m_currentScreen;
        m_currentScreen = nullptr;
        leaving->removeFromParentAndCleanup(true);
        QelSDK::instance()->hideBannerAD();
    }
    // Must be stored before finishLoading, which takes no argument and picks the screen from this
    // member.
    m_currentWindowId = id;
    if (id == WINDOW_HALL) {
        finishLoading();
        return;
    }
    QelSDK::instance()->hideNativeAd();
    GameSceneLoadingForm* loading = GameSceneLoadingForm::createInst();
    if (!loading) {
        mv::logError("GameScene::showWinForm: the loading screen could not be built; showing %d at once", id);
        finishLoading();
        return;
    }
    // An id without an entry still gets the loading screen, only with nothing to decode ahead.
    if (const ScreenSwitch* entry = ScreenSwitchTable::find(id))
        loading->preloadLayout(entry->firstLayout, entry->firstPictures);
    m_currentScreen = loading;
    addChild(loading, kScreenZOrder);
    QelSDK::instance()->hideBannerAD();
    // Both overlays stay hidden during the loading; finishLoading shows them again.
    if (m_guideForm)
        m_guideForm->setVisible(false);
    if (m_navForm)
        m_navForm->setVisible(false);
}

void GameScene::finishLoading() {
    if (m_guideForm) {
        m_guideForm->autoHideGuide();
        m_guideForm->setVisible(true);
    }
    if (m_navForm)
        m_navForm->setVisible(true);
    m_showInterstitial = false;
    m_showBanner = true;

    // The loading screen has left the scene by now (it is kept alive while its own callback runs);
    // anything else still current goes first.
    if (m_currentScreen) {
        Form* leaving = m_currentScreen;
        m_currentScreen = nullptr;
        if (leaving->getParent() == this)
            leaving->removeFromParentAndCleanup(true);
    }
    const ScreenSwitch* entry = ScreenSwitchTable::find(m_currentWindowId);
    // Leaves the stage empty with the overlays visible; music, menu and adverts are not touched.
    if (!entry) {
        mv::logInfo("GameScene::finishLoading: window id %d names no screen of the scene of play",
                    m_currentWindowId);
        return;
    }
    Form* screen =
        m_currentWindowId == WINDOW_HALL ? m_hallForm.get() : ScreenFactory::createScreen(m_currentWindowId);
    if (m_navForm)
        setUpNavigation(*m_navForm, *entry);
    m_showInterstitial = entry->interstitial;
    m_showBanner = entry->banner;
    if (screen) {
        addChild(screen, kScreenZOrder);
        m_currentScreen = screen;
    } else {
        mv::logWarn("GameScene::finishLoading: no screen for window id %d", m_currentWindowId);
    }
    if (m_navForm)
        setUpMenu(*m_navForm, *entry);
    // An entry whose music is 0 leaves the playing track and m_screenMusic alone, so
    // playScreenMusic later repeats the inherited track.
    if (entry->music > 0) {
        m_screenMusic = entry->music;
        SoundManage::instance()->playMusic(entry->music);
    }
    if (m_showBanner)
        QelSDK::instance()->showBannerAD();
    else
        QelSDK::instance()->hideBannerAD();
    if (m_showInterstitial) {
        // The request needs a form to go through: the new screen, or the navigation overlay when
        // the screen could not be made. With neither, no interstitial is requested.
        if (Form* advertiser = screen ? screen : static_cast<Form*>(m_navForm))
            advertiser->showNormalPopAD();
    }
}

void GameScene::addPopLayer(mv::Node* node, int z) {
    if (node)
        addChild(node, z);
}

void GameScene::playScreenMusic() {
    if (m_screenMusic > 0)
        SoundManage::instance()->playMusic(m_screenMusic);
}
