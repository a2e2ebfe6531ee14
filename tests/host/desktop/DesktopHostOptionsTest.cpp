/*
 * Runs a table of command lines through takeArgument, each on fresh options, and compares the
 * returned count, the error text and the settings that result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/desktop/DesktopHostOptions.h"

namespace {

using mv::DesktopHostOptions;

struct Case {
    std::vector<std::string> arguments;
    // How many arguments were taken: 1 for a bare switch, 2 for a switch with its value, 0 for one
    // that is not the host's, -1 for a missing or unusable value.
    int used;
    bool advertsAvailable;
    bool videosFail;
    int coins;
    float videoSeconds;
};

TEST(DesktopHostOptionsTest, TakesItsOwnSwitchesAndLeavesTheRest) {
    // A refused value must leave the defaults of 100 coins and 5 seconds: "12x" is not read as 12.
    // Coins may be negative, but 0 seconds is refused.
    const Case cases[] = {
        {{"--no-ads"}, 1, false, false, 100, 5},
        {{"--video-fails"}, 1, true, true, 100, 5},
        {{"--offer-coins", "250"}, 2, true, false, 250, 5},
        {{"--offer-coins", "-40"}, 2, true, false, -40, 5},
        {{"--video-seconds", "1.5"}, 2, true, false, 100, 1.5f},
        {{"--native-with-pop"}, 1, true, false, 100, 5},
        {{"--headless"}, 0, true, false, 100, 5},
        {{"--offer-coins"}, -1, true, false, 100, 5},
        {{"--offer-coins", "lots"}, -1, true, false, 100, 5},
        {{"--offer-coins", "12x"}, -1, true, false, 100, 5},
        {{"--video-seconds", "0"}, -1, true, false, 100, 5},
        {{"--video-seconds", "nan"}, -1, true, false, 100, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front() + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
        DesktopHostOptions options;
        std::string error;
        EXPECT_EQ(options.takeArgument(c.arguments, 0, error), c.used);
        // An error text comes with -1 and not with 0, so an unknown switch is no error here.
        EXPECT_EQ(error.empty(), c.used >= 0);
        EXPECT_EQ(options.advertsAvailable, c.advertsAvailable);
        EXPECT_EQ(options.videosFail, c.videosFail);
        EXPECT_EQ(options.offerWallCoins, c.coins);
        EXPECT_FLOAT_EQ(options.videoSeconds, c.videoSeconds);
    }
}

}  // namespace
