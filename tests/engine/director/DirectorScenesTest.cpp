/*
 * Follows scene changes through Director by letting probe scenes write their lifecycle calls to a
 * journal, which is compared after stepped frames. A change is only noted when it is asked for and
 * carried out in the next driver.step(), so tests ask, step and then compare. The order of the
 * entries shows whether a scene was set aside, ended for good or faded. The last test stands apart
 * and checks how View maps window pixels to design units.
 */
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/events/EventDispatcher.h"
#include "engine/testing/HeadlessDriver.h"
#include "support/ProbeNode.h"

namespace mv {
namespace {

using test::ProbeScene;
using Journal = std::vector<std::string>;

class DirectorScenes : public testing::Test {
protected:
    Journal journal;  // outlives the driver, whose teardown still writes to it
    HeadlessDriver driver;
    Director& director = Director::getInstance();
};

TEST_F(DirectorScenes, ChangesTakeEffectAtTheNextFrame) {
    ProbeScene* first = ProbeScene::create("a", journal);
    director.runWithScene(first);
    EXPECT_EQ(director.getRunningScene(), nullptr);
    driver.step();
    EXPECT_EQ(director.getRunningScene(), first);
    EXPECT_EQ(journal, (Journal{"a:enter", "a:enterDone"}));
}

TEST_F(DirectorScenes, ReplaceExitsAndCleansTheOldScene) {
    driver.run(ProbeScene::create("a", journal));
    journal.clear();
    director.replaceScene(ProbeScene::create("b", journal));
    driver.step();
    EXPECT_EQ(journal, (Journal{"a:exitStart", "a:exit", "a:cleanup", "b:enter", "b:enterDone"}));
    EXPECT_EQ(director.getSceneCount(), 1u);
}

TEST_F(DirectorScenes, PushPausesAndPopResumesWithoutCleanup) {
    ProbeScene* below = ProbeScene::create("a", journal);
    driver.run(below);
    int ticks = 0;
    below->schedule([&](float) { ++ticks; }, "tick");
    journal.clear();

    director.pushScene(ProbeScene::create("b", journal));
    driver.step();
    // There is no a:cleanup here, unlike in a replacement: the scene that is pushed over keeps its
    // timers and can come back.
    EXPECT_EQ(journal, (Journal{"a:exitStart", "a:exit", "b:enter", "b:enterDone"}));
    int ticksWhenPushed = ticks;
    driver.step(5);
    EXPECT_EQ(ticks, ticksWhenPushed) << "the scene below is paused";

    journal.clear();
    director.popScene();
    driver.step();
    EXPECT_EQ(journal, (Journal{"b:exitStart", "b:exit", "b:cleanup", "a:enter", "a:enterDone"}));
    EXPECT_EQ(director.getRunningScene(), below);
    EXPECT_GT(ticks, ticksWhenPushed) << "its timers run again";
}

TEST_F(DirectorScenes, PoppingTheLastSceneEndsTheProgram) {
    driver.run(ProbeScene::create("a", journal));
    director.popScene();
    driver.step();
    EXPECT_TRUE(director.isQuitRequested());
    EXPECT_EQ(director.getRunningScene(), nullptr);
}

TEST_F(DirectorScenes, FadeEntersTheNewSceneAtOnceAndFinishesAfterItsDuration) {
    driver.run(ProbeScene::create("a", journal));
    journal.clear();
    director.replaceSceneWithFade(ProbeScene::create("b", journal), 1.0f);
    driver.step();
    // During the fade both scenes are present: a has begun to leave but has not exited, and b has
    // entered without its enterDone.
    EXPECT_EQ(journal, (Journal{"a:exitStart", "b:enter"}));
    journal.clear();
    driver.step(59);
    EXPECT_TRUE(journal.empty());
    driver.step();  // 1 s had passed at the end of the last frame: the hand-over starts this one
    EXPECT_EQ(journal, (Journal{"a:exit", "a:cleanup", "b:enterDone"}));
    EXPECT_EQ(director.getRunningScene()->getName(), "b");
}

// A change asked for while a fade runs first completes the fade: the scene that was fading in is
// then the one that is replaced or pushed over, and touches come back.
TEST_F(DirectorScenes, AChangeDuringAFadeCompletesTheFadeFirst) {
    driver.run(ProbeScene::create("a", journal));
    RefPtr<ProbeScene> b(ProbeScene::create("b", journal));  // kept to look at it once replaced
    int ticks = 0;
    b->schedule([&](float) { ++ticks; }, "tick");
    director.replaceSceneWithFade(b.get(), 1.0f);
    driver.step(10);
    journal.clear();
    director.replaceScene(ProbeScene::create("c", journal));
    driver.step();
    // The first three entries are the end of the fade, which would otherwise have come some 50
    // frames later; then b leaves like any replaced scene, and only after that does c enter.
    EXPECT_EQ(journal, (Journal{"a:exit", "a:cleanup", "b:enterDone", "b:exitStart", "b:exit", "b:cleanup",
                                "c:enter", "c:enterDone"}));
    EXPECT_FALSE(b->isRunning());
    const int ticksWhenReplaced = ticks;
    driver.step(5);
    EXPECT_EQ(ticks, ticksWhenReplaced) << "the replaced scene's timers are gone";
    EXPECT_TRUE(director.getEventDispatcher().isEnabled());

    director.replaceSceneWithFade(ProbeScene::create("d", journal), 1.0f);
    driver.step(10);
    director.pushScene(ProbeScene::create("e", journal));
    driver.step();
    // The fade from c to d was completed first, so the stack holds just d and e, with no place
    // taken by the transition.
    ASSERT_EQ(director.getSceneCount(), 2u);
    EXPECT_EQ(director.getRunningScene()->getName(), "e");
    director.popScene();
    driver.step(2);
    EXPECT_EQ(director.getRunningScene()->getName(), "d");
    EXPECT_TRUE(director.getEventDispatcher().isEnabled()) << "touches work on the scene popped back to";
}

TEST_F(DirectorScenes, FadingToTheRunningSceneLeavesItRunning) {
    ProbeScene* scene = ProbeScene::create("a", journal);
    driver.run(scene);
    journal.clear();
    director.replaceSceneWithFade(scene, 1.0f);
    // Ten frames more than a fade of 1 s needs, so a hand-over at its end would also show in the
    // journal.
    driver.step(70);
    EXPECT_EQ(director.getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(director.getEventDispatcher().isEnabled());
}

TEST_F(DirectorScenes, StoppedAnimationFreezesTheGame) {
    ProbeScene* scene = ProbeScene::create("a", journal);
    driver.run(scene);
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "tick");
    director.stopAnimation();
    driver.step(10);
    EXPECT_EQ(ticks, 0);
    director.startAnimation();
    driver.step();
    // One tick for one step: the ten frames that passed while stopped are not made up for.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(director.getRunningScene(), scene) << "coming back does not restart the scene";
}

TEST_F(DirectorScenes, WorkFromAnotherThreadRunsAtTheNextFrame) {
    driver.run(ProbeScene::create("a", journal));
    int ran = 0;
    // Called here from the thread that runs the frames, and the work still waits for the next
    // frame instead of running on the spot.
    director.performOnMainThread([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    driver.step();
    EXPECT_EQ(ran, 1);
}

struct ShowAllCase {
    Size frame;
    Size design;
    // A point in window pixels, with y counted down from the top; the design point expected for it
    // counts y up from the bottom.
    Vec2 view;
    Vec2 expectedDesign;
};

TEST(ViewShowAll, KeepsAspectAndMapsViewPixelsToDesignUnits) {
    // The scale is the smaller of the width and height ratios. For the 1920 by 1080 frame both are
    // 1.6875. For 1280 by 640 over 960 by 640 it is min(1.333, 1) = 1, which leaves (1280 - 960) /
    // 2 = 160 pixels of bar on each side, so pixel 160 is design x 0.
    const ShowAllCase cases[] = {
        {{1920, 1080}, {1137.7778f, 640}, {0, 0}, {0, 640}},
        {{1920, 1080}, {1137.7778f, 640}, {1920, 1080}, {1137.7778f, 0}},
        {{960, 640}, {960, 640}, {480, 320}, {480, 320}},
        // A wider frame than the design: bars left and right.
        {{1280, 640}, {960, 640}, {160, 640}, {0, 0}},
    };
    for (const auto& c : cases) {
        View view("Marloven", c.frame);
        view.setDesignResolutionSize(c.design.width, c.design.height, ResolutionPolicy::ShowAll);
        Vec2 design = view.viewToDesign(c.view);
        EXPECT_NEAR(design.x, c.expectedDesign.x, 0.01f);
        EXPECT_NEAR(design.y, c.expectedDesign.y, 0.01f);
        Vec2 back = view.designToView(design);
        EXPECT_NEAR(back.x, c.view.x, 0.01f);
        EXPECT_NEAR(back.y, c.view.y, 0.01f);
    }
}

}  // namespace
}  // namespace mv
