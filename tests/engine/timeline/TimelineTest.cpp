/*
 * Plays the animations of the door.csb fixture on the node tree built from the same file and
 * checks what the door and knob show at given frames. Tests either jump to a frame, which applies
 * its values at once and fires no callback, or call play and step the driver, where one step
 * advances one frame. Events and last-frame calls are collected in a shared journal, so their
 * order can be compared as a whole. The fixture uses two ranges: aniOpenDoor over frames 0 to 30
 * and aniCloseDoor over frames 40 to 60.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/WidgetLookup.h"

namespace mv::test {
namespace {

class TimelinePlay : public UiTest {
protected:
    RefPtr<Node> root;
    ImageView* door = nullptr;
    ImageView* knob = nullptr;
    std::vector<std::string> journal;

    // The search path and pictures are set up before the layout is loaded, since it refers to them
    // by name. A constructor cannot use ASSERT, which returns from the function, so a failed load
    // is only recorded here.
    TimelinePlay() {
        FileUtils::getInstance().addSearchPath(TIMELINE_FIXTURES, true);
        makePicture("test/door.png", 20, 40);
        makePicture("test/door_open.png", 30, 40);
        root = LayoutReader::createNode("door.csb");
        EXPECT_TRUE(root);
        scene()->addChild(root.get());
        // Plain pointers into the tree: they stay valid only while the tree, or a reference held
        // by a test, keeps the widgets alive.
        door = seekWidget<ImageView>(root.get(), "Img_Door", "test");
        knob = seekWidget<ImageView>(root.get(), "Img_Knob", "test");
    }
    ~TimelinePlay() override { LayoutReader::purgeCache(); }

    // Returns a plain pointer, so a test that stops the node's actions has to hold its own
    // reference to go on using the timeline.
    Timeline* runOn(Node* node) {
        Timeline* timeline = LayoutReader::createTimeline("door.csb");
        node->runAction(timeline);
        timeline->setFrameEventCallFunc([this](const std::string& name) { journal.push_back(name); });
        timeline->setLastFrameCallFunc([this] { journal.push_back("last"); });
        return timeline;
    }
};

TEST_F(TimelinePlay, ValuesAtSampleFrames) {
    Timeline* timeline = runOn(root.get());
    struct Sample {
        int frame;
        Vec2 position;
        int opacity;
        bool visible;
        Color3B color;
        const char* picture;
    };
    // Position and colour run evenly from frame 0 to 30: x gains 60 / 30 = 2 a frame, so frame 10
    // gives 120, and red at frame 15 is 127.5, rounded to 128. Opacity falls from 255 to 55 over
    // 20 frames with a quadratic ease: halfway, at frame 10, it has lost 200 × 0.5² = 50 and shows
    // 205. Picture and visibility switch at a key and are not blended.
    const Sample samples[] = {
        {0, {100, 100}, 255, true, {255, 0, 0}, "test/door.png"},
        {10, {120, 110}, 205, true, {170, 0, 85}, "test/door.png"},
        {15, {130, 115}, 143, true, {128, 0, 128}, "test/door_open.png"},
        {20, {140, 120}, 55, true, {85, 0, 170}, "test/door_open.png"},
        {25, {150, 125}, 55, false, {43, 0, 213}, "test/door_open.png"},
        {35, {160, 130}, 55, false, {0, 0, 255}, "test/door_open.png"},  // held until frame 40
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.frame);
        timeline->gotoFrameAndPause(s.frame);
        EXPECT_NEAR(door->getPositionX(), s.position.x, 1e-3);
        EXPECT_NEAR(door->getPositionY(), s.position.y, 1e-3);
        EXPECT_EQ(door->getOpacity(), s.opacity);
        EXPECT_EQ(door->isVisible(), s.visible);
        EXPECT_EQ(door->getColor(), s.color);
        EXPECT_EQ(door->getTextureName(), s.picture);
    }
    EXPECT_EQ(door->getContentSize(), Size(30, 40));  // a picture key brings the picture's size
    timeline->gotoFrameAndPause(50);
    // Frame 50 is halfway through the turn from 0 to 90 degrees. A sine ease-in gives 90 × (1 −
    // cos 45°), about 26.4, where an even turn would give 45.
    EXPECT_NEAR(knob->getRotation(), 90 * (1 - std::cos(0.5f * 3.14159265f / 2)), 1e-3);
    EXPECT_NEAR(knob->getScaleX(), 1.5f, 1e-4);
    EXPECT_NEAR(knob->getScaleY(), 2.0f, 1e-4);
    EXPECT_TRUE(journal.empty());  // going to a frame fires nothing
}

TEST_F(TimelinePlay, AOneShotFiresItsEventsAndLastFrameOnceThenStops) {
    Timeline* timeline = runOn(root.get());
    ASSERT_TRUE(timeline->play("aniOpenDoor", false));
    EXPECT_EQ(door->getPosition(), Vec2(100, 100));  // the first frame at once
    EXPECT_TRUE(journal.empty());                    // its events with the first step
    driver().step();
    EXPECT_EQ(journal, (std::vector<std::string>{"OnStart"}));
    EXPECT_EQ(timeline->getCurrentFrame(), 1);
    // Nine more steps reach frame 10, where the hit event fires and x is 100 + 10 × 2.
    driver().step(9);
    EXPECT_EQ(journal.back(), "OnHit");
    EXPECT_NEAR(door->getPositionX(), 120, 1e-3);
    driver().step(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnStart", "OnHit", "OnHit", "last"}));
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_EQ(door->getPosition(), Vec2(160, 130));
    // Further steps must neither repeat the last-frame call nor move on into the frames after 30.
    driver().step(30);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(TimelinePlay, ALoopCallsTheLastFrameEveryPassAndCallbacksCanBeCleared) {
    Timeline* timeline = runOn(root.get());
    timeline->play("aniCloseDoor", true);
    driver().step(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnShut", "last"}));
    // The second pass also takes exactly 20 steps, so going back to the start costs no step of its
    // own.
    driver().step(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnShut", "last", "OnShut", "last"}));
    EXPECT_TRUE(timeline->isPlaying());
    timeline->clearFrameEventCallFunc();
    timeline->clearLastFrameCallFunc();
    driver().step(20);
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelinePlay, APlayMovesOnlyWhatItsFramesKey) {
    knob->setRotation(33);
    Timeline* timeline = runOn(root.get());
    timeline->play("aniOpenDoor", false);
    driver().step(30);
    EXPECT_EQ(knob->getRotation(), 33);  // keyed only in aniCloseDoor
    timeline->play("aniCloseDoor", false);
    // play applies frame 40 at once, so the knob is at 0 before any step.
    EXPECT_EQ(knob->getRotation(), 0);
    door->setOpacity(200);  // opacity is keyed only in aniOpenDoor
    driver().step(20);
    EXPECT_EQ(door->getOpacity(), 200);
    EXPECT_NEAR(knob->getRotation(), 90, 1e-3);
}

TEST_F(TimelinePlay, TheLastFrameCallbackMayStartAnotherPlay) {
    Timeline* timeline = runOn(root.get());
    // Replaces the callback set by runOn. It clears itself while it is running and starts a new
    // play, so the timeline must tolerate both from inside the call and must not stop the new play
    // when it finishes the old one.
    timeline->setLastFrameCallFunc([&] {
        journal.push_back("last");
        timeline->clearLastFrameCallFunc();
        timeline->play("aniCloseDoor", false);
    });
    timeline->play("aniOpenDoor", false);
    driver().step(30);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), 40);
    driver().step(20);
    // The callback was cleared, so the end of the second play adds no "last" after the event.
    EXPECT_EQ(journal.back(), "OnShut");
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(TimelinePlay, ATimelineRunOnASubtreeOrAnAncestorFindsItsTargetsByName) {
    Node* panel = seekNodeByName(root.get(), "Panel_Game");
    Timeline* onPanel = runOn(panel);  // "Panel_Game/Img_Door" starts with the node itself
    onPanel->gotoFrameAndPause(30);
    EXPECT_EQ(door->getPosition(), Vec2(160, 130));
    EXPECT_EQ(door->getColor(), (Color3B{0, 0, 255}));
    panel->stopAllActions();

    Node* holder = Node::create();
    // Detached without cleanup so it can be attached again under the holder; the fixture's
    // reference keeps it alive in between.
    root->removeFromParentAndCleanup(false);
    holder->addChild(root.get());
    scene()->addChild(holder);
    Timeline* onAncestor = runOn(holder);
    onAncestor->gotoFrameAndPause(10);
    EXPECT_NEAR(door->getPositionX(), 120, 1e-3);

    Timeline* onKnob = runOn(knob);  // the door is not below the knob: its tracks do nothing
    onKnob->gotoFrameAndPause(60);
    // Frame 60 lies past the end of the door's move, so a track that reached the door would have
    // set 160, not left 120.
    EXPECT_NEAR(door->getPositionX(), 120, 1e-3);
    EXPECT_NEAR(knob->getRotation(), 90, 1e-3);
}

TEST_F(TimelinePlay, StoppingTheNodesActionsStopsItsTimeline) {
    Timeline* timeline = runOn(root.get());
    // Stopping the actions releases the node's hold on the timeline; this reference keeps it alive
    // for the isPlaying check.
    RefPtr<Timeline> keep(timeline);
    timeline->play("aniOpenDoor", true);
    driver().step(5);
    root->stopAllActions();
    EXPECT_FALSE(timeline->isPlaying());
    const Vec2 at = door->getPosition();
    driver().step(10);
    EXPECT_EQ(door->getPosition(), at);
}

TEST_F(TimelinePlay, ATargetRemovedDuringAPlayIsLeftAlone) {
    Timeline* timeline = runOn(root.get());
    timeline->play("aniOpenDoor", true);
    driver().step(5);
    // Keeps the removed door alive so that its position can still be read. Once this reference is
    // cleared, `door` dangles and must not be used.
    RefPtr<Node> gone = door;
    door->removeFromParent();
    gone->setPosition({1, 1});
    driver().step(10);
    EXPECT_EQ(gone->getPosition(), Vec2(1, 1));
    gone = nullptr;  // destroyed while the timeline still plays
    driver().step(10);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelinePlay, AFrameChosenBeforeRunningShowsWhenItRuns) {
    RefPtr<Timeline> timeline = LayoutReader::createTimeline("door.csb");
    timeline->gotoFrameAndPause(30);
    // No node is attached yet, so the chosen frame is only remembered; runAction applies it.
    EXPECT_EQ(door->getPosition(), Vec2(100, 100));
    root->runAction(timeline.get());
    EXPECT_EQ(door->getPosition(), Vec2(160, 130));

    RefPtr<Timeline> untouched = LayoutReader::createTimeline("door.csb");
    door->setPosition({5, 5});
    root->runAction(untouched.get());  // paused at frame 0: running it alone changes nothing
    EXPECT_EQ(door->getPosition(), Vec2(5, 5));
}

TEST_F(TimelinePlay, AnUnknownAnimationChangesNothing) {
    Timeline* timeline = runOn(root.get());
    EXPECT_FALSE(timeline->play("aniMissing", true));
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_TRUE(logged("no animation named \"aniMissing\""));
    // Sorted names would put aniCloseDoor first, so the list is not in alphabetical order.
    EXPECT_EQ(timeline->getAnimationNames(), (std::vector<std::string>{"aniOpenDoor", "aniCloseDoor"}));
}

}  // namespace
}  // namespace mv::test
