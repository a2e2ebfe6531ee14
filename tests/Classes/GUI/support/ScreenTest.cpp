/*
 * Prepares the process-wide singletons for a headless game, puts them back after the test, and
 * gives tests the means to find and tap nodes and to read what the host, audio and notifications
 * recorded. The constructor installs the recording host and silent audio engine and keeps plain
 * pointers to them, which the query methods read until the destructor removes both. Taps go from a
 * name to the top-most matching node, then to its centre in world space, then to the driver.
 */
#include "Classes/GUI/support/ScreenTest.h"

#include <memory>

#include "Common/DesignSize.h"
#include "Entity/Player.h"
#include "GUI/GameScene.h"
#include "GUI/MiniGameLauncher.h"
#include "SoundManager/SoundManage.h"
#include "engine/audio/silent/SilentAudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Widget.h"

namespace {

// 2026-01-01 00:00 UTC, plus the game's own time.
constexpr int64_t kClockBase = 1767225600000;

}  // namespace

// A Ref, so that it can be the observer's target in NotificationCenter. The fixture owns it
// through m_counters and releases it in the destructor.
struct ScreenTest::Counter : mv::Ref {
    std::string name;
    int count = 0;
};

ScreenTest::ScreenTest(mv::Size frame) : m_driver(frame) {
    DesignSize design = DesignSize::fromFrame(frame, frame);
    design.store();
    mv::Director::getInstance().getView()->setDesignResolutionSize(design.width, design.height,
                                                                   mv::ResolutionPolicy::ShowAll);
    auto audio = std::make_unique<mv::SilentAudioEngine>();
    // Taken before the move, which leaves audio null; the engine's owner is then AudioEngine. The
    // host below is handled the same way.
    m_audio = audio.get();
    mv::AudioEngine::setInstance(std::move(audio));
    auto host = std::make_unique<mv::testing::RecordingHost>();
    m_host = host.get();
    mv::HostBridge::getInstance().setHost(std::move(host));
    mv::UserDefault::getInstance().setBoolForKey("Enum_SaveID_IsShowAd", true);
    // Milliseconds, worked out anew at each call: after 2.5 s of game time the clock reads
    // kClockBase + 2500.
    mv::setWallClockSource(
        [] { return kClockBase + static_cast<int64_t>(mv::Director::getInstance().getTotalTime() * 1000); });
    mv::random48().setSeed(1);
    // Player outlives a single test, so values set by an earlier one must be cleared.
    Player::getInstance()->reset();
    if (!SoundManage::instance()->isSoundOn())
        SoundManage::instance()->setSoundOn(true);
}

ScreenTest::~ScreenTest() {
    for (Counter* counter : m_counters) {
        // The observer's lambda holds a bare pointer to the counter, so it has to go before the
        // counter is released.
        mv::NotificationCenter::getInstance().removeAllObservers(counter);
        counter->release();
    }
    // Reset while the host and audio engine are still installed, so that anything still using them
    // during the reset finds them.
    mv::Director::getInstance().reset();
    MiniGameLauncher::setOpener({});
    if (!SoundManage::instance()->isSoundOn())
        SoundManage::instance()->setSoundOn(true);
    mv::setWallClockSource({});
    mv::HostBridge::getInstance().setHost(nullptr);
    mv::AudioEngine::setInstance(nullptr);
    DesignSize{}.store();
}

GameScene* ScreenTest::startGameScene() {
    GameScene* scene = GameScene::scene();
    m_driver.run(scene);
    return scene;
}

namespace {

mv::Node* findTopMost(const mv::HeadlessDriver& driver, const std::string& name, bool touchable) {
    mv::Scene* scene = driver.runningScene();
    if (!scene)
        return nullptr;
    std::vector<mv::Node*> drawn;
    scene->collectInDrawOrder(drawn, true);
    // What is drawn last lies on top, so the search runs backwards: with two buttons of one name,
    // the one drawn later is found.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if ((*it)->getName() != name)
            continue;
        auto* widget = dynamic_cast<mv::Widget*>(*it);
        // A widget with touch off is passed over and the search goes on beneath it; a node that is
        // no widget is accepted in either mode.
        if (!touchable || !widget || widget->isTouchEnabled())
            return *it;
    }
    return nullptr;
}

}  // namespace

mv::Node* ScreenTest::findShown(const std::string& name) const {
    return findTopMost(m_driver, name, true);
}

mv::Node* ScreenTest::findVisible(const std::string& name) const {
    return findTopMost(m_driver, name, false);
}

mv::Vec2 ScreenTest::centreOf(const mv::Node* node) const {
    const mv::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void ScreenTest::tapWidget(const std::string& name) {
    mv::Node* node = findShown(name);
    // On failure this returns before centreOf can use the null node, but the calling test goes on.
    ASSERT_NE(node, nullptr) << "no shown, touchable widget named " << name;
    m_driver.tap(centreOf(node));
}

std::vector<std::string> ScreenTest::hostCalls() const {
    return m_host->calledMethods();
}

int ScreenTest::hostCallCount(const std::string& method) const {
    int count = 0;
    for (const std::string& called : m_host->calledMethods())
        count += called == method;
    return count;
}

void ScreenTest::clearHostCalls() {
    m_host->calls.clear();
}

std::string ScreenTest::lastBannerCall() const {
    const std::vector<std::string> calls = m_host->calledMethods();
    // Walks from the newest call back, so the latest of the two banner methods decides.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (*it == "showBannerAD")
            return "show";
        if (*it == "hideBannerAD")
            return "hide";
    }
    return "";
}

void ScreenTest::setHostAnswer(const std::string& method, bool answer) {
    m_host->setBoolResult(method, answer);
}

std::string ScreenTest::music() const {
    return m_audio->currentMusic();
}

std::vector<std::string> ScreenTest::audioCalls() const {
    return m_audio->calls();
}

void ScreenTest::clearAudioCalls() {
    m_audio->clearCalls();
}

std::vector<std::string> ScreenTest::effectsPlayed() const {
    std::vector<std::string> files;
    for (const std::string& call : m_audio->calls()) {
        const std::string prefix = "playEffect ";
        // For "playEffect a.mp3 x" the name starts at 11 and the next space is at 16, giving 5
        // characters. With no further space, substr stops at the end of the text.
        if (call.rfind(prefix, 0) == 0)
            files.push_back(call.substr(prefix.size(), call.find(' ', prefix.size()) - prefix.size()));
    }
    return files;
}

void ScreenTest::countNotification(const std::string& name) {
    auto* counter = new Counter();
    counter->name = name;
    // The captured pointer stays valid when m_counters grows, since the counter lives on the heap
    // and the vector holds only pointers.
    mv::NotificationCenter::getInstance().addObserver(counter, name,
                                                      [counter](mv::Ref*) { ++counter->count; });
    m_counters.push_back(counter);
}

int ScreenTest::notificationCount(const std::string& name) const {
    for (const Counter* counter : m_counters)
        if (counter->name == name)
            return counter->count;
    // Tells a name that was never registered apart from one with 0 posts.
    return -1;
}
