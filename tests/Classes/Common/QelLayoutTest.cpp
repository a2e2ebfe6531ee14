/*
 * Tests how the layout globals follow the window's shape, and how anchored points and node scales
 * are worked out from them. The expected numbers rest on a 640 × 960 reference: one side is kept,
 * the other grows, and the factors are the ratios to that reference. ScopedFrame gives a test its
 * window size, and the QEL_ globals carry results from one call to the next.
 */
#include "Common/QelLayout.h"

#include <gtest/gtest.h>

#include "Classes/Common/support/ScopedFrame.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace {

class QelLayoutTest : public ::testing::Test {
protected:
    // The tested calls write these globals, so without the reset a test would start from another's
    // results. Factors of 0 also make it visible whether they have been computed yet.
    void SetUp() override {
        QEL_DEFAULT_W = 640;
        QEL_DEFAULT_H = 1280;
        QEL_SCALE_X = 0;
        QEL_SCALE_Y = 0;
    }
};

TEST_F(QelLayoutTest, APortraitWindowKeepsTheWidth) {
    ScopedFrame frame(1080, 1920, false);
    QelLayout::QelLayoutInit();
    EXPECT_FLOAT_EQ(QEL_DEFAULT_W, 640);
    // 1080 × 1920 is narrower than 2:3, so the height grows: 640 * 16 / 9 is about 1137.78, and
    // divided by 960 gives the factor 1.1852.
    EXPECT_FLOAT_EQ(QEL_DEFAULT_H, 640.0f * 16 / 9);
    EXPECT_FLOAT_EQ(QEL_SCALE_X, 1);
    EXPECT_NEAR(QEL_SCALE_Y, 1.1852f, 0.0001f);
}

TEST_F(QelLayoutTest, AWiderWindowKeepsTheHeight) {
    ScopedFrame frame(960, 1280, false);
    QelLayout::QelLayoutInit();
    // 960 / 1280 is 0.75, wider than 2:3, so the width grows: 960 * 0.75 = 720, and 720 / 640 =
    // 1.125.
    EXPECT_FLOAT_EQ(QEL_DEFAULT_W, 720);
    EXPECT_FLOAT_EQ(QEL_DEFAULT_H, 960);
    EXPECT_FLOAT_EQ(QEL_SCALE_X, 1.125f);
    EXPECT_FLOAT_EQ(QEL_SCALE_Y, 1);
}

TEST_F(QelLayoutTest, ScreenPointsAreMeasuredFromTheirAnchor) {
    ScopedFrame frame(640, 960, false);
    // Offsets are added to the anchor, so they are negative at the top and right edges: 640 - 20 =
    // 620 and 960 - 30 = 930.
    EXPECT_EQ(QelLayout::QelGetScreenPoint(-20, -30, QEL_ALIGN_TOP_RIGHT), mv::Vec2(620, 930));
    EXPECT_EQ(QelLayout::QelGetScreenPoint({5, 6}, QEL_ALIGN_BOTTOM_LEFT), mv::Vec2(5, 6));
    EXPECT_EQ(QelLayout::QelGetScreenPoint(0, 0, QEL_ALIGN_CENTER), mv::Vec2(320, 480));
    EXPECT_EQ(QelLayout::QelGetScreenPoint(10, 10, QEL_ALIGN_MIDDLE_LEFT), mv::Vec2(10, 490));
    EXPECT_EQ(QelLayout::QelGetScreenPoint(10, -10, QEL_ALIGN_TOP_CENTER), mv::Vec2(330, 950));
    EXPECT_EQ(QelLayout::QelGetCenterXY(), mv::Vec2(320, 480));
}

TEST_F(QelLayoutTest, RelativePositionScalesFromTheFactorsAsTheyStand) {
    ScopedFrame frame(1080, 1920, false);
    mv::RefPtr<mv::Node> node = mv::Node::create();
    QelLayout::setRelativePos(node.get(), -20, -30, QEL_ALIGN_TOP_RIGHT, EQelScale_X);
    EXPECT_EQ(node->getPosition(), mv::Vec2(1060, 1890));
    EXPECT_FLOAT_EQ(node->getScaleX(), 0);  // before QelLayoutInit

    // QelGetScaleY() also fills in the factors, which were still 0 here; the node's x scale of 1
    // below depends on that.
    const float scaleY = QelLayout::QelGetScaleY();
    EXPECT_NEAR(scaleY, 1.1852f, 0.0001f);
    EXPECT_FLOAT_EQ(QEL_SCALE_Y, scaleY);
    QelLayout::setRelativePos(node.get(), {0, 0}, QEL_ALIGN_CENTER, EQelScale_XY);
    EXPECT_EQ(node->getPosition(), mv::Vec2(540, 960));
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);
    EXPECT_NEAR(node->getScaleY(), 1.1852f, 0.0001f);
    // A null node must be accepted; the test only needs the call to return.
    QelLayout::setRelativePos(nullptr, 0, 0, QEL_ALIGN_CENTER, EQelScale_XY);
}

}  // namespace
