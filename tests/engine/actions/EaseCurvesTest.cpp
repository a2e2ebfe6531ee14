/*
 * Checks the easing functions, which map progress t to eased progress, against a table of expected
 * values. The first test samples each row at five points through a std::function, so curves that
 * take a rate or period are wrapped in lambdas that fix it. The second reaches curves through
 * easeValue and an EaseKind instead, repeating quarter-point values from that table, and the third
 * feeds in progress below 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/actions/ActionEase.h"
#include "engine/actions/EaseCurves.h"

namespace mv {
namespace {

struct CurveCase {
    const char* name;
    std::function<float(float)> curve;
    std::array<float, 5> expected;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values of the standard curves, worked out independently in double precision.
const CurveCase kCurves[] = {
    {"in rate 2", [](float t) { return ease::in(t, 2); }, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {"out rate 2", [](float t) { return ease::out(t, 2); }, {0, 0.5f, 0.707107f, 0.866025f, 1}},
    {"in-out rate 2", [](float t) { return ease::inOut(t, 2); }, {0, 0.125f, 0.5f, 0.875f, 1}},
    {"in-out rate 3", [](float t) { return ease::inOut(t, 3); }, {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {"sine in", ease::sineIn, {0, 0.076120f, 0.292893f, 0.617317f, 1}},
    {"sine out", ease::sineOut, {0, 0.382683f, 0.707107f, 0.923880f, 1}},
    {"sine in-out", ease::sineInOut, {0, 0.146447f, 0.5f, 0.853553f, 1}},
    {"exponential in", ease::exponentialIn, {0, 0.005524f, 0.03125f, 0.176777f, 1}},
    {"exponential out", ease::exponentialOut, {0, 0.823223f, 0.96875f, 0.994476f, 1}},
    {"exponential in-out", ease::exponentialInOut, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {"back in", ease::backIn, {0, -0.064137f, -0.087698f, 0.182590f, 1}},
    {"back out", ease::backOut, {0, 0.817410f, 1.087697f, 1.064137f, 1}},
    {"back in-out", ease::backInOut, {0, -0.099682f, 0.5f, 1.099682f, 1}},
    {"bounce in", ease::bounceIn, {0, 0.027344f, 0.234375f, 0.527344f, 1}},
    {"bounce out", ease::bounceOut, {0, 0.472656f, 0.765625f, 0.972656f, 1}},
    {"bounce in-out", ease::bounceInOut, {0, 0.117188f, 0.5f, 0.882812f, 1}},
    {"elastic in",
     [](float t) { return ease::elasticIn(t, 0.3f); },
     {0, -0.005524f, -0.015625f, 0.088388f, 1}},
    {"elastic out",
     [](float t) { return ease::elasticOut(t, 0.3f); },
     {0, 0.911612f, 1.015625f, 1.005524f, 1}},
    {"elastic in-out",
     [](float t) { return ease::elasticInOut(t, 0.3f); },
     {0, -0.007813f, 0.5f, 1.007812f, 1}},
    {"elastic out period 0.45",
     [](float t) { return ease::elasticOut(t, 0.45f); },
     {0, 1.166116f, 0.976061f, 1.002762f, 1}},
};

TEST(EaseCurves, MatchTheStandardCurvesAndLandExactlyOnTheEnds) {
    const float samples[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const CurveCase& c : kCurves) {
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(c.curve(samples[i]), c.expected[i], 2e-5f) << c.name << " at t=" << samples[i];
        }
        // Near is not enough at the ends, where a small error would leave a finished action just
        // off its target. A bare formula can miss: 2^(10(t-1)) gives the table's 0.005524 at t =
        // 0.25, but 0.00098 instead of 0 at t = 0.
        EXPECT_EQ(c.curve(0), 0.0f) << c.name;
        EXPECT_EQ(c.curve(1), 1.0f) << c.name;
    }
}

TEST(EaseCurves, EveryKindIsReachableByNameAndReversesInToOut) {
    struct KindCase {
        EaseKind kind;
        // The rate for In, Out and InOut and the period for the elastic kinds; the other rows pass
        // 0.
        float parameter;
        float atQuarter;
        // An in-out kind is its own reverse because its curve is symmetric about the middle: InOut
        // with rate 2 gives 0.125 at 0.25 and 0.875 at 0.75, which add up to 1.
        EaseKind reversed;
    };
    const KindCase kinds[] = {
        {EaseKind::In, 2, 0.0625f, EaseKind::Out},
        {EaseKind::Out, 2, 0.5f, EaseKind::In},
        {EaseKind::InOut, 2, 0.125f, EaseKind::InOut},
        {EaseKind::SineOut, 0, 0.382683f, EaseKind::SineIn},
        {EaseKind::ExponentialIn, 0, 0.005524f, EaseKind::ExponentialOut},
        {EaseKind::BackOut, 0, 0.817410f, EaseKind::BackIn},
        {EaseKind::BounceIn, 0, 0.027344f, EaseKind::BounceOut},
        {EaseKind::ElasticOut, 0.3f, 0.911612f, EaseKind::ElasticIn},
        {EaseKind::ElasticInOut, 0.3f, -0.007813f, EaseKind::ElasticInOut},
    };
    for (const KindCase& k : kinds) {
        EXPECT_NEAR(easeValue(k.kind, 0.25f, k.parameter), k.atQuarter, 2e-5f) << static_cast<int>(k.kind);
        EXPECT_EQ(reversedKind(k.kind), k.reversed) << static_cast<int>(k.kind);
    }
}

TEST(EaseCurves, ProgressBeforeTheStartDoesNotBreakRateCurves) {
    // An outer easing that swings below 0 feeds negative progress to an inner rate curve.
    EXPECT_EQ(ease::in(-0.1f, 2.5f), 0.0f);
    // pow with a negative base and a fractional exponent gives NaN, here -0.1 to the power 1 /
    // 2.5, and a NaN passed on as progress would spread to whatever is animated.
    EXPECT_EQ(ease::out(-0.1f, 2.5f), 0.0f);
    EXPECT_FALSE(std::isnan(ease::inOut(-0.1f, 2.5f)));
}

}  // namespace
}  // namespace mv
