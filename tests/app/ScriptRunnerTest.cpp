/*
 * Loads small scripts into a ScriptRunner and checks what they do to a headless game. The frame
 * order matters: beforeFrame carries out commands and sends input, then the driver steps one
 * frame. Listeners write touches and keys to log with their frame number, so one string shows
 * position, order and timing. Commands that print go to out and those that fail go to err, where
 * failures() counts them and the script carries on. A script with a malformed line is refused by
 * load and never starts.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/AppHooks.h"
#include "app/ScriptRunner.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Widget.h"

namespace marloven {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Bases are constructed before members, so the autorelease pool exists before the fixture's driver
// is built. A call in the fixture's constructor body would come too late for that.
struct PoolFirst {
    PoolFirst() { (void)mv::AutoreleasePool::current(); }
};

// A scene whose listeners write every touch phase with its design point and frame, and the keys.
class ScriptRunnerTest : public ::testing::Test, private PoolFirst {
protected:
    ScriptRunnerTest() : driver({480, 320}) {
        scene = mv::Scene::create();
        auto* touches = mv::EventListenerTouchOneByOne::create();
        // Returning true claims the touch, so that its later phases reach the two listeners below.
        touches->onTouchBegan = [this](mv::Touch* t, mv::Event*) {
            record("began", t);
            return true;
        };
        touches->onTouchMoved = [this](mv::Touch* t, mv::Event*) { record("moved", t); };
        touches->onTouchEnded = [this](mv::Touch* t, mv::Event*) { record("ended", t); };
        auto* keys = mv::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](mv::KeyCode code, mv::Event*) {
            log << "key" << static_cast<int>(code) << "@" << frame() << " ";
        };
        mv::EventDispatcher& dispatcher = mv::Director::getInstance().getEventDispatcher();
        dispatcher.addEventListenerWithFixedPriority(touches, -1);
        dispatcher.addEventListenerWithFixedPriority(keys, -1);
        driver.run(scene);
        // The director is shared by the tests and its frame count carries on. Taking the count
        // here, after the scene is run, makes frame() start at 0 in each test.
        startFrame = mv::Director::getInstance().getTotalFrames();
    }

    uint64_t frame() const { return mv::Director::getInstance().getTotalFrames() - startFrame; }
    void record(const char* phase, mv::Touch* t) {
        log << phase << "(" << t->getLocation().x << "," << t->getLocation().y << ")@" << frame() << " ";
    }

    // Loads the script and runs it to its end, stepping a frame after each beforeFrame.
    ScriptRunner::Status run(const std::string& text, int maxFrames = 1000) {
        std::string error;
        EXPECT_TRUE(runner.load(text, "test.txt", error)) << error;
        ScriptRunner::Status status = ScriptRunner::Status::Running;
        // The limit turns a script that never ends into a returned Running, which fails the
        // caller's expectation instead of hanging.
        for (int i = 0; i < maxFrames; ++i) {
            // On the last call no frame is stepped, so what that call logs carries the number of
            // frames stepped before it.
            status = runner.beforeFrame(kDt);
            if (status != ScriptRunner::Status::Running)
                break;
            driver.step();
        }
        return status;
    }

    // Hooks a test does not need stay unset; tests that want a touch filter copy these and add
    // one.
    ScriptRunner::Hooks hooks() {
        ScriptRunner::Hooks h;
        h.screenshot = [this](const std::string& path) {
            log << "shot:" << path << "@" << frame() << " ";
            return true;
        };
        h.state = [] { return std::string("window=5 top=7"); };
        return h;
    }

    std::ostringstream log, out, err;
    mv::HeadlessDriver driver;
    mv::Scene* scene = nullptr;
    uint64_t startFrame = 0;
    // Declared after out and err because its initialiser uses them: members are constructed in the
    // order of declaration. The hooks reach log and startFrame through this when they are called.
    ScriptRunner runner{hooks(), out, err};
};

TEST_F(ScriptRunnerTest, WaitTapAndDragFollowTheFrameClock) {
    // 0.5 s at 60 frames a second is 30 frames, and 0.05 s is 3, so the drag advances by a third
    // of (30, 60) a frame. A command starts in the same frame as the one before it ends, hence
    // both "ended" and "began" at 31.
    EXPECT_EQ(run("wait 0.5\ntap 10 20\ndrag 0 0 30 60 0.05\n"), ScriptRunner::Status::Finished);
    // 30 frames of waiting; the tap lifts one frame later; the drag moves once a frame for 3 frames.
    EXPECT_EQ(log.str(),
              "began(10,20)@30 ended(10,20)@31 began(0,0)@31 moved(10,20)@32 moved(20,40)@33 moved(30,60)@34 "
              "ended(30,60)@35 ");
}

TEST_F(ScriptRunnerTest, BackScreenshotStateAndQuitRunAtOnce) {
    // The comment and the blank line are skipped. Quit is a status of its own, apart from the
    // Finished of a script that reaches its last line.
    EXPECT_EQ(run("back\nscreenshot shots/a.png\n# a comment\n\nstate\nwait 1\nquit\nstate\n"),
              ScriptRunner::Status::Quit);
    EXPECT_EQ(log.str(), "key6@0 shot:shots/a.png@0 ");
    EXPECT_EQ(out.str(), "state window=5 top=7\n");  // nothing runs after quit
}

TEST_F(ScriptRunnerTest, TapWidgetTapsTheTopMostVisibleNodeOfThatName) {
    auto add = [this](float x, int z, bool visible) {
        mv::Node* node = mv::Node::create();
        node->setName("Btn_Next");
        node->setContentSize({40, 20});
        node->setPosition(x, 100);
        node->setVisible(visible);
        scene->addChild(node, z);
    };
    add(100, 1, true);
    add(200, 3, true);
    add(300, 5, false);  // hidden: never the target
    // The node at x 200 wins with z 3 over z 1. Its origin is its bottom left corner, so the tap
    // lands at (200 + 20, 100 + 10). The missing name is counted as a failure, yet the script
    // still finishes.
    EXPECT_EQ(run("tap-widget Btn_Next\ntap-widget Btn_Missing\n"), ScriptRunner::Status::Finished);
    EXPECT_EQ(log.str(), "began(220,110)@0 ended(220,110)@1 ");
    EXPECT_EQ(err.str(), "test.txt:2: tap-widget: no visible, touch-enabled widget named 'Btn_Missing'\n");
    EXPECT_EQ(runner.failures(), 1);
}

TEST_F(ScriptRunnerTest, TheTouchFilterDecidesWhatCountsAsAWidget) {
    ScriptRunner::Hooks h = hooks();
    h.isTouchTarget = [](const mv::Node& node) { return node.getTag() == 1; };
    ScriptRunner filtered(h, out, err);
    // Both nodes have the same name and z; the filter accepts tag 1 alone. That is the one at (50,
    // 50) with size 10, so the touch begins at (55, 55) and not at (155, 55).
    for (int tag : {1, 0}) {
        mv::Node* node = mv::Node::create();
        node->setName("Btn");
        node->setTag(tag);
        node->setContentSize({10, 10});
        node->setPosition(tag == 1 ? 50.0f : 150.0f, 50);
        scene->addChild(node);
    }
    std::string error;
    ASSERT_TRUE(filtered.load("tap-widget Btn", "f", error));
    // One call without a step is enough for the press; the touch is not lifted in this test.
    filtered.beforeFrame(kDt);
    EXPECT_EQ(log.str(), "began(55,55)@0 ");
}

TEST_F(ScriptRunnerTest, AStrokeMovesAlongItsPolylineAtAnEvenSpeed) {
    // 60 units in 3 frames: 20 a frame, turning the corner at (30, 0).
    EXPECT_EQ(run("stroke 0.05 0 0 30 0 30 30\n"), ScriptRunner::Status::Finished);
    // After two frames the stroke has covered 40 units: 30 along the first leg and 10 up the
    // second, which gives (30, 10). The lift comes one frame after the last point is reached.
    EXPECT_EQ(log.str(), "began(0,0)@0 moved(20,0)@1 moved(30,10)@2 moved(30,30)@3 ended(30,30)@4 ");
}

// Widgets A (40 x 20 at (100, 100)), B (20 x 20 at (300, 200), scaled 2 about its centre, over A),
// and two that are not listed: one hidden, one whose touch is off.
class ScriptWidgetsTest : public ScriptRunnerTest {
protected:
    ScriptWidgetsTest() {
        // The anchors are set explicitly because the expected centres depend on them: A spans from
        // (100, 100), so its centre is (120, 110), while B is placed by its centre, (310, 210).
        add("A", {100, 100}, {40, 20}, 1)->setAnchorPoint({0, 0});
        mv::Widget* b = add("B", {310, 210}, {20, 20}, 2);
        b->setAnchorPoint({0.5f, 0.5f});
        b->setScale(2);
        add("Hidden", {0, 0}, {10, 10}, 3)->setVisible(false);
        add("Off", {0, 0}, {10, 10}, 3)->setTouchEnabled(false);
    }
    mv::Widget* add(const char* name, mv::Vec2 at, mv::Size size, int z) {
        mv::Widget* widget = mv::Widget::create();
        widget->setName(name);
        widget->setContentSize(size);
        widget->setPosition(at);
        widget->setTouchEnabled(true);
        scene->addChild(widget, z);
        return widget;
    }
};

TEST_F(ScriptWidgetsTest, DragWidgetPressesAtItsCentreAndDragsToAPointOrAnotherWidget) {
    // 0.0334 s is just over two frames and still gives two moves, through the halfway point (160,
    // 130); 0.0167 s gives one. The second drag starts at (120, 110) again, as dragging sends
    // touches and does not move A itself. The missing widget gives no touch, just a failure.
    EXPECT_EQ(run("drag-widget A 200 150 0.0334\ndrag-widget A B 0.0167\ndrag-widget Missing B 1\n"),
              ScriptRunner::Status::Finished);
    EXPECT_EQ(log.str(),
              "began(120,110)@0 moved(160,130)@1 moved(200,150)@2 ended(200,150)@3 "
              "began(120,110)@3 moved(310,210)@4 ended(310,210)@5 ");
    EXPECT_EQ(err.str(), "test.txt:3: drag-widget: no visible, touch-enabled widget named 'Missing'\n");
    EXPECT_EQ(runner.failures(), 1);
}

TEST_F(ScriptWidgetsTest, WidgetsListsTheTouchableOnesTopMostFirstWithTheirCentreAndSizeOnScreen) {
    ScriptRunner::Hooks h = hooks();
    h.isTouchTarget = countsAsTouchTarget;
    ScriptRunner listing(h, out, err);
    std::string error;
    ASSERT_TRUE(listing.load("widgets\n", "w", error));
    listing.beforeFrame(kDt);
    // B comes first because its z is higher, and its 20 x 20 is listed as 40 x 40 because of the
    // scale. Hidden and Off are left out, Off by the touch filter set above.
    EXPECT_EQ(out.str(), "widget B 310 210 40 40\nwidget A 120 110 40 20\n");
}

TEST(ScriptRunnerErrors, ABadLineStopsTheRunWithItsNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", "s.txt:2: unknown command 'jump'"},
        {"tap 1 x\n", "s.txt:1: 'x' is not a number"},
        {"\n\nwait 1s\n", "s.txt:3: '1s' is not a number"},
        {"drag 1 2 3 4\n", "s.txt:1: 'drag' takes 5 arguments, got 4"},
        {"wait -1\n", "s.txt:1: a time cannot be negative"},
        {"tap-widget\n", "s.txt:1: 'tap-widget' takes 1 argument, got 0"},
        {"quit now\n", "s.txt:1: 'quit' takes 0 arguments, got 1"},
        {"wait nan\n", "s.txt:1: 'nan' is not a number"},
        {"stroke 1 2\n", "s.txt:1: 'stroke' takes SECONDS and one or more points X Y"},
        {"stroke 1 2 3 4\n", "s.txt:1: 'stroke' takes SECONDS and one or more points X Y"},
        {"stroke -1 2 3\n", "s.txt:1: a time cannot be negative"},
        {"stroke 1 2 y\n", "s.txt:1: 'y' is not a number"},
        {"drag-widget A 1\n", "s.txt:1: 'drag-widget' takes NAME X Y SECONDS or NAME TARGET SECONDS"},
        {"drag-widget A 1 x 1\n", "s.txt:1: 'x' is not a number"},
        {"drag-widget A B -2\n", "s.txt:1: a time cannot be negative"},
        {"widgets all\n", "s.txt:1: 'widgets' takes no arguments, got 1"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        // Empty hooks will do, since load fails before a command could call one.
        ScriptRunner runner({}, out, err);
        std::string error;
        EXPECT_FALSE(runner.load(c.script, "s.txt", error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
}

}  // namespace
}  // namespace marloven

namespace marloven {
namespace {

TEST(TouchTargets, WidgetsCountWhileTheirTouchIsOnAndTheGameMayDecideInstead) {
    setTouchTargetFilter({});  // a run of the program installs the game's own
    // The nodes have no parent to keep them, so the RefPtrs hold them for the length of the test.
    mv::RefPtr<mv::Widget> widget(mv::Widget::create());
    mv::RefPtr<mv::Node> plain(mv::Node::create());
    widget->setTouchEnabled(false);
    EXPECT_FALSE(countsAsTouchTarget(*widget));
    widget->setTouchEnabled(true);
    EXPECT_TRUE(countsAsTouchTarget(*widget));
    EXPECT_TRUE(countsAsTouchTarget(*plain));
    setTouchTargetFilter([](const mv::Node& node) { return node.getTag() == 9; });
    // The widget's touch is still on, but its tag is not 9: a filter replaces the built-in rule
    // rather than adding to it.
    EXPECT_FALSE(countsAsTouchTarget(*widget));
    // The filter outlives the test, so it is cleared for those that run after it.
    setTouchTargetFilter({});
}

}  // namespace
}  // namespace marloven

namespace marloven {
namespace {

TEST(ScriptRunnerOpenWindow, OpensThroughTheGameAndCountsAWindowItCannotOpen) {
    std::ostringstream out, err;
    std::string opened;
    ScriptRunner::Hooks hooks;
    hooks.openWindow = [&opened](int windowId) {
        opened += std::to_string(windowId) + " ";
        // The hook's result tells whether the window opened; false for 99 becomes the one failure,
        // reported with its line, 2.
        return windowId != 99;
    };
    ScriptRunner runner(hooks, out, err);
    std::string error;
    ASSERT_TRUE(runner.load("open-window 23\nopen-window 99\n", "test.txt", error)) << error;
    // No frames are stepped here, because opening a window goes through the hook alone. The loop
    // ends when beforeFrame stops returning Running.
    while (runner.beforeFrame(kDt) == ScriptRunner::Status::Running) {
    }
    EXPECT_EQ(opened, "23 99 ");
    EXPECT_EQ(runner.failures(), 1);
    EXPECT_NE(err.str().find("test.txt:2: open-window"), std::string::npos) << err.str();
    EXPECT_FALSE(runner.load("open-window\n", "bad.txt", error));
}

}  // namespace
}  // namespace marloven
