/*
 * Feeds strokes to GeometricRecognizer and checks the kind and score it returns. A table of cases
 * takes sample gestures as they are, or moved, scaled, rotated, jittered or reversed, and single
 * tests cover the steps inside, such as resampling to 128 points and scaling each axis to 250.
 * Templates must be loaded before recognize can name anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>

#include "GUI/Control/GeometricRecognizer.h"
#include "GUI/Control/SampleGestures.h"

using namespace FingerRecognizer;

namespace {

// Rotates about the origin, scales, shifts by (300, 200), then jitters each coordinate by up to
// noise, which must not be negative. The fixed seed repeats the same jitter on each run, so a
// score near its limit does not vary between runs. Reversal comes last and changes the direction
// but not the points.
Path2D transformed(const Path2D& points, double degrees, double scale, double noise, bool reversed) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-noise, noise);
    double radians = degrees * std::numbers::pi / 180.0;
    Path2D out;
    for (const Point2D& p : points) {
        double x = p.x * std::cos(radians) - p.y * std::sin(radians);
        double y = p.x * std::sin(radians) + p.y * std::cos(radians);
        out.push_back({x * scale + 300 + jitter(random), y * scale + 200 + jitter(random)});
    }
    if (reversed)
        out = Path2D(out.rbegin(), out.rend());
    return out;
}

// A round circle from its top, in view coordinates: leftwards first is the way the circle template
// runs; the other way is the other template.
Path2D circleOf(int points, bool leftFirst) {
    Path2D out;
    for (int i = 0; i <= points; ++i) {
        // The circle closes on itself with points + 1 entries, and points must be above zero. With
        // y downwards, -pi / 2 is the top; for 64 points and leftFirst, i = 16 gives -pi, the
        // leftmost point.
        double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / points * (leftFirst ? -1 : 1);
        out.push_back({100 * std::cos(a), 100 * std::sin(a)});
    }
    return out;
}

struct Case {
    std::string name;
    // A function rather than a path, so the stroke is built when its own test runs.
    std::function<Path2D()> stroke;
    E_INPUT_KIND kind;
    double minScore;
};

}  // namespace

class RecognizerTable : public ::testing::TestWithParam<Case> {};

TEST_P(RecognizerTable, NamesTheStroke) {
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    RecognitionResult result = recognizer.recognize(GetParam().stroke());
    EXPECT_EQ(result.kind, GetParam().kind);
    EXPECT_GT(result.score, GetParam().minScore);
    EXPECT_LE(result.score, 1.0 + 1e-9);
}

// Unaltered and purely scaled strokes must score above 0.99; rotated, noisy and round ones need
// 0.8, as they keep a real distance from the template.
INSTANTIATE_TEST_SUITE_P(
    Strokes, RecognizerTable,
    ::testing::Values(
        Case{"lineDown", [] { return SampleGestures::getGestureUpToDownLine(); },
             E_INPUT_KIND_LINE_UP_TO_DOWN, 0.99},
        Case{"lineUp", [] { return SampleGestures::getGestureDownToUpLine(); }, E_INPUT_KIND_LINE_DOWN_TO_UP,
             0.99},
        Case{"circle", [] { return SampleGestures::getGestureCircle(); }, E_INPUT_KIND_CIRCLE, 0.99},
        Case{"circleR", [] { return SampleGestures::getGestureCircleR(); }, E_INPUT_KIND_CIRCLE_R, 0.99},
        Case{"swipe", [] { return SampleGestures::getSwipeRight(); }, E_INPUT_KIND_SWIPE_RIGHT, 0.99},
        // A long vertical stroke drawn downwards on the screen, at any scale, is the line down.
        Case{"lineDownScaled",
             [] { return transformed(SampleGestures::getGestureUpToDownLine(), 0, 20, 0, false); },
             E_INPUT_KIND_LINE_UP_TO_DOWN, 0.99},
        Case{"lineDownReversed",
             [] { return transformed(SampleGestures::getGestureUpToDownLine(), 0, 20, 0, true); },
             E_INPUT_KIND_LINE_DOWN_TO_UP, 0.99},
        Case{"circleScaled", [] { return transformed(SampleGestures::getGestureCircle(), 0, 3, 0, false); },
             E_INPUT_KIND_CIRCLE, 0.99},
        Case{"circleRotated", [] { return transformed(SampleGestures::getGestureCircle(), 15, 1, 0, false); },
             E_INPUT_KIND_CIRCLE, 0.8},
        Case{"circleNoisy", [] { return transformed(SampleGestures::getGestureCircle(), 0, 2, 6, false); },
             E_INPUT_KIND_CIRCLE, 0.8},
        Case{"circleReversed", [] { return transformed(SampleGestures::getGestureCircle(), 0, 1, 0, true); },
             E_INPUT_KIND_CIRCLE_R, 0.95},
        Case{"circleRReversed",
             [] { return transformed(SampleGestures::getGestureCircleR(), 0, 1, 0, true); },
             E_INPUT_KIND_CIRCLE, 0.95},
        Case{"swipeScaledNoisyAlongItsLine",
             [] {
                 Path2D p = transformed(SampleGestures::getSwipeRight(), 0, 2, 0, false);
                 // (i % 3) - 1.0 runs through -1, 0 and 1. y is left alone because each axis is
                 // scaled on its own: jitter 2 units high across a flat line would be stretched to
                 // the full 250.
                 for (size_t i = 0; i < p.size(); ++i)
                     p[i].x += (i % 3) - 1.0;
                 return p;
             },
             E_INPUT_KIND_SWIPE_RIGHT, 0.95},
        Case{"roundCircle", [] { return circleOf(64, true); }, E_INPUT_KIND_CIRCLE, 0.8},
        Case{"roundCircleTheOtherWay", [] { return circleOf(64, false); }, E_INPUT_KIND_CIRCLE_R, 0.8}),
    [](const ::testing::TestParamInfo<Case>& row) { return row.param.name; });

TEST(GeometricRecognizerTest, AStrokeWithNoLengthIsNoGestureAndNeverNaN) {
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    for (const Path2D& stroke : {Path2D{}, Path2D{{5, 5}}, Path2D(40, Point2D{12, 30})}) {
        RecognitionResult result = recognizer.recognize(stroke);
        EXPECT_EQ(result.kind, E_INPUT_KIND_NONE);
        // NaN equals nothing, itself included, so this comparison also fails on a NaN score.
        EXPECT_EQ(result.score, 0);
    }
}

TEST(GeometricRecognizerTest, WithoutTemplatesNothingMatches) {
    GeometricRecognizer recognizer;
    RecognitionResult result = recognizer.recognize(SampleGestures::getGestureCircle());
    EXPECT_EQ(result.kind, E_INPUT_KIND_NONE);
    EXPECT_EQ(result.score, 0);
}

TEST(GeometricRecognizerTest, ResamplingGivesExactly128PointsFromStartToEnd) {
    GeometricRecognizer recognizer;
    // Awkward lengths leave rounding at the end of the walk.
    for (const Path2D& stroke : {Path2D{{0, 0}, {1, 0}}, Path2D{{0, 0}, {3, 7}, {3.3, 7.1}, {100, -3}},
                                 SampleGestures::getGestureCircle()}) {
        // 128 points leave 127 gaps, and a length of 1 divided by 127 is not exact in binary, so
        // the summed steps can end just short of or beyond the last point.
        Path2D out = recognizer.resample(stroke);
        ASSERT_EQ(out.size(), 128u);
        EXPECT_DOUBLE_EQ(out.front().x, stroke.front().x);
        EXPECT_NEAR(out.back().x, stroke.back().x, 1e-6);
        EXPECT_NEAR(out.back().y, stroke.back().y, 1e-6);
    }
}

TEST(GeometricRecognizerTest, EachAxisIsScaledOnItsOwnAndAFlatAxisStaysZero) {
    GeometricRecognizer recognizer;
    Path2D out = recognizer.scaleToSquare({{0, 3}, {50, 3}, {100, 3}});
    // The x range of 100 becomes 250, a factor of 2.5. The y range is 0 and cannot be divided by,
    // so y must come out as 0.
    EXPECT_DOUBLE_EQ(out[2].x, 250);
    EXPECT_DOUBLE_EQ(out[1].y, 0);
}

TEST(GeometricRecognizerTest, EqualDistancesKeepTheTemplateLoadedFirst) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate(E_INPUT_KIND_CIRCLE, SampleGestures::getGestureCircle());
    // The same points under another kind give equal distances, so the first keeps its place only
    // if a later template has to be strictly closer.
    recognizer.addTemplate(E_INPUT_KIND_CIRCLE_R, SampleGestures::getGestureCircle());
    EXPECT_EQ(recognizer.recognize(SampleGestures::getGestureCircle()).kind, E_INPUT_KIND_CIRCLE);
}

TEST(GeometricRecognizerTest, AStrokeFarFromEveryTemplateScoresLowOrBelowZero) {
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    // A zigzag is none of the five.
    Path2D zigzag;
    for (int i = 0; i < 9; ++i)
        zigzag.push_back({i * 30.0, (i % 2) * 200.0});
    // The test looks at the score rather than the kind; a score can fall below zero, hence no
    // lower bound.
    EXPECT_LE(recognizer.recognize(zigzag).score, 0.5);
}
