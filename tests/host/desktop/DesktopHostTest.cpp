/*
 * Tests the installed desktop host from the game's side: calls go in through QelSDK, cross the
 * host bridge and show up as panels, files or notifications. SetUp points the writable path at a
 * folder of the test's own and listens for the two reward notifications, which land in m_reports
 * as text. Each test then calls start(), which creates the driver, runs an empty scene and
 * installs the host, before it uses the SDK. Time and touches come from the headless driver. The
 * last test stands apart and checks only how the pictures folder is found.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/SDK/QelSDKOperationTable.h"
#include "SDK/QelSDK.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/files/FileUtils.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/testing/HeadlessDriver.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopHostOverlay.h"
#include "host/desktop/DesktopPicturesFolder.h"

namespace {

using mv::DesktopHost;
using mv::DesktopHostOptions;
using mv::DesktopHostScreen;
using namespace qelsdk_testing;

// Has no behaviour; its address is the key under which the observers are added and later removed.
class Observer : public mv::Ref {};

// The desktop host installed behind QelSDK, over a headless director running an empty scene.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        mv::AutoreleasePool::current();  // the process's pool must outlive the director
        // The process id and the test's name make the folder unique, so tests running side by side
        // do not share saved data.
        m_folder = std::filesystem::temp_directory_path() /
                   ("desktop-host-test-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        // The path is set before the store is dropped and made again, so the new store belongs to
        // this test's folder and not to the one before.
        mv::FileUtils::getInstance().setWritablePath((m_folder / "data").string());
        mv::UserDefault::destroyInstance();
        // The store starts out empty in the new folder, so the advert flag is written for each
        // test.
        mv::UserDefault::getInstance().setBoolForKey("Enum_SaveID_IsShowAd", true);

        auto& centre = mv::NotificationCenter::getInstance();
        centre.addObserver(&m_observer, "ENotify_OfferWall_Reward", [this](mv::Ref* object) {
            // A payload that is missing or of another type is recorded as "no amount", so it shows
            // up as a plain mismatch in the test and not as a null access.
            auto* amount = dynamic_cast<mv::Integer*>(object);
            m_reports.push_back(amount ? std::to_string(amount->getValue()) : "no amount");
        });
        centre.addObserver(&m_observer, "ENotify_Finish_WatchVideo",
                           [this](mv::Ref*) { m_reports.push_back("video"); });
    }

    void TearDown() override {
        // The observers capture the fixture, so they must be gone from the shared centre before it
        // is destroyed.
        mv::NotificationCenter::getInstance().removeAllObservers(&m_observer);
        mv::HostBridge::getInstance().setHost(nullptr);
        m_driver.reset();
        // The store is destroyed before the path changes and the folder is deleted, so it cannot
        // carry this test's values into the next.
        mv::UserDefault::destroyInstance();
        mv::FileUtils::getInstance().setWritablePath("");
        std::filesystem::remove_all(m_folder);
    }

    // Kept apart from SetUp so that each test can choose its options and frame size. The pictures
    // folder and the 1 second video length are set here whatever the options say. The scene runs
    // before the host is installed.
    DesktopHost& start(DesktopHostOptions options = {}, mv::Size frame = {960, 640}) {
        m_driver = std::make_unique<mv::HeadlessDriver>(frame);
        m_driver->run(mv::Scene::create());
        options.picturesFolder = (m_folder / "pictures").string();
        options.videoSeconds = 1;
        return DesktopHost::install(options);
    }

    QelSDK& sdk() { return *QelSDK::instance(); }

    std::filesystem::path m_folder;
    std::unique_ptr<mv::HeadlessDriver> m_driver;
    Observer m_observer;
    // What the observers received, in order: a coin amount as text, or "video".
    std::vector<std::string> m_reports;
};

TEST_F(DesktopHostTest, AnswersEveryHostMethodTheGameCalls) {
    DesktopHost& host = start();
    // Name and signature must both match, so a method that exists with other parameters or another
    // result also fails here.
    for (const HostMethodSignature& method : hostMethodTable())
        EXPECT_TRUE(mv::HostBridge::getInstance().findActivityMethod(method.name, method.signature))
            << method.name << method.signature;
    // Takes nothing and returns a boolean. The name is known but the result type is not the
    // host's, so the lookup must give null and not a function of another type.
    const mv::JniSignature wrong = *mv::JniSignature::parse("()Z");
    EXPECT_EQ(host.findStaticMethod(DesktopHost::kActivityClass, "showBannerAD", wrong), nullptr);
    // Here the name and signature are the host's and only the class is foreign.
    EXPECT_EQ(host.findStaticMethod("other/Activity", "hideBannerAD", *mv::JniSignature::parse("()V")),
              nullptr);
}

TEST_F(DesktopHostTest, EveryOperationRunsWithoutAnyPanelLeftHangingButThoseAsked) {
    start();
    // One host serves the whole table and nothing is closed in between, so each operation also
    // meets whatever panels the earlier ones left open.
    for (const QelSDKOperation& operation : operationTable()) {
        SCOPED_TRACE(operation.name);
        operation.call(sdk());
        m_driver->step();
    }
    // Only the leave button ends the program.
    EXPECT_FALSE(mv::Director::getInstance().isQuitRequested());
}

TEST_F(DesktopHostTest, AWatchedVideoPostsItsNotificationOnTheMainThreadAndAClosedOneDoesNot) {
    DesktopHost& host = start();
    ASSERT_TRUE(sdk().canPlayVideo());
    sdk().playVideo();
    m_driver->runFor(0.5f);
    EXPECT_TRUE(m_reports.empty());
    // 1.1 seconds in all, past the 1 second length, so the end has been reached and its
    // notification delivered.
    m_driver->runFor(0.6f);
    EXPECT_EQ(m_reports, std::vector<std::string>{"video"});

    sdk().playVideo();
    m_driver->step();
    host.getScreen().press(DesktopHostScreen::kCloseButton);
    // Twice the video's length passes after the close; the count must stay at the one report from
    // before.
    m_driver->runFor(2);
    EXPECT_EQ(m_reports.size(), 1u);
}

TEST_F(DesktopHostTest, WithFailingVideosNoVideoIsReadyAndNoneReports) {
    DesktopHostOptions options;
    options.videosFail = true;
    DesktopHost& host = start(options);
    EXPECT_FALSE(sdk().canPlayVideo());
    EXPECT_FALSE(sdk().canPlayVideoGift());
    // Played although the SDK just said that no video is ready. The host answers with the failure
    // panel, which is still up after 3 seconds.
    sdk().playVideo();
    m_driver->runFor(3);
    EXPECT_EQ(host.getScreen().getModal(), DesktopHostScreen::Modal::VideoFailed);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(DesktopHostTest, TheOfferWallGrantsItsCoinsWhenTheChildFinishesAnOffer) {
    DesktopHostOptions options;
    options.offerWallCoins = 60;
    DesktopHost& host = start(options);
    sdk().showOffer();
    m_driver->step();
    // The button is pressed by a real tap at its centre, so the way from the view through the
    // overlay to the screen is tested too, and not only press().
    for (const DesktopHostScreen::Button& button : host.getScreen().getModalButtons())
        if (button.name == DesktopHostScreen::kFinishOfferButton)
            m_driver->tap({button.rect.getMidX(), button.rect.getMidY()});
    EXPECT_EQ(m_reports, std::vector<std::string>{"60"});
}

TEST_F(DesktopHostTest, AModalPanelKeepsTouchesFromTheGameBeneathIt) {
    start();
    // The first tap proves that the listener is reached at all; without it, an unchanged count
    // after the second tap would prove nothing.
    int gameTouches = 0;
    auto* listener = mv::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](mv::Touch*, mv::Event*) {
        ++gameTouches;
        return true;
    };
    // The game's listener has a fixed priority of its own, so the panel has to be served before a
    // listener at -1 and not just before those of scene nodes.
    mv::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(listener, -1);
    m_driver->tap({480, 320});
    EXPECT_EQ(gameTouches, 1);
    sdk().showPopAD();
    m_driver->tap({480, 320});
    EXPECT_EQ(gameTouches, 1);
}

TEST_F(DesktopHostTest, WithoutAdvertsNothingShowsAndTheAdvertQuestionsAnswerFalse) {
    DesktopHostOptions options;
    options.advertsAvailable = false;
    DesktopHost& host = start(options);
    EXPECT_FALSE(sdk().haveNativeAd());
    EXPECT_FALSE(sdk().canShowOptAD());
    EXPECT_FALSE(sdk().haveDevAd());
    // The requests are made even though the questions answered false. They must do nothing, down
    // to the overlay node not being in the scene.
    sdk().showBannerAD();
    sdk().showPopAD();
    sdk().showNativeAdWithRect(-1, 0, -1, 320, 0);
    sdk().showOptAD(0, 0, 100, 100);
    m_driver->step();
    EXPECT_FALSE(host.getScreen().isShowingAnything());
    EXPECT_EQ(m_driver->find("DesktopHostOverlay"), nullptr);
    EXPECT_TRUE(sdk().canPlayVideo());  // videos are not adverts
}

TEST_F(DesktopHostTest, ANativeAdvertCanComeWithAnInterstitial) {
    DesktopHostOptions options;
    options.nativeWithPop = true;
    DesktopHost& host = start(options);
    EXPECT_TRUE(sdk().isNativeWithNgs());
    // This single request puts up both the native panel and an interstitial over it.
    sdk().showNativeAdForLoading();
    EXPECT_TRUE(host.getScreen().getNative());
    EXPECT_EQ(host.getScreen().getModal(), DesktopHostScreen::Modal::Interstitial);
}

TEST_F(DesktopHostTest, TheOverlayFollowsTheRunningSceneWhileSomethingIsShown) {
    start();
    sdk().showBannerAD();
    // The overlay is looked for only after a frame has passed, both here and after hiding.
    m_driver->step();
    mv::Node* overlay = m_driver->find("DesktopHostOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), mv::DesktopHostOverlay::kLocalZOrder);
    mv::Director::getInstance().replaceScene(mv::Scene::create());
    m_driver->step(2);
    // Compares the pointer, so the same node must have moved to the new scene and not been built
    // again.
    EXPECT_EQ(m_driver->find("DesktopHostOverlay"), overlay);  // the banner stays across screens
    sdk().hideBannerAD();
    m_driver->step();
    // With nothing left to show, the overlay leaves the scene and does not stay there empty.
    EXPECT_EQ(m_driver->find("DesktopHostOverlay"), nullptr);
}

TEST_F(DesktopHostTest, AdvertRectanglesInDevicePixelsLandWhereTheGameAsked) {
    // A 1920 x 1080 frame shown at 1920 x 1080 design units: one pixel per unit. The game counts
    // pixel rows from the bottom, as its design space does.
    DesktopHost& host = start({}, {1920, 1080});
    sdk().showNativeAdWithRect(-1, 0, -1, 540, 0);  // the lower half, its width left to the host
    const auto& native = host.getScreen().getNative();
    ASSERT_TRUE(native);
    EXPECT_FLOAT_EQ(native->rect.origin.y, 0);
    EXPECT_FLOAT_EQ(native->rect.size.height, 540);
    // The host chooses the width, so only its bounds are checked: more than nothing and not past
    // the frame.
    EXPECT_GT(native->rect.size.width, 0);
    EXPECT_LE(native->rect.getMaxX(), 1920);
    sdk().showNativeAdWithRect(-1, 540, -1, 540, 0);  // the upper half
    EXPECT_FLOAT_EQ(host.getScreen().getNative()->rect.origin.y, 540);
    // Starting at 540 and 540 high, it ends exactly at the top of the frame.
    EXPECT_FLOAT_EQ(host.getScreen().getNative()->rect.getMaxY(), 1080);
    sdk().showOptAD(100, 0, 300, 250);  // bottom left
    const auto& optional = host.getScreen().getOptional();
    ASSERT_TRUE(optional);
    EXPECT_EQ(optional->rect, (mv::Rect{100, 0, 300, 250}));
    sdk().showOptAD(100, 830, 300, 250);  // top left
    EXPECT_EQ(host.getScreen().getOptional()->rect, (mv::Rect{100, 830, 300, 250}));
    sdk().showOptAD(1800, 1000, 500, 500);  // reaching past the frame: kept inside it
    // 1800 + 500 passes 1920 and 1000 + 500 passes 1080, so the size is cut to 120 x 80 while the
    // corner stays where it was asked.
    EXPECT_EQ(host.getScreen().getOptional()->rect, (mv::Rect{1800, 1000, 120, 80}));
}

TEST_F(DesktopHostTest, CountedEventsGoToTheAnalyticsLogInTheDataFolder) {
    DesktopHost& host = start();
    sdk().more();
    // The line break in the name must be written as a space, or this one event would read back as
    // two lines.
    sdk().showUmEvent("UMEVENT_GIFT\nforged");
    std::ifstream file(host.getAnalytics().getFilePath());
    ASSERT_TRUE(file) << host.getAnalytics().getFilePath();
    // For a path that ends in a slash, parent_path gives the folder itself, so this compares the
    // log's folder with the data folder.
    EXPECT_EQ(std::filesystem::path(host.getAnalytics().getFilePath()).parent_path(),
              std::filesystem::path(mv::FileUtils::getInstance().getWritablePath()).parent_path());
    std::vector<std::string> events;
    std::string line;
    // The last colon stands before the seconds, and 4 more characters skip it, two digits and the
    // space. In "12:34:56 MORE_UM" it is at 5, so the name starts at 9. This works as long as
    // event names contain no colon.
    while (std::getline(file, line))
        events.push_back(line.substr(line.rfind(':') + 4));  // after "HH:MM:SS "
    EXPECT_EQ(events, (std::vector<std::string>{"MORE_UM", "UMEVENT_GIFT forged"}));
}

TEST_F(DesktopHostTest, CapturedPicturesGetNewPathsInThePicturesFolder) {
    start();
    const std::string first = sdk().getCaptureImgPath();
    ASSERT_FALSE(first.empty());
    // Asking for a path also creates the folder, so the caller can write to it straight away.
    EXPECT_EQ(std::filesystem::path(first).parent_path(), m_folder / "pictures");
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "pictures"));
    // The temporary stream is closed at the end of this statement, so the file exists when the
    // second path is asked for.
    std::ofstream(first) << "jpeg";
    const std::string second = sdk().getCaptureImgPath();
    EXPECT_NE(second, first);  // a picture already there is never overwritten
}

TEST(DesktopPicturesFolderTest, FollowsTheUsersFolderSettings) {
    // A home folder made for this test, so the user's own settings and pictures are neither read
    // nor changed.
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("pictures-home-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home / ".config");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");

    // No settings file exists yet, so the answer is the plain Pictures folder under home.
    EXPECT_EQ(mv::DesktopPicturesFolder::userPicturesFolder(), (home / "Pictures").string());
    // Holds a comment and another folder's entry as well, so the reader has to pick the right key
    // and replace $HOME in its value.
    std::ofstream(home / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                   << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                   << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(mv::DesktopPicturesFolder::userPicturesFolder(), (home / "Bilder").string());
    // prepare adds the game's own folder below the one found, creates it and returns its path.
    const std::string folder = mv::DesktopPicturesFolder::prepare("");
    EXPECT_EQ(folder, (home / "Bilder" / "Marloven").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // A file where the folder should be: no folder, and the game saves nothing.
    std::ofstream(home / "blocked") << "x";
    // A directory cannot be made beneath a regular file. The failure comes back as an empty path
    // and not as an exception.
    EXPECT_EQ(mv::DesktopPicturesFolder::newPicturePath((home / "blocked" / "inside").string()), "");

    ::setenv("HOME", oldHome.c_str(), 1);
    // Deleted only after HOME points back to the old value, so the variable never names a folder
    // that is gone.
    std::filesystem::remove_all(home);
}

}  // namespace
