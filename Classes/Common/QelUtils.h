#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace qel {

// The value strings of the configuration tables and of the screens' saved widget positions, and
// the clock texts.
//
// A point or size is "{x,y}", a rectangle "{x,y,w,h}": the opening brace must come first, numbers
// may have leading blanks and each comma follows its number directly. Fields read before the first
// mismatch keep their values and the rest stay 0, so "null" (not set) reads as all zeros.
//
// A list is "{a,b,c}": the text between the leading "{" and the first "}" (or the end) is cut at
// every separator, blanks are kept and two separators in a row give an empty piece.
class QelUtils {
public:
    // The longest list text (between the braces) that the tables may hold. A longer one is still
    // read whole, with a warning, so that a long value can never overrun anything.
    static constexpr std::size_t kListTextLimit = 127;

    static std::string pointToString(const mv::Vec2& point);  // "{%f,%f}"
    // A printf-style text, such as a numbered widget name ("Img_Dirty1_%d"); cut at 255 characters.
    static std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // Null gives zeros.
    static mv::Vec2 toPoint(const char* text);
    static mv::Vec2 toPoint(const std::string& text) { return toPoint(text.c_str()); }
    // A size handed back as a point: width in x, height in y.
    static mv::Vec2 toSize(const char* text);
    static mv::Size toCCSize(const char* text);
    static mv::Size toCCSize(const std::string& text) { return toCCSize(text.c_str()); }
    static mv::Rect toRect(const char* text);

    static std::vector<std::string> SplitString(std::string_view text, std::string_view separator);
    // Each piece converted like atoi: leading blanks skipped, trailing text ignored, 0 when no number.
    static std::vector<int> SplitStringToInt(std::string_view text, std::string_view separator);
    // Each piece converted like strtod, narrowed to single precision.
    static std::vector<float> SplitStringToFloat(std::string_view text, std::string_view separator);
    // Whether the list text between the braces keeps to kListTextLimit.
    static bool isListTextWithinLimit(const std::string& text);

    // The local time as 14 digits: year, month, day, hour, minute, second.
    static std::string getcurrTime();

    // Parts of a duration (its fraction dropped) as two-digit texts; "00" for a negative part.
    static std::string toStringForHourTime(float seconds);
    static std::string toStringForMinuteTime(float seconds);
    static std::string toStringForSecondTime(float seconds);
};

}  // namespace qel
