/*
 * Exercises a decoration piece that can be selected, tapped, dragged, turned and resized, on three
 * frame sizes. The fixture places a selected piece at kCentre, records the events it sends to its
 * listener and counts the touches it lets through. What a touch does depends on the piece's status
 * and on where the touch starts: at the centre it is a tap or a drag, while one that starts 100
 * units out on a selected piece and moves turns and scales it. Tests that loop over touches
 * therefore reset the status and the event list for each row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "Classes/Json/support/LogCapture.h"
#include "GUI/Control/DecorationNode.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"

namespace {

const mv::Vec2 kCentre{480, 320};

// A chocolate piece at (480, 320) on a screen of the frame size given, with a listener below
// every node that counts the touches reaching it. The circle's radius is 60.
class DecorationNodeTest : public ScreenTest, public ::testing::WithParamInterface<mv::Size> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can already choose
    // the frame size here.
    DecorationNodeTest() : ScreenTest(GetParam()) {
        m_scene = mv::Scene::create();
        m_piece = DecorationNode::create();
        m_piece->setItemID(1, 1);
        m_piece->setPosition(kCentre);
        m_piece->addTouchEventListener(
            [this](mv::Ref*, mv::TouchEventType type) { m_events.push_back(static_cast<int>(type)); });
        m_scene->addChild(m_piece);
        auto* below = mv::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](mv::Touch*, mv::Event*) {
            ++m_belowTouches;
            return true;
        };
        mv::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(below, 1);
        m_driver.run(m_scene);
    }
    ~DecorationNodeTest() override = default;

    // The release point is separate from the moves, so a test can put the whole displacement into
    // the release.
    void touch(mv::Vec2 from, const std::vector<mv::Vec2>& moves, mv::Vec2 to) {
        m_driver.touchBegan(from);
        for (mv::Vec2 m : moves)
            m_driver.touchMoved(m);
        m_driver.touchEnded(to);
        m_driver.step();
    }

    mv::Scene* m_scene = nullptr;
    DecorationNode* m_piece = nullptr;
    std::vector<int> m_events;
    int m_belowTouches = 0;
};

}  // namespace

TEST_P(DecorationNodeTest, ANewPieceIsSelectedAndATapTogglesIt) {
    EXPECT_EQ(m_piece->getStatus(), 1);
    EXPECT_TRUE(m_piece->getCircle()->isVisible());
    EXPECT_EQ(m_piece->getIcon().empty(), false);
    touch(kCentre, {}, kCentre);
    EXPECT_EQ(m_piece->getStatus(), 0);
    EXPECT_FALSE(m_piece->getCircle()->isVisible());
    // The tap that deselects sends the listener nothing; the one that selects sends 0 and 2.
    EXPECT_TRUE(m_events.empty());
    touch(kCentre, {}, kCentre);
    EXPECT_EQ(m_piece->getStatus(), 1);
    EXPECT_EQ(m_events, (std::vector<int>{0, 2}));
}

// One rule on every screen: past 5 design units from the start is a drag, while moving and at
// the release alike.
TEST_P(DecorationNodeTest, FiveDesignUnitsMakeADragOnEveryAspectRatio) {
    struct Row {
        float distance;
        bool withMove;
        bool drag;
    };
    for (const Row& row :
         {Row{5.5f, false, true}, Row{4.5f, false, false}, Row{5.5f, true, true}, Row{4.5f, true, false}}) {
        SCOPED_TRACE(testing::Message()
                     << row.distance << (row.withMove ? " with a move" : " at the release"));
        // A piece left selected by the row before would be toggled off by a tap, hiding the
        // difference between a tap and a drag.
        m_piece->setStatus(0);
        m_events.clear();
        mv::Vec2 end = kCentre + mv::Vec2{row.distance, 0};
        touch(kCentre, row.withMove ? std::vector<mv::Vec2>{end} : std::vector<mv::Vec2>{}, end);
        EXPECT_EQ(m_piece->getStatus(), row.drag ? 0 : 1);
        if (row.withMove) {
            // With 4.5 the move stays under the limit, so no 1 is reported and the release counts
            // as a tap.
            EXPECT_EQ(m_events, row.drag ? (std::vector<int>{0, 1, 2}) : (std::vector<int>{0, 2}));
        }
    }
}

TEST_P(DecorationNodeTest, ADragFromInsideASelectedPieceHandsItToTheOwner) {
    // The move to 3 stays under the limit, and the moves to 20 and 40 give a single 1 between
    // them: the drag is announced once.
    touch(kCentre, {kCentre + mv::Vec2{3, 0}, kCentre + mv::Vec2{20, 0}, kCentre + mv::Vec2{40, 0}},
          kCentre + mv::Vec2{40, 0});
    EXPECT_EQ(m_events, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m_piece->getStatus(), 0);
    EXPECT_NE(m_piece->getTouch(), nullptr);
}

TEST_P(DecorationNodeTest, TurningAndResizingFollowTheFingersChangeNotItsAbsoluteAngle) {
    m_piece->getItemSprite()->setRotation(30);
    // From 45 degrees up and right, 100 away, a small step outwards: no turn at all.
    mv::Vec2 start = kCentre + mv::Vec2{70.71f, 70.71f};
    // 70.71 on both axes is 100 from the centre and 74.96 is 106, so the scale becomes 1.06 while
    // the direction stays at 45 degrees. A piece that took the finger's absolute angle would lose
    // its 30 degrees.
    m_driver.touchBegan(start);
    m_driver.touchMoved(kCentre + mv::Vec2{74.96f, 74.96f});
    EXPECT_NEAR(m_piece->getRotation(), 30, 0.01);
    EXPECT_NEAR(m_piece->getScale(), 1.06, 0.01);
    m_driver.touchEnded(kCentre + mv::Vec2{74.96f, 74.96f});

    struct Row {
        mv::Vec2 from, to;
        float rotation, scale;
    };
    // From a scale of 1, the result is the end distance over the start distance: 150 / 100 = 1.5,
    // while 200 / 100 = 2 and 25 / 100 = 0.25 fall outside the range and are clamped. Positive
    // rotation is clockwise.
    const Row rows[] = {
        // Right of the centre to straight above it: turned 90 degrees anticlockwise.
        {{100, 0}, {0, 100}, -90, 1.0f},
        {{100, 0}, {150, 0}, 0, 1.5f},
        {{100, 0}, {200, 0}, 0, 1.5f},  // held at 1.5
        {{100, 0}, {25, 0}, 0, 0.5f},   // held at 0.5
    };
    for (const Row& row : rows) {
        m_piece->getItemSprite()->setRotation(0);
        m_piece->getItemSprite()->setScale(1);
        m_piece->setStatus(1);
        m_events.clear();
        touch(kCentre + row.from, {kCentre + row.to}, kCentre + row.to);
        EXPECT_NEAR(m_piece->getRotation(), row.rotation, 0.01);
        EXPECT_NEAR(m_piece->getScale(), row.scale, 0.001);
        EXPECT_NEAR(m_piece->getContentSize().width,
                    m_piece->getItemSprite()->getContentSize().width * row.scale, 0.01);
        EXPECT_EQ(m_piece->getStatus(), 1);
        EXPECT_TRUE(m_events.empty());
    }
}

TEST_P(DecorationNodeTest, ASelectedPieceKeepsEveryTouchAndAnUnselectedOneLetsFarTouchesThrough) {
    // This point is about 439 units from the piece, far beyond the circle's radius of 60.
    touch({100, 100}, {}, {100, 100});
    EXPECT_EQ(m_belowTouches, 0);
    EXPECT_EQ(m_piece->getStatus(), 0);  // a tap anywhere deselects it
    touch({100, 100}, {}, {100, 100});
    EXPECT_EQ(m_belowTouches, 1);
    EXPECT_EQ(m_piece->getStatus(), 0);
}

TEST_P(DecorationNodeTest, EnteringAgainKeepsThePictureAndTheSelection) {
    size_t children = m_piece->getChildrenCount();
    // A new piece starts selected, so a 0 after re-entry shows that the old state was kept.
    m_piece->setStatus(0);
    mv::RefPtr<DecorationNode> keep(m_piece);
    m_piece->removeFromParentAndCleanup(false);
    m_scene->addChild(m_piece);
    EXPECT_EQ(m_piece->getChildrenCount(), children);
    EXPECT_EQ(m_piece->getStatus(), 0);
    touch(kCentre, {}, kCentre);
    EXPECT_EQ(m_events, (std::vector<int>{0, 2}));  // one listener still
}

TEST_P(DecorationNodeTest, APieceOfAnUnknownKindLogsAndStillShowsItsCircle) {
    LogCapture log;
    DecorationNode* piece = DecorationNode::create();
    piece->setItemID(1, 9);
    m_scene->addChild(piece);
    EXPECT_TRUE(piece->getIcon().empty());
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().front().find("Icon is nil"), std::string::npos);
    EXPECT_GT(piece->getContentSize().width, 0);
    EXPECT_TRUE(piece->getCircle()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(AspectRatios, DecorationNodeTest,
                         ::testing::Values(mv::Size{960, 640}, mv::Size{1136, 640}, mv::Size{1024, 768}),
                         [](const ::testing::TestParamInfo<mv::Size>& row) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so a size is written as "960x640".
                             return std::to_string(static_cast<int>(row.param.width)) + "x" +
                                    std::to_string(static_cast<int>(row.param.height));
                         });
