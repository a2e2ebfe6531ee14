#include "Common/QelUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace qel {

namespace {

// The list text: what stands after the leading "{" up to the first "}" (or the end of the text).
// Empty when the text does not open with "{".
std::string listText(const std::string& text) {
    if (text.empty() || text.front() != '{')
        return {};
    std::size_t close = text.find('}', 1);
    return text.substr(1, close == std::string::npos ? std::string::npos : close - 1);
}

std::string twoDigits(int value) {
    if (value < 0)
        return "00";
    std::string digits = std::to_string(value);
    return value <= 9 ? "0" + digits : digits;
}

// The fraction dropped toward zero; values beyond the integer range are held at its ends.
int wholeSeconds(float seconds) {
    if (std::isnan(seconds))
        return 0;
    double whole = std::trunc(static_cast<double>(seconds));
    whole = std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                       static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(whole);
}

}  // namespace

std::string QelUtils::pointToString(const mv::Vec2& point) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "{%f,%f}", static_cast<double>(point.x),
                  static_cast<double>(point.y));
    return buffer;
}

mv::Vec2 QelUtils::toPoint(const char* text) {
    mv::Vec2 point;
    if (text)
        std::sscanf(text, "{%g,%g}", &point.x, &point.y);
    return point;
}

mv::Vec2 QelUtils::toSize(const char* text) {
    return toPoint(text);
}

mv::Size QelUtils::toCCSize(const char* text) {
    mv::Size size;
    if (text)
        std::sscanf(text, "{%g,%g}", &size.width, &size.height);
    return size;
}

mv::Rect QelUtils::toRect(const char* text) {
    mv::Rect rect;
    if (text)
        std::sscanf(text, "{%g,%g,%g,%g}", &rect.origin.x, &rect.origin.y, &rect.size.width,
                    &rect.size.height);
    return rect;
}

std::vector<std::string> QelUtils::SplitString(const std::string& text, const std::string& separator) {
    std::string taken = listText(text);
    if (taken.empty())
        return {};
    if (taken.size() > kListTextLimit) {
        mv::logWarn(
            "QelUtils::SplitString: list text of %zu characters is longer than %zu; read whole: %.40s...",
            taken.size(), kListTextLimit, taken.c_str());
    }
    if (separator.empty())
        return {taken};

    taken += separator;
    std::vector<std::string> pieces;
    std::size_t scan = 0;
    while (scan < taken.size()) {
        std::size_t found = taken.find(separator, scan);
        if (found == std::string::npos)
            break;
        pieces.push_back(taken.substr(scan, found - scan));
        scan = found + separator.size();
    }
    return pieces;
}

std::vector<int> QelUtils::SplitStringToInt(const std::string& text, const std::string& separator) {
    std::vector<int> values;
    for (const std::string& piece : SplitString(text, separator))
        values.push_back(std::atoi(piece.c_str()));
    return values;
}

std::vector<float> QelUtils::SplitStringToFloat(const std::string& text, const std::string& separator) {
    std::vector<float> values;
    for (const std::string& piece : SplitString(text, separator))
        values.push_back(static_cast<float>(std::strtod(piece.c_str(), nullptr)));
    return values;
}

bool QelUtils::isListTextWithinLimit(const std::string& text) {
    return listText(text).size() <= kListTextLimit;
}

std::string QelUtils::getcurrTime() {
    std::time_t now = static_cast<std::time_t>(mv::wallClockSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

std::string QelUtils::toStringForHourTime(float seconds) {
    return twoDigits(wholeSeconds(seconds) / 3600);
}

std::string QelUtils::toStringForMinuteTime(float seconds) {
    return twoDigits(wholeSeconds(seconds) % 3600 / 60);
}

std::string QelUtils::toStringForSecondTime(float seconds) {
    return twoDigits(wholeSeconds(seconds) % 3600 % 60);
}

std::string QelUtils::format(const char* format, ...) {
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return length < 0 ? std::string() : std::string(text);
}

}  // namespace qel
