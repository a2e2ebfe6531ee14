/*
 * Opens the mini-games over the running scene, or hands the whole request to a replacement opener
 * when one is set. The built-in way first fills the callbacks of the shared MiniGTools object with
 * calls into the main game's sound, advert and GTools helpers, then pushes the mini-game scene and
 * registers the result handler. The replacement is kept in one static object, so setOpener decides
 * what later open calls do.
 */
#include "GUI/MiniGameLauncher.h"

#include "Common/GTools.h"
#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGame.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Built on first use, so setOpener also works when it is called while other static objects are
// still being set up.
MiniGameLauncher::Opener& installedOpener() {
    static MiniGameLauncher::Opener opener;
    return opener;
}

// The main game's side of every hook the mini-games ask.
void fillHooks(MiniGTools& tools, bool showBannerOnLeave) {
    tools.isSoundEnabledFunc = [] { return SoundManage::instance()->isSoundOn(); };
    tools.isNativeAdLoadedFunc = [] { return QelSDK::instance()->haveNativeAd(); };
    // Captured by value because the hook is called long after this function has returned.
    tools.isShowAdLeaveGameFunc = [showBannerOnLeave] { return showBannerOnLeave; };
    tools.showNativeAdFunc = [](const mv::Rect& rect) { GTools::showNativeWithRect(rect, true); };
    tools.hideNativeAdFunc = [] { QelSDK::instance()->hideNativeAd(); };
    tools.showLoadingNativeAdFunc = [] { QelSDK::instance()->showNativeAdForLoading(); };
    tools.isPopAdLoadedFunc = nullptr;
    tools.showPop1Func = [] { QelSDK::instance()->showPopADBegin(); };
    tools.showPop2Func = [] { QelSDK::instance()->showPopADEnd(); };
    tools.confirmPopFunc = [] {
        if (GTools* gtools = GTools::getInstance())
            gtools->endRandomPopAd();
    };
    tools.showNormalPopAdFunc = [] { QelSDK::instance()->showPopAD(); };
    tools.hidePopAdFunc = [] { QelSDK::instance()->exitAD(); };
    // The game shows no banner over or after the mini-games.
    tools.showBannerAdFunc = nullptr;
    tools.hideBannerAdFunc = nullptr;
    tools.isRejectPopAndNativeFunc = [] { return false; };
    tools.isShowRandomPopAvailableFunc = [] { return GTools::canShowRandomPopAd(); };
}

bool openMiniGames(bool showBannerOnLeave, MiniGameLauncher::ResultHandler onResult) {
    MiniGTools* tools = MiniGTools::getInstance();
    // Here nothing has been pushed yet, and onResult is dropped without being called: the caller
    // learns of it only from the false.
    if (!tools) {
        mv::logError("MiniGameLauncher: the mini-games' services could not be made; nothing opens");
        return false;
    }
    fillHooks(*tools, showBannerOnLeave);
    mv::Director::getInstance().pushScene(MiniGame::loadMiniGame(true));
    tools->SetResultCallback(std::move(onResult));
    return true;
}

}  // namespace

bool MiniGameLauncher::open(bool showBannerOnLeave, ResultHandler onResult) {
    // An empty std::function tests false, which is how clearing the opener leads back to the
    // built-in way.
    if (const Opener& opener = installedOpener())
        return opener(showBannerOnLeave, std::move(onResult));
    return openMiniGames(showBannerOnLeave, std::move(onResult));
}

void MiniGameLauncher::setOpener(Opener opener) {
    installedOpener() = std::move(opener);
}
