#pragma once

#include <cmath>
#include <limits>

namespace mv {

// The range checks every reader of numbers in files (layouts, skeletons, armatures, property
// lists, tables) makes before a number becomes a float or an int of the engine: a value beyond
// them would turn infinite or wrap, and spoil whatever it reaches.

// True when the value is finite and within a float's range.
inline bool fitsFloat(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

// True when the value lies within an int's range (its fraction aside).
inline bool fitsInt(double value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// True for a whole number within an int's range.
inline bool isWholeInt(double value) {
    return fitsInt(value) && value == std::floor(value);
}

// The nearest float: beyond a float's range, infinity of the value's sign (NaN stays NaN).
inline float saturateToFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax)
        return std::numeric_limits<float>::infinity();
    if (value < -kMax)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The int the value truncates to, held to an int's range (NaN gives `fallback`).
inline int saturateToInt(double value, int fallback) {
    if (std::isnan(value))
        return fallback;
    if (value <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace mv
