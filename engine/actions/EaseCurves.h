/*
 * Pure functions from progress to progress, with no shared state. Where rounding or the formula
 * itself would only come near 0 or 1, the end is returned directly. The in-out forms play an in
 * shape at half size up to t = 0.5 and an out shape after it.
 */
#pragma once

#include <cmath>

// The easing curves: each maps the progress of an action (0..1) to the progress it shows, with
// f(0) = 0 and f(1) = 1 exactly. These are the classic Penner curves; back and elastic swing past the
// ends on purpose.
namespace mv::ease {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kDefaultElasticPeriod = 0.3f;

// Polynomial with a rate (2 is quadratic, 3 cubic...). Progress below 0 is held at 0.
inline float in(float t, float rate) {
    // The guard also keeps pow from a negative base, which gives NaN with a fractional rate.
    return t <= 0 ? 0.0f : std::pow(t, rate);
}
inline float out(float t, float rate) {
    // Uses the inverse power, not a mirrored in: rate 2 at t = 0.25 gives 0.5.
    return t <= 0 ? 0.0f : std::pow(t, 1.0f / rate);
}
inline float inOut(float t, float rate) {
    float twice = t * 2.0f;
    if (twice < 1.0f)
        return 0.5f * in(twice, rate);
    // Mirrors the first half: rate 2 at t = 0.75 gives 1 - 0.5 * 0.5^2 = 0.875.
    return 1.0f - 0.5f * in(2.0f - twice, rate);
}

inline float sineIn(float t) {
    return t == 1.0f ? 1.0f : 1.0f - std::cos(t * kPi / 2.0f);
}
inline float sineOut(float t) {
    return t == 1.0f ? 1.0f : std::sin(t * kPi / 2.0f);
}
inline float sineInOut(float t) {
    return t == 1.0f ? 1.0f : -0.5f * (std::cos(kPi * t) - 1.0f);
}

inline float exponentialIn(float t) {
    // The formula alone would start at 2^-10, about 0.001, instead of 0.
    return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
inline float exponentialOut(float t) {
    return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}
inline float exponentialInOut(float t) {
    if (t == 0.0f || t == 1.0f)
        return t;
    if (t < 0.5f)
        return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
    return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
}

inline float backIn(float t) {
    if (t == 1.0f)
        return 1.0f;
    const float s = kBackOvershoot;
    // Negative for small t: t = 0.5 gives about -0.088.
    return t * t * ((s + 1.0f) * t - s);
}
inline float backOut(float t) {
    if (t == 0.0f)
        return 0.0f;
    const float s = kBackOvershoot;
    float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
inline float backInOut(float t) {
    if (t == 0.0f || t == 1.0f)
        return t;
    // The larger s deepens the swing to about 0.2, which the factor 0.5 below brings back to
    // backIn's 0.1.
    const float s = kBackOvershoot * 1.525f;
    float twice = t * 2.0f;
    if (twice < 1.0f)
        return 0.5f * (twice * twice * ((s + 1.0f) * twice - s));
    float u = twice - 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

inline float bounceOut(float t) {
    if (t == 1.0f)
        return 1.0f;
    // k is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75.
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f)
        return k * t * t;
    if (t < 2.0f / 2.75f) {
        // Recentres t on the arc's lowest point: t = 0.5 gives 0.015625 + 0.75 = 0.765625.
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
inline float bounceIn(float t) {
    return 1.0f - bounceOut(1.0f - t);
}
inline float bounceInOut(float t) {
    if (t < 0.5f)
        return 0.5f * bounceIn(t * 2.0f);
    return 0.5f * bounceOut(t * 2.0f - 1.0f) + 0.5f;
}

// Springs with a period (a fraction of the action's length); smaller periods wobble faster.
inline float elasticIn(float t, float period) {
    if (t == 0.0f || t == 1.0f)
        return t;
    // Direct callers may pass 0, which would divide by zero below.
    if (period <= 0.0f)
        period = kDefaultElasticPeriod;
    // A quarter period of shift puts the sine at -1 when u = 0, so the curve arrives at 1.
    float s = period / 4.0f;
    float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kPi * 2.0f / period);
}
inline float elasticOut(float t, float period) {
    if (t == 0.0f || t == 1.0f)
        return t;
    if (period <= 0.0f)
        period = kDefaultElasticPeriod;
    float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kPi * 2.0f / period) + 1.0f;
}
inline float elasticInOut(float t, float period) {
    if (t == 0.0f || t == 1.0f)
        return t;
    if (period <= 0.0f)
        period = kDefaultElasticPeriod;
    float s = period / 4.0f;
    // u runs from -1 to 1, and both branches meet at 0.5 where u = 0.
    float u = t * 2.0f - 1.0f;
    if (u < 0.0f)
        return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kPi * 2.0f / period);
    return std::pow(2.0f, -10.0f * u) * std::sin((u - s) * kPi * 2.0f / period) * 0.5f + 1.0f;
}

}  // namespace mv::ease
