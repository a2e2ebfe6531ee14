#include "Common/QelUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace qel {

namespace {

// The list text: what stands after the leading "{" up to the first "}" (or the end of the text).
// Empty when the text does not open with "{".
std::string_view listText(std::string_view text) {
    if (text.empty() || text.front() != '{')
        return {};
    const std::size_t close = text.find('}', 1);
    return text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
}

// Calls `visit` with every piece of a list text, cut where the separator stands: the pieces the
// text followed by one more separator holds between separators (so a trailing separator leaves an
// empty last piece). The pieces are views into the text: the tables read thousands of lists at
// start, and copying every piece cost more than the parse.
template <typename Visit>
void forEachPiece(std::string_view text, std::string_view separator, Visit&& visit) {
    const std::string_view taken = listText(text);
    if (taken.empty())
        return;
    if (taken.size() > QelUtils::kListTextLimit) {
        mv::logWarn(
            "QelUtils::SplitString: list text of %zu characters is longer than %zu; read whole: %.40s...",
            taken.size(), QelUtils::kListTextLimit, std::string(taken).c_str());
    }
    if (separator.empty()) {
        visit(taken);
        return;
    }
    if (separator.size() == 1) {
        std::size_t scan = 0;
        while (true) {
            const std::size_t found = taken.find(separator.front(), scan);
            if (found == std::string_view::npos) {
                visit(taken.substr(scan));
                return;
            }
            visit(taken.substr(scan, found - scan));
            scan = found + 1;
        }
    }
    // A longer separator may overlap the appended one: cut the joined text as it stands.
    std::string joined(taken);
    joined += separator;
    std::size_t scan = 0;
    while (scan < joined.size()) {
        const std::size_t found = joined.find(separator, scan);
        if (found == std::string::npos)
            break;
        visit(std::string_view(joined).substr(scan, found - scan));
        scan = found + separator.size();
    }
}

// The C library's conversions need the piece on its own, ended by a NUL.
template <typename Convert>
auto convertPiece(std::string_view piece, Convert&& convert) {
    char buffer[32];
    if (piece.size() < sizeof buffer) {
        std::memcpy(buffer, piece.data(), piece.size());
        buffer[piece.size()] = '\0';
        return convert(buffer);
    }
    return convert(std::string(piece).c_str());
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

std::vector<std::string> QelUtils::SplitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    forEachPiece(text, separator, [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

std::vector<int> QelUtils::SplitStringToInt(std::string_view text, std::string_view separator) {
    std::vector<int> values;
    forEachPiece(text, separator, [&values](std::string_view piece) {
        values.push_back(convertPiece(piece, [](const char* digits) { return std::atoi(digits); }));
    });
    return values;
}

std::vector<float> QelUtils::SplitStringToFloat(std::string_view text, std::string_view separator) {
    std::vector<float> values;
    forEachPiece(text, separator, [&values](std::string_view piece) {
        values.push_back(convertPiece(
            piece, [](const char* digits) { return static_cast<float>(std::strtod(digits, nullptr)); }));
    });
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
