/*
 * Checks how a frame size becomes a design area, two scale factors and two pixel ratios, and that
 * store() copies them to the globals. The reference is 960 x 640: a wider frame keeps the height
 * and widens, a narrower one keeps the width and grows taller.
 */
#include "Common/DesignSize.h"

#include <gtest/gtest.h>

namespace {

// One frame with the six values expected for it. For 2048 x 1536 the width stays 960, the height
// is 960 x 3 / 4 = 720, scaleY is 720 / 640 = 1.125 and both ratios are 2048 / 960 = 2.1333.
struct FrameCase {
    float frameW, frameH;
    float width, height, scaleX, scaleY, destinyX, destinyY;
};

TEST(DesignSizeTest, DesignAreaFollowsTheFrameAspect) {
    const FrameCase cases[] = {
        // 16:9: height 640, wider than the reference.
        {1920, 1080, 640.0f * 16 / 9, 640, 1.1851852f, 1, 1.6875f, 1.6875f},
        // 4:3: width 960, taller than the reference.
        {2048, 1536, 960, 720, 1, 1.125f, 2.1333333f, 2.1333333f},
        // Exactly 3:2 takes the narrow branch.
        {960, 640, 960, 640, 1, 1, 1, 1},
        // 5:3 with fewer pixels than design units.
        {800, 480, 640.0f * 5 / 3, 640, 1.1111111f, 1, 0.75f, 0.75f},
        {1280, 720, 640.0f * 16 / 9, 640, 1.1851852f, 1, 1.125f, 1.125f},
        {2400, 1080, 640.0f * 20 / 9, 640, 1.4814815f, 1, 1.6875f, 1.6875f},
        {1024, 768, 960, 720, 1, 1.125f, 1.0666667f, 1.0666667f},
        // A portrait frame stays at width 960 and grows tall.
        {1080, 1920, 960, 960.0f * 16 / 9, 1, 2.6666667f, 1.125f, 1.125f},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameW << "x" << c.frameH);
        DesignSize d = DesignSize::fromFrame({c.frameW, c.frameH}, {c.frameW, c.frameH});
        EXPECT_FLOAT_EQ(d.width, c.width);
        EXPECT_FLOAT_EQ(d.height, c.height);
        EXPECT_FLOAT_EQ(d.scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(d.scaleY, c.scaleY);
        EXPECT_FLOAT_EQ(d.destinyX, c.destinyX);
        EXPECT_FLOAT_EQ(d.destinyY, c.destinyY);
        // The design area never gets smaller than the reference; the margin absorbs float
        // rounding.
        EXPECT_GE(d.width, 960.0f - 0.001f);
        EXPECT_GE(d.height, 640.0f - 0.001f);
        // One axis keeps the reference length, so its factor is exactly 1.
        EXPECT_TRUE(d.scaleX == 1.0f || d.scaleY == 1.0f);
    }
}

TEST(DesignSizeTest, AFrameWithNoAreaKeepsTheReference) {
    // Zero or negative sides have no usable aspect and would lead to a division by zero or a
    // negative size.
    for (mv::Size frame : {mv::Size{0, 0}, mv::Size{1920, 0}, mv::Size{0, 1080}, mv::Size{-5, 100}}) {
        DesignSize d = DesignSize::fromFrame(frame, frame);
        EXPECT_EQ(d.width, 960.0f);
        EXPECT_EQ(d.height, 640.0f);
        EXPECT_EQ(d.scaleX, 1.0f);
        EXPECT_EQ(d.destinyY, 1.0f);
    }
}

TEST(DesignSizeTest, StoreWritesTheSixGlobals) {
    // The globals are shared with the other tests, so they are saved here and stored back at the
    // end.
    const DesignSize saved{GAME_DEFAULT_W, GAME_DEFAULT_H, GAME_SCALE_X,
                           GAME_SCALE_Y,   GAME_DESTINY_X, GAME_DESTINY_Y};
    DesignSize::fromFrame({1920, 1080}, {1920, 1080}).store();
    EXPECT_FLOAT_EQ(GAME_DEFAULT_W, 640.0f * 16 / 9);
    EXPECT_FLOAT_EQ(GAME_DEFAULT_H, 640);
    EXPECT_FLOAT_EQ(GAME_SCALE_X, 1.1851852f);
    EXPECT_FLOAT_EQ(GAME_SCALE_Y, 1);
    EXPECT_FLOAT_EQ(GAME_DESTINY_X, 1.6875f);
    EXPECT_FLOAT_EQ(GAME_DESTINY_Y, 1.6875f);
    saved.store();
}

}  // namespace
