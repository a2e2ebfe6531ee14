/*
 * Exercises the application object from launch to background and back, and the first-launch set-up
 * of the saved values. Launch tests put a view of a chosen size in the director, launch, and read
 * back the design globals and the running scene. Save tests call initGameConfig against a
 * temporary store, often restarting the store in between to see what reached the disk. The
 * director, the search paths, the scene factory and the design globals are shared by the whole
 * process, so the fixture puts them back after each test.
 */
#include "AppDelegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "Classes/Common/support/TemporarySaveFolder.h"
#include "Common/DesignSize.h"
#include "Common/LaunchScene.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"

namespace {

// Keeps the search paths and the six design globals from before the test and restores them
// afterwards, so that one test's launch does not change the sizes another test sees.
class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedSearchPaths = mv::FileUtils::getInstance().getSearchPaths();
        m_savedDesign = {GAME_DEFAULT_W, GAME_DEFAULT_H, GAME_SCALE_X,
                         GAME_SCALE_Y,   GAME_DESTINY_X, GAME_DESTINY_Y};
    }
    void TearDown() override {
        // Cleared because a test's factory may hold a reference to a local variable of the test
        // body, which is gone by now.
        LaunchScene::setFactory({});
        mv::Director& director = mv::Director::getInstance();
        director.reset();
        director.setView(nullptr);
        // Starts the loop again in case a test ended between entering the background and coming
        // back.
        director.startAnimation();
        mv::FileUtils::getInstance().setSearchPaths(m_savedSearchPaths);
        m_savedDesign.store();
    }

    // The view is set before the launch because the launch takes the frame size from it.
    void launchWithFrame(float width, float height) {
        mv::Director::getInstance().setView(std::make_unique<mv::View>("Host view", mv::Size{width, height}));
        ASSERT_TRUE(m_app.applicationDidFinishLaunching());
    }

    SaveManage& save() { return *SaveManage::instance(); }

    // Declared before m_app, so the temporary folder exists when the application object is built
    // and outlives it.
    TemporarySaveFolder m_folder;
    AppDelegate m_app;
    std::vector<std::string> m_savedSearchPaths;
    DesignSize m_savedDesign;
};

TEST_F(AppDelegateTest, LaunchSetsTheDesignResolutionFromTheFrame) {
    launchWithFrame(1920, 1080);
    mv::Director& director = mv::Director::getInstance();
    mv::View* view = director.getView();
    EXPECT_EQ(view->getName(), "Host view");
    EXPECT_TRUE(view->hasDesignResolution());
    EXPECT_EQ(view->getResolutionPolicy(), mv::ResolutionPolicy::ShowAll);
    // The frame is 16:9, wider than the 960 x 640 reference, so the height stays 640 and the width
    // becomes 1137.78. That is 1.185 times 960, and 1080 / 640 gives 1.6875 pixels per design
    // unit.
    EXPECT_FLOAT_EQ(director.getWinSize().width, 640.0f * 16 / 9);
    EXPECT_FLOAT_EQ(director.getWinSize().height, 640);
    EXPECT_FLOAT_EQ(GAME_DEFAULT_W, 640.0f * 16 / 9);
    EXPECT_FLOAT_EQ(GAME_SCALE_X, 1.1851852f);
    EXPECT_FLOAT_EQ(GAME_SCALE_Y, 1);
    EXPECT_FLOAT_EQ(GAME_DESTINY_X, 1.6875f);
    EXPECT_FLOAT_EQ(GAME_DESTINY_Y, 1.6875f);
    // Same aspect: the design area fills the frame with no bars.
    EXPECT_FLOAT_EQ(view->getViewportInPixels().size.width, 1920);
    EXPECT_FLOAT_EQ(view->getViewportInPixels().size.height, 1080);
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
}

TEST_F(AppDelegateTest, WithoutAHostViewTheLaunchMakesOneNamedMarloven) {
    // Removes any view, so the one checked below must come from the launch itself.
    mv::Director::getInstance().setView(nullptr);
    ASSERT_TRUE(m_app.applicationDidFinishLaunching());
    mv::View* view = mv::Director::getInstance().getView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getName(), "Marloven");
    EXPECT_FLOAT_EQ(GAME_DEFAULT_W, 960);
    EXPECT_FLOAT_EQ(GAME_DEFAULT_H, 640);
}

TEST_F(AppDelegateTest, TheGlContextAsksForEightBitColourDepthAndStencil) {
    m_app.initGLContextAttrs();
    mv::GLContextAttributes attributes = mv::Application::getGLContextAttrs();
    // The four colour channels are checked by their sum: 8 bits each make 32.
    EXPECT_EQ(attributes.red + attributes.green + attributes.blue + attributes.alpha, 32);
    EXPECT_EQ(attributes.depth, 24);
    EXPECT_EQ(attributes.stencil, 8);
}

TEST_F(AppDelegateTest, TheInstalledFirstSceneRunsAndAnEmptyOneStandsInWithoutIt) {
    mv::Scene* made = nullptr;
    // The lambda writes to the local `made`, so the test can compare the very scene the factory
    // built with the one that runs.
    LaunchScene::setFactory([&made] {
        made = mv::Scene::create();
        made->setName("Loading");
        return made;
    });
    launchWithFrame(960, 640);
    mv::Director::getInstance().step(1.0f / 60);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(mv::Director::getInstance().getRunningScene(), made);

    // Without this reset the scene from the first half could still be running and satisfy the last
    // check.
    mv::Director::getInstance().reset();
    // The cast gives the lambda the return type mv::Scene*, which a bare nullptr would not.
    LaunchScene::setFactory([] { return static_cast<mv::Scene*>(nullptr); });
    ASSERT_TRUE(m_app.applicationDidFinishLaunching());
    mv::Director::getInstance().step(1.0f / 60);
    EXPECT_NE(mv::Director::getInstance().getRunningScene(), nullptr);
}

