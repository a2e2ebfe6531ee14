/*
 * Sets up the shared ground for the mini-game tests: hooks that write down their calls, the walk
 * through the screens, and a reader for the reported state. The steps build on each other, since
 * startGame() goes through openList() and that through openMiniGames(). Hook names and exit
 * results gather in the fixture's lists until a test clears them.
 */
#include "Classes/MiniGames/MiniGameTest.h"

#include "MiniGames/MiniGame.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// The hooks sit in a shared object but point back to this fixture and read its flags when called,
// so a flag can change during a test. The small logging function is captured by copy, as the local
// one ends with the constructor.
MiniGameTest::MiniGameTest(mv::Size frame) : ScreenTest(frame) {
    MiniGTools& hooks = tools();
    auto log = [this](const char* name) { m_hookCalls.emplace_back(name); };
    hooks.isSoundEnabledFunc = [this] { return m_soundOn; };
    hooks.isNativeAdLoadedFunc = [this, log] {
        log("isNativeAdLoaded");
        return m_nativeLoaded;
    };
    hooks.isShowAdLeaveGameFunc = [log] {
        log("isShowAdLeaveGame");
        return false;
    };
    hooks.showNativeAdFunc = [log](const mv::Rect&) { log("showNativeAd"); };
    hooks.hideNativeAdFunc = [log] { log("hideNativeAd"); };
    hooks.showLoadingNativeAdFunc = [log] { log("showLoadingNativeAd"); };
    hooks.showPop1Func = [log] { log("showPop1"); };
    hooks.showPop2Func = [log] { log("showPop2"); };
    hooks.confirmPopFunc = [log] { log("confirmPop"); };
    hooks.showNormalPopAdFunc = [log] { log("showNormalPopAd"); };
    hooks.hidePopAdFunc = [log] { log("hidePopAd"); };
    hooks.showBannerAdFunc = [log] { log("showBannerAd"); };
    hooks.hideBannerAdFunc = [log] { log("hideBannerAd"); };
    hooks.isRejectPopAndNativeFunc = [this, log] {
        log("isRejectPopAndNative");
        return m_reject;
    };
    hooks.isShowRandomPopAvailableFunc = [this, log] {
        log("isShowRandomPopAvailable");
        return m_randomPop;
    };
}

// The hooks hold a pointer to this fixture, so the shared object must not outlive it.
MiniGameTest::~MiniGameTest() {
    MiniGTools::purgeInstance();
}

void MiniGameTest::openMiniGames() {
    m_driver.run(mv::Scene::create());
    mv::Director::getInstance().pushScene(MiniGame::loadMiniGame(true));
    tools().SetResultCallback([this](int result) { m_results.push_back(result); });
    m_driver.step();
}

void MiniGameTest::openList() {
    openMiniGames();
    // The loading screen takes about three seconds; the extra 0.05 s carries the run safely past
    // its end.
    m_driver.runFor(3.05f);
}

void MiniGameTest::startGame(int index) {
    openList();
    // List items are numbered from 1 and games from 0, so index 0 taps "Item_1".
    tapWidget("Item_" + std::to_string(index + 1));
    m_driver.step(2);
    tapWidget("Button_Start");
    m_driver.step(2);
}

// Walks the running scene's nodes in draw order and lets those that report state fill one set of
// fields. Nodes that are no reporters or are not running are passed over, and with no scene the
// fields stay empty.
std::string MiniGameTest::state(const std::string& key) const {
    StateFields fields;
    if (mv::Scene* scene = mv::Director::getInstance().getRunningScene()) {
        std::vector<mv::Node*> drawn;
        scene->collectInDrawOrder(drawn, true);
        for (mv::Node* node : drawn)
            if (auto* reporter = dynamic_cast<const StateReporter*>(node); reporter && node->isRunning())
                reporter->reportState(fields);
    }
    return fields.get(key);
}
