/*
 * Reads one command-line switch per call into the host's options; the returned count tells a
 * caller how far to move on. Values are parsed and checked before they are stored, so a refused
 * one leaves the earlier setting in place.
 */
#include "host/desktop/DesktopHostOptions.h"

#include <charconv>
#include <cmath>

namespace mv {

namespace {

// Succeeds only when the whole text is one number that fits the type: "12x" stops at the x and
// fails, as do empty text, a leading space and a leading plus. On failure `out` keeps its value.
template <typename Number>
bool parseNumber(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    Number value{};
    auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (failure != std::errc() || stop != end)
        return false;
    out = value;
    return true;
}

}  // namespace

int DesktopHostOptions::takeArgument(const std::vector<std::string>& arguments, size_t index,
                                     std::string& error) {
    if (index >= arguments.size())
        return 0;
    const std::string& name = arguments[index];
    if (name == "--no-ads") {
        advertsAvailable = false;
        return 1;
    }
    if (name == "--video-fails") {
        videosFail = true;
        return 1;
    }
    if (name == "--native-with-pop") {
        nativeWithPop = true;
        return 1;
    }
    if (name != "--offer-coins" && name != "--video-seconds")
        return 0;
    if (index + 1 >= arguments.size()) {
        error = name + " needs a value";
        return -1;
    }
    const std::string& value = arguments[index + 1];
    if (name == "--offer-coins") {
        if (!parseNumber(value, offerWallCoins)) {
            error = "--offer-coins needs a whole number, not \"" + value + "\"";
            return -1;
        }
        return 2;
    }
    float seconds = 0;
    // from_chars also accepts "inf" and "nan", hence the isfinite test. Parsing into a local keeps
    // videoSeconds unchanged when the number is refused.
    if (!parseNumber(value, seconds) || !std::isfinite(seconds) || seconds <= 0) {
        error = "--video-seconds needs a number of seconds above 0, not \"" + value + "\"";
        return -1;
    }
    videoSeconds = seconds;
    return 2;
}

const char* DesktopHostOptions::usageText() {
    return "  --no-ads             the host has no adverts to show\n"
           "  --video-fails        rewarded videos are never ready and fail to play\n"
           "  --native-with-pop    every native advert comes with an interstitial\n"
           "  --offer-coins N      coins earned by finishing an offer on the offer wall (default 100)\n"
           "  --video-seconds S    how long a rewarded video plays (default 5)\n";
}

}  // namespace mv