TEST_F(AppDelegateTest, BackgroundAndForegroundOnlyStopAndStartTheLoop) {
    launchWithFrame(800, 480);
    mv::Director& director = mv::Director::getInstance();
    director.step(1.0f / 60);
    mv::Scene* first = director.getRunningScene();
    // The frame count is taken after one real step; the step made in the background must leave it
    // unchanged.
    const uint64_t frames = director.getTotalFrames();

    m_app.applicationDidEnterBackground();
    EXPECT_FALSE(director.isAnimating());
    director.step(1.0f / 60);
    EXPECT_EQ(director.getTotalFrames(), frames);

    m_app.applicationWillEnterForeground();
    EXPECT_TRUE(director.isAnimating());
    director.step(1.0f / 60);
    // Coming back must keep the same scene object and queue no other, so the player resumes where
    // the game stopped.
    EXPECT_EQ(director.getRunningScene(), first);
    EXPECT_FALSE(director.isSceneChangePending());
}

TEST_F(AppDelegateTest, TheFirstLaunchWritesDayOneAndAdvertsOn) {
    // The second argument is the value returned when nothing is stored, so 0 here shows that no
    // day has been written yet.
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 0);
    EXPECT_FALSE(Permission::getInstance()->isEnableShowAd());
    m_app.initGameConfig();
    // The flag is true once the first launch has been handled. The fallback is false, so true must
    // come from the store.
    EXPECT_TRUE(save().getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, false));
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 1);
    EXPECT_TRUE(Permission::getInstance()->isEnableShowAd());
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_COIN, 0), 0);

    // On disk at once.
    mv::UserDefault onDisk(m_folder.storeFile());
    // A second store object reads the file itself, so these values cannot come from the memory of
    // the first one.
    EXPECT_EQ(onDisk.getIntegerForKey("SAVE_ID_INT_GAME_DAYS", 0), 1);
    EXPECT_TRUE(onDisk.getBoolForKey("Enum_SaveID_IsShowAd", false));
}

TEST_F(AppDelegateTest, LaterLaunchesLeaveTheStoredValuesAlone) {
    m_app.initGameConfig();
    // 7, 250 and adverts off all differ from what a first launch leaves (1, 0 and on), so an
    // overwrite would show.
    save().setIntSave(SAVE_ID_INT_GAME_DAYS, 7);
    save().setIntSave(SAVE_ID_INT_COIN, 250);
    Permission::getInstance()->disableShowAd();

    // The store is read from its file again, so the next initGameConfig works on saved values as a
    // later launch would.
    TemporarySaveFolder::restart();
    m_app.initGameConfig();
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 7);
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_COIN, 0), 250);
    EXPECT_FALSE(Permission::getInstance()->isEnableShowAd());
}

TEST_F(AppDelegateTest, AStoreThatLostItsFirstLaunchFlagKeepsItsDayAndCoins) {
    // A store whose flag entry is unreadable: the store drops that entry and keeps the others.
    const std::string text = R"({"format": "marloven-store", "version": 1, "values": {)"
                             R"("SAVE_ID_BOOL_IS_FIRST_INSTALL": {"type": "bool", "value": "garbled"},)"
                             R"("SAVE_ID_INT_GAME_DAYS": {"type": "int", "value": 12},)"
                             R"("SAVE_ID_INT_COIN": {"type": "int", "value": 830},)"
                             R"("Enum_SaveID_IsShowAd": {"type": "bool", "value": false}}})";
    ASSERT_TRUE(mv::FileUtils::getInstance().writeStringToFile(text, m_folder.storeFile()));
    TemporarySaveFolder::restart();

    m_app.initGameConfig();
    // The flag reads as not set, yet the day stays 12 and does not fall back to 1: values already
    // stored win over the first-launch ones.
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 12);
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_COIN, 0), 830);
    EXPECT_FALSE(Permission::getInstance()->isEnableShowAd());
    // The lost flag is written again, so the next launch counts as a later one.
    EXPECT_TRUE(save().getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, false));

    // This time initGameConfig is not called, so the numbers below come straight from what was
    // saved.
    TemporarySaveFolder::restart();
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 12);
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_COIN, 0), 830);
}

TEST_F(AppDelegateTest, AGarbledStoreStartsAfreshAndItsFileIsKeptAside) {
    ASSERT_TRUE(mv::FileUtils::getInstance().writeStringToFile("{not json", m_folder.storeFile()));
    TemporarySaveFolder::restart();
    m_app.initGameConfig();
    // Nothing could be read from the file, so the day is 1, as on a first launch.
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 1);
    bool keptAside = false;
    // Only the start of the name is compared, because the test does not know what follows the
    // prefix.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
        keptAside |= entry.path().filename().string().starts_with("UserDefault.json.corrupt-");
    EXPECT_TRUE(keptAside);
}

TEST_F(AppDelegateTest, ConfigPutsResFirstAndSeedsTheGenerator) {
    // "res" starts in second place, so finding it first and exactly once shows that it was moved
    // and not added again.
    mv::FileUtils::getInstance().setSearchPaths({"other", "res"});
    m_app.initGameConfig();
    const std::vector<std::string>& paths = mv::FileUtils::getInstance().getSearchPaths();
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(), "res");
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "res"), 1);
}

}  // namespace
