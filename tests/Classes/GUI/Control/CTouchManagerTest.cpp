/*
 * Drives a CTouchManager attached to a 100 x 100 node with simulated touches and compares the
 * numbers it reports. The touch and wait helpers advance the test's own clock ahead of each move,
 * release or run of frames, so durations are exact and independent of real time. Taps, double taps
 * and strokes land in one list in the order they were reported. A short tap inside the owner is
 * held back for a possible second tap, so a test must call wait before it looks for one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "GUI/Control/CTouchManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Scene.h"

namespace {

// The owner is a 100 x 100 node at (400, 300); the wall clock is the test's own, in milliseconds.
class CTouchManagerTest : public ScreenTest {
protected:
    CTouchManagerTest() {
        // The lambda reads m_now at each call, so adding to m_now is enough to move time for the
        // code under test.
        mv::setWallClockSource([this] { return m_now; });
        mv::Scene* scene = mv::Scene::create();
        m_owner = mv::Node::create();
        m_owner->setContentSize({100, 100});
        m_owner->setPosition({400, 300});
        scene->addChild(m_owner);
        // Both callbacks append to the same list, so a test sees the order and the numbers but not
        // which callback spoke.
        m_detector = CTouchManager::create(
            m_owner, [this](int kind, const mv::Vec2&) { m_reports.push_back(kind); },
            [this](int kind) { m_reports.push_back(kind); });
        m_owner->addChild(m_detector);
        m_detector->addTouchCallback();
        m_driver.run(scene);
    }

    // A touch from `from` through `path` that lasts `millis`.
    void touch(mv::Vec2 from, const std::vector<mv::Vec2>& path, int64_t millis) {
        m_driver.touchBegan(from);
        for (size_t i = 0; i < path.size(); ++i) {
            m_now += millis / static_cast<int64_t>(path.size() + 1);
            m_driver.touchMoved(path[i]);
        }
        // Integer division leaves a remainder, which the release takes up so that the touch lasts
        // exactly millis. With 41 points and 600 ms each move adds 600 / 42 = 14, giving 574, and
        // the last 26 come here.
        m_now +=
            millis - (millis / static_cast<int64_t>(path.size() + 1)) * static_cast<int64_t>(path.size());
        m_driver.touchEnded(path.empty() ? from : path.back());
    }
    void wait(float seconds) {
        m_now += static_cast<int64_t>(seconds * 1000);
        m_driver.runFor(seconds);
    }

    int64_t m_now = 1767225600000;
    mv::Node* m_owner = nullptr;
    CTouchManager* m_detector = nullptr;
    std::vector<int> m_reports;
};

const mv::Vec2 kInside{450, 350};
const mv::Vec2 kOutside{100, 100};

// From the top of the circle, leftwards first (design y grows upwards).
std::vector<mv::Vec2> circlePath() {
    std::vector<mv::Vec2> points;
    for (int i = 0; i <= 40; ++i) {
        float a = static_cast<float>(std::numbers::pi / 2 + 2 * std::numbers::pi * i / 40);
        points.push_back({450 + 80 * std::cos(a), 350 + 80 * std::sin(a)});
    }
    return points;
}

}  // namespace

TEST_F(CTouchManagerTest, AShortTouchInsideIsATapReportedAfterTheDoubleTapWindow) {
    // 199 ms is one below the 200 ms at which a motionless press elsewhere in these tests is
    // reported at once.
    touch(kInside, {}, 199);
    EXPECT_TRUE(m_reports.empty());
    wait(0.25f);
    EXPECT_EQ(m_reports, std::vector<int>{0});
}

TEST_F(CTouchManagerTest, TwoQuickTapsAreOneDoubleTap) {
    touch(kInside, {}, 50);
    wait(0.05f);
    touch(kInside, {}, 50);
    EXPECT_EQ(m_reports, std::vector<int>{1});
    wait(0.5f);
    EXPECT_EQ(m_reports, std::vector<int>{1});
}

TEST_F(CTouchManagerTest, AShortTouchOutsideTheOwnerReportsNothing) {
    touch(kOutside, {{110, 110}}, 100);
    wait(0.5f);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(CTouchManagerTest, ALongPressWithoutMovingIsATapWhereverItIs) {
    touch(kOutside, {}, 200);
    EXPECT_EQ(m_reports, std::vector<int>{0});
}

TEST_F(CTouchManagerTest, StrokesAreNamedByTheRecogniserOrAsNoMatch) {
    touch(kInside, circlePath(), 600);
    std::vector<mv::Vec2> zigzag;
    for (int i = 0; i < 9; ++i)
        zigzag.push_back({300.0f + i * 30, 200.0f + (i % 2) * 200});
    touch(kInside, zigzag, 600);
    // A line drawn down the screen: y grows downwards in view coordinates.
    touch({450, 500}, {{450, 450}, {450, 400}, {450, 350}, {450, 300}}, 300);
    ASSERT_EQ(m_reports.size(), 3u);
    EXPECT_EQ(m_reports[0], 14);
    EXPECT_EQ(m_reports[1], 34);
    EXPECT_EQ(m_reports[2], 2);
}

TEST_F(CTouchManagerTest, ACancelledTouchClearsAPendingTap) {
    touch(kInside, {}, 50);
    m_driver.touchBegan(kInside);
    m_driver.touchCancelled(kInside);
    wait(0.5f);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(CTouchManagerTest, ADetectorThatStoppedListeningHearsNothing) {
    m_detector->removeTouchCallback();
    touch(kOutside, {}, 300);
    EXPECT_TRUE(m_reports.empty());
    m_detector->addTouchCallback();
    // Registering twice must not double the reports: the single 0 below comes from one touch heard
    // once.
    m_detector->addTouchCallback();
    touch(kOutside, {}, 300);
    EXPECT_EQ(m_reports, std::vector<int>{0});
}

TEST_F(CTouchManagerTest, TheClockIsSixtyFourBitSoALongSessionStillTimesTouches) {
    // Far beyond what 32-bit milliseconds hold, and across the 32-bit boundary of the low half.
    m_now = (int64_t{1} << 40) + (int64_t{1} << 31) - 100;
    // The low 32 bits start 100 ms short of 2^31, so this 250 ms touch crosses that value while it
    // is held.
    touch(kOutside, {}, 250);
    touch(kInside, {}, 150);
    wait(0.3f);
    EXPECT_EQ(m_reports, (std::vector<int>{0, 0}));
}
