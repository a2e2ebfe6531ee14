/*
 * Follows an ItemWidget through touch, drag, trigger, hits and the way home, as its record's
 * TriggerType directs. The fixture builds widgets on the shared m_image, attaches m_target and
 * counts the five callbacks in m_counts. A parameter table covers drags in modes 0 and 1;
 * SettledItemTest covers mode 2, where the item settles on the target and waits for gestures. Time
 * is run explicitly after each gesture, and many checks sit just before or after the end of a
 * movement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GUI/Item/ItemTestScene.h"
#include "GUI/Control/CTouchManager.h"
#include "GUI/Item/ItemFactory.h"
#include "GUI/Item/ItemWidget.h"
#include "engine/base/RefPtr.h"
#include "engine/timeline/Timeline.h"

namespace {

// Calls received per callback. The numbers add up over a whole test, also across several widgets,
// as nothing resets them.
struct Counts {
    int touches = 0, triggers = 0, finishes = 0, releases = 0, hits = 0;
};

class ItemWidgetTest : public ItemTestScene {
protected:
    ItemWidget* make(const Item* item) {
        mv::RefPtr<ItemWidget> widget(new ItemWidget(EGameItemType_Item));
        // The new widget starts with a reference of its own and the RefPtr adds a second;
        // release() drops the first, so the RefPtr alone owns it here. The pointer returned stays
        // good because doWidget() has by then placed the widget under m_image.
        widget->release();
        widget->init();
        widget->setItemRecord(item);
        widget->setItemImage(m_image);
        EXPECT_TRUE(widget->doWidget());
        listen(widget.get());
        return widget.get();
    }
    // Adds m_target as the widget's first target, which matters where several targets overlap.
    void listen(ItemWidget* widget) {
        widget->setTargetWidget(m_target);
        widget->setOnTouchCallback([this](ItemWidget*) { ++m_counts.touches; });
        widget->setOnTriggerCallback([this](ItemWidget*) { ++m_counts.triggers; });
        widget->setOnFinishTriggerCallback([this](ItemWidget*) { ++m_counts.finishes; });
        widget->setOnReleaseCallback([this](ItemWidget*) { ++m_counts.releases; });
        widget->setOnItemHitCallback([this](ItemWidget*) { ++m_counts.hits; });
    }
    void tapAt(mv::Vec2 point) {
        m_driver.touchBegan(point);
        m_driver.step();
        m_driver.touchEnded(point);
        m_driver.step();
    }

    Counts m_counts;
};

// kHome and kOnTarget are the centres of m_image and m_target in ItemTestScene; kNowhere is clear
// of the target.
const mv::Vec2 kHome{200, 300};
const mv::Vec2 kOnTarget{600, 300};
const mv::Vec2 kNowhere{200, 550};

// One drag from kHome and the state it must end in. `record` is a patch for ItemTestScene::record,
// and `usedUp` is handed to setIsDirty before the drag.
struct DragCase {
    std::string name;
    std::string record;
    bool usedUp;
    mv::Vec2 to;
    int moves;
    // After the drag and 2 s:
    int triggers, finishes, releases, targetTag;
    bool visible;
    float x;
};

}  // namespace

class ItemDragTable : public ItemWidgetTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ItemDragTable, EndsWhereItsRecordSays) {
    const DragCase& c = GetParam();
    ItemWidget* widget = make(record(c.record));
    widget->setIsDirty(c.usedUp);
    drag(kHome, c.to, c.moves);
    m_driver.runFor(2.0f);
    // A drag counts as one touch, however many moves it has.
    EXPECT_EQ(m_counts.touches, 1);
    EXPECT_EQ(m_counts.triggers, c.triggers);
    EXPECT_EQ(m_counts.finishes, c.finishes);
    EXPECT_EQ(m_counts.releases, c.releases);
    // In "countDown" the item passes x = 500, 533, 567 and 600 on moves 9 to 12. Boxes 100 and 120
    // wide meet from x = 490, so four moves lie over the target, yet its tag of 3 allows just
    // three triggers and stops at 0.
    EXPECT_EQ(m_target->getTag(), c.targetTag);
    EXPECT_EQ(m_image->isVisible(), c.visible);
    EXPECT_FLOAT_EQ(m_image->getPositionX(), c.x);
    // An item that came home must be ready for the next drag: back at its normal scale and
    // touchable.
    if (c.visible && !c.usedUp) {
        EXPECT_FLOAT_EQ(m_image->getScale(), 1.0f);
        EXPECT_TRUE(m_image->isTouchEnabled());
    }
}

// For the point probe, the target covers x from 540 to 660. Ending at 505 the item's box reaches
// 555 and overlaps, but its centre does not, so nothing triggers. Ending at 560 the four moves
// pass 290, 380, 470 and 560; only the last lies inside, so the tag drops from 3 to 2.
INSTANTIATE_TEST_SUITE_P(
    Modes, ItemDragTable,
    ::testing::Values(
        // Mode 0 flying in: it vanishes into the target, whose count it leaves alone.
        DragCase{"flyIn", R"({"TriggerType": 0, "TriggerAnimation": 1})", false, kOnTarget, 4, 1, 1, 0, 3,
                 false, 600},
        // Mode 0 in place: trigger and finish at once, then home, touchable again after 1 s.
        DragCase{"inPlace", R"({"TriggerType": 0, "TriggerAnimation": 0})", false, kOnTarget, 4, 1, 1, 0, 3,
                 true, 200},
        // Mode 1: each move over the target counts it down, never below 0; the release goes home.
        DragCase{"countDown", R"({"TriggerType": 1})", false, kOnTarget, 12, 3, 0, 1, 0, true, 200},
        DragCase{"releasedNowhere", R"({"TriggerType": 0})", false, kNowhere, 4, 0, 0, 1, 3, true, 200},
        // Used up: off the left edge of the window, hidden.
        DragCase{"usedUp", R"({"TriggerType": 0})", true, kNowhere, 4, 0, 0, 1, 3, false, -960},
        // The probe is a point under collision type 1: a drag that only brushes the target misses.
        DragCase{"pointProbeMisses",
                 R"({"TriggerType": 1, "CollisionType": 1})",
                 false,
                 {505, 300},
                 4,
                 0,
                 0,
                 1,
                 3,
                 true,
                 200},
        DragCase{"pointProbeHits",
                 R"({"TriggerType": 1, "CollisionType": 1})",
                 false,
                 {560, 300},
                 4,
                 1,
                 0,
                 1,
                 2,
                 true,
                 200}),
    [](const ::testing::TestParamInfo<DragCase>& row) { return row.param.name; });

TEST_F(ItemWidgetTest, ATargetWithoutUsesLeftIsSkippedAndTheFirstTargetAddedWins) {
    ItemWidget* widget = make(record(R"({"TriggerType": 1})"));
    // m_target was added first by make(), so it would win if a tag of 0 did not rule it out.
    m_target->setTag(0);
    mv::Widget* second = addTarget(kOnTarget, 1);
    mv::Widget* third = addTarget(kOnTarget, 1);
    widget->setTargetWidget(second);
    widget->setTargetWidget(third);
    // A single move lands right on the targets, so exactly one trigger is possible.
    drag(kHome, kOnTarget, 1);
    EXPECT_EQ(m_counts.triggers, 1);
    EXPECT_EQ(second->getTag(), 0);
    EXPECT_EQ(third->getTag(), 1);
    EXPECT_EQ(widget->getCollideTarget(), second);
}

TEST_F(ItemWidgetTest, GoingHomeTakesTheDistanceAtAThousandPointsASecondThenThreeTenths) {
    // Without targets the item cannot be caught: at x = 700 its box would still overlap that of
    // m_target.
    make(record(R"({"TriggerType": 0})"))->clearTargets();
    drag(kHome, {700, 300}, 2);  // 500 points away: 0.5 s back, then 0.3 s of scaling
    // The checks fall at 0.45 s (still on the way), 0.55 s (home, but still enlarged) and 0.85 s
    // (scaling over).
    m_driver.runFor(0.45f);
    EXPECT_GT(m_image->getPositionX(), 200.0f);
    m_driver.runFor(0.1f);
    EXPECT_FLOAT_EQ(m_image->getPositionX(), 200.0f);
    EXPECT_GT(m_image->getScale(), 1.0f);
    m_driver.runFor(0.3f);
    EXPECT_FLOAT_EQ(m_image->getScale(), 1.0f);
}

TEST_F(ItemWidgetTest, AWidgetThatIsNotDraggableOnlyTakesTaps) {
    ItemWidget* widget = make(record(R"({"TriggerType": 0})"));
    widget->setIsDragAbled(false);
    drag(kHome, kOnTarget, 4);
    // The counts cannot be negative, so a sum of 0 means that none of the three callbacks ran.
    EXPECT_EQ(m_counts.touches + m_counts.triggers + m_counts.releases, 0);
    EXPECT_EQ(m_image->getPosition(), kHome);
}

TEST_F(ItemWidgetTest, ResetLeavesTheItemHomeButUntouchableUntilEnabled) {
    ItemWidget* widget = make(record(R"({"TriggerType": 0})"));
    // The mark and the dirty flag are set to values that differ from those after a reset, so the
    // checks below prove that both were undone.
    widget->setNodeMark(-1);
    widget->setIsDirty(true);
    drag(kHome, kNowhere, 2);
    // Called straight after the drag, without running out the item's way off the screen, so a
    // movement just begun must not win over the reset.
    widget->reset();
    EXPECT_TRUE(m_image->isVisible());
    EXPECT_EQ(m_image->getPosition(), kHome);
    EXPECT_EQ(widget->getNodeMark(), 0);
    EXPECT_FALSE(widget->getIsDirty());
    EXPECT_EQ(widget->getTargetWidget(), nullptr);
    // The count stays at 1, from the drag before the reset; only setEnabled(true) lets a new touch
    // through. The target is gone as well and would have to be set again.
    drag(kHome, kNowhere, 2);
    EXPECT_EQ(m_counts.touches, 1);
    widget->setEnabled(true);
    drag(kHome, kNowhere, 2);
    EXPECT_EQ(m_counts.touches, 2);
}

TEST_F(ItemWidgetTest, TheHeldSoundLoopsOnlyWhileTheItemIsHeldAlsoWhenAFlyInEndsTheDrag) {
    for (const char* mode :
         {R"({"TriggerType": 0, "SoundTriggerType": 1, "SoundID": "{0,62,0,0}"})",
          R"({"TriggerType": 0, "TriggerAnimation": 0, "SoundTriggerType": 1, "SoundID": "{0,62,0,0}"})",
          R"({"TriggerType": 1, "SoundTriggerType": 1, "SoundID": "{0,62,0,0}"})"}) {
        SCOPED_TRACE(mode);
        // The three modes share one image, so the former widget is removed and the visibility,
        // place and tag that a round may have changed are put back.
        m_image->removeAllChildren();
        m_image->setVisible(true);
        m_image->setPosition(kHome);
        m_target->setTag(3);
        make(record(mode));
        clearAudioCalls();
        m_driver.touchBegan(kHome);
        m_driver.step();
        // One move takes the item onto the target while the finger is still down, which is the
        // moment that separates the modes.
        m_driver.touchMoved(kOnTarget);
        m_driver.step();
        std::vector<std::string> calls = audioCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_NE(calls.front().find("loop"), std::string::npos) << calls.front();
        // The search text below begins with a quotation mark for a reason: without it,
        // "SoundTriggerType": 1, present in all three records, would match too.
        bool stopped = calls.back().find("stop") != std::string::npos;
        // Counting down keeps the item in the hand; the other modes end the drag.
        EXPECT_EQ(stopped, std::string(mode).find("\"TriggerType\": 1") == std::string::npos);
        m_driver.touchEnded(kOnTarget);
        m_driver.step();
        // Whichever mode ran, the last audio call after the release must be a stop.
        EXPECT_NE(audioCalls().back().find("stop"), std::string::npos);
    }
}

// Mode 2, with the real egg (taps) and water (strokes) of the ingredient steps.
class SettledItemTest : public ItemWidgetTest {
protected:
    ItemWidget* makeReal(int itemID) {
        ItemWidget* widget = ItemFactory::getInstance()->create(m_image, EGameItemType_Item, itemID);
        // A non-fatal check, as a fatal one cannot be used in a function that returns a value;
        // callers therefore test the pointer again before using it.
        EXPECT_NE(widget, nullptr);
        if (widget)
            listen(widget);
        return widget;
    }
    // No touchEnded follows: moving over the target must be enough to make the item settle there.
    void settle() {
        m_driver.touchBegan(kHome);
        m_driver.step();
        m_driver.touchMoved(kOnTarget);
        m_driver.step();
        m_driver.runFor(1.0f);  // 0.4 s to get there, 0.5 s of settling
    }
    // The points jump between y = 200 and y = 300 while x grows by 20 a step: (300, 200), (320,
    // 300), (340, 200) and so on, up to the release at (700, 200).
    void stroke() {
        m_driver.touchBegan({300, 200});
        for (int i = 0; i < 20; ++i) {
            m_driver.step();
            m_driver.touchMoved({300.0f + i * 20, 200.0f + (i % 2) * 100});
        }
        m_driver.touchEnded({700, 200});
        m_driver.step();
    }
};

TEST_F(SettledItemTest, TapsHitUntilTheTargetIsUsedThenTheItemGoesHomeFinished) {
    ItemWidget* widget = makeReal(3);
    ASSERT_NE(widget, nullptr);
    settle();
    EXPECT_EQ(m_image->getPosition(), kOnTarget);
    // The settled item can no longer be dragged; gestures are taken by the widget's touch manager
    // instead.
    EXPECT_FALSE(m_image->isTouchEnabled());
    EXPECT_TRUE(widget->getTips()->isVisible());
    stroke();  // the egg takes taps only
    m_driver.runFor(2.0f);
    EXPECT_EQ(m_counts.hits, 0);
    // The target's tag of 3 allows three hits. Each round taps twice, 0.3 s apart, and must count
    // one hit, so the tag goes 2, 1, 0.
    for (int hit = 1; hit <= 3; ++hit) {
        tapAt(kOnTarget);
        m_driver.runFor(0.3f);
        // A gesture while the hit plays is ignored.
        tapAt(kOnTarget);
        m_driver.runFor(2.0f);
        EXPECT_EQ(m_counts.hits, hit);
        EXPECT_EQ(m_target->getTag(), 3 - hit);
    }
    EXPECT_EQ(m_counts.finishes, 1);
    EXPECT_TRUE(widget->isFinished());
    EXPECT_FALSE(widget->getTouchManager()->isListening());
    EXPECT_EQ(m_image->getPosition(), kHome);
    // A finished item is not revived by reset() and setEnabled(true): the drag adds nothing to the
    // one touch counted in settle().
    widget->reset();
    widget->setEnabled(true);
    drag(kHome, kOnTarget, 3);
    EXPECT_EQ(m_counts.touches, 1);
}

TEST_F(SettledItemTest, AnyStrokeHitsAStrokeItemAndTapsDoNothing) {
    ItemWidget* widget = makeReal(1);
    ASSERT_NE(widget, nullptr);
    // With one use left, the first hit must also finish the item.
    m_target->setTag(1);
    settle();
    tapAt(kOnTarget);
    m_driver.runFor(2.0f);
    EXPECT_EQ(m_counts.hits, 0);
    stroke();  // a zigzag: it matches no template, and still hits
    m_driver.runFor(2.0f);
    EXPECT_EQ(m_counts.hits, 1);
    EXPECT_EQ(m_counts.finishes, 1);
}

TEST_F(SettledItemTest, AGestureKindOutsideTheRecordsTakesNothingAndTheHintStays) {
    const Item* egg = ItemList::getInstance()->getItemByID(3);
    ASSERT_NE(egg, nullptr);
    // Neither a tap nor a stroke may hit with this GestureID, and as no hit comes, the hint has no
    // reason to go.
    ItemWidget* widget = make(record(R"({"AniType": 1, "TriggerType": 2, "ArmatureID": 103, "GestureID": 3,
                                          "TipsArmatureID": 151})"));
    settle();
    tapAt(kOnTarget);
    stroke();
    m_driver.runFor(2.0f);
    EXPECT_EQ(m_counts.hits, 0);
    EXPECT_TRUE(widget->getTips()->isVisible());
}

TEST_F(SettledItemTest, APictureItemWaitingForGesturesTakesItsHitsAtOnce) {
    ItemWidget* widget = make(record(R"({"TriggerType": 2, "GestureID": 0})"));
    m_target->setTag(2);
    settle();
    // Without a timeline there is no hit animation to wait for, so a second tap 0.3 s after the
    // first counts, where the egg would ignore it.
    EXPECT_EQ(widget->getActionTimeline(), nullptr);
    tapAt(kOnTarget);
    m_driver.runFor(0.3f);
    EXPECT_EQ(m_counts.hits, 1);
    tapAt(kOnTarget);
    m_driver.runFor(1.0f);
    EXPECT_EQ(m_counts.hits, 2);
    EXPECT_EQ(m_counts.finishes, 1);
    EXPECT_EQ(m_image->getPosition(), kHome);
}

TEST_F(SettledItemTest, ChangingTheTargetSettlesTheItemOnTheNewOneHalfASecondLater) {
    ItemWidget* widget = makeReal(3);
    ASSERT_NE(widget, nullptr);
    mv::Widget* other = addTarget({500, 100}, 2);
    // Replaces the targets rather than adding one, so the count stays at 1 and m_target no longer
    // plays a part.
    widget->changeTargetWidget(other);
    EXPECT_EQ(widget->getTargetCount(), 1u);
    // At 0.45 s the item has not yet left home; a second later the wait and the flight are both
    // over and it stands on the new target, with no touch involved.
    m_driver.runFor(0.45f);
    EXPECT_EQ(m_image->getPosition(), kHome);
    m_driver.runFor(1.0f);
    EXPECT_EQ(m_image->getPosition(), (mv::Vec2{500, 100}));
}
