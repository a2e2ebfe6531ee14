/*
 * Feeds argument lists, without the program's name, to parseCommandLine and checks the
 * ParseResult: options are present when the line is accepted, and otherwise error holds a message.
 * Nothing is run.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace marloven {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    ParseResult r =
        parseCommandLine({"--headless", "--size", "800x480", "--frames", "12", "--screenshot", "a.png",
                          "--data-dir", "/tmp/d", "--seed", "42", "--mute", "--script", "s.txt"});
    // Must be an ASSERT: the next line dereferences options, which is empty after a refusal.
    ASSERT_TRUE(r.options) << r.error;
    const Options& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 42);
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.script, "s.txt");
}

TEST(CommandLine, DefaultsToAWindowOf1136By640) {
    ParseResult r = parseCommandLine({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    EXPECT_EQ(r.options->width, 1136);
    EXPECT_EQ(r.options->height, 640);
}

TEST(CommandLine, TheSkeletonViewerWithoutAFileShowsEveryCharacter) {
    // The file after --view-skeleton may be left out. In the second list the next word is another
    // option, so it must not be taken as the file name.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--view-skeleton"}, {"--view-skeleton", "--headless", "--frames", "3"}}) {
        ParseResult r = parseCommandLine(args);
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_TRUE(r.options->viewCharacters);
        EXPECT_TRUE(r.options->viewSkeleton.empty());
    }
    ParseResult one = parseCommandLine({"--view-skeleton", "skeleton/role/ben.json", "walk"});
    ASSERT_TRUE(one.options) << one.error;
    EXPECT_FALSE(one.options->viewCharacters);
    EXPECT_EQ(one.options->viewSkeleton, "skeleton/role/ben.json");
    EXPECT_EQ(one.options->viewAnimation, "walk");
}

TEST(CommandLine, TheDayPlayerRunsHeadlessOnItsOwn) {
    ParseResult r =
        parseCommandLine({"--headless", "--play-days", "3", "--play-refusing", "--play-shots", "d"});
    // A bare --headless is refused below; here --play-days gives the run its end.
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->playDays, 3);
    EXPECT_TRUE(r.options->playRefusing);
    EXPECT_EQ(r.options->playShots, "d");
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // Besides malformed values this covers combinations: --seconds with --frames, --play-days with
    // --monkey, --play-refusing or --play-shots without --play-days, and --headless with nothing
    // to end the run. "0x10" is a size with a width of 0.
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "800"},
        {"--size", "0x10"},
        {"--size", "axb"},
        {"--seconds", "-1"},
        {"--seconds"},
        {"--frames", "2.5"},
        {"--seed", "x"},
        {"--bogus"},
        {"--seconds", "1", "--frames", "2"},
        {"--headless"},
        {"--script"},
        {"--play-days", "0"},
        {"--play-refusing"},
        {"--play-shots", "x", "--headless", "--seconds", "1"},
        {"--play-days", "2", "--monkey", "5"},
    };
    for (const auto& args : bad) {
        ParseResult r = parseCommandLine(args);
        // Prints the first word of the list, so entries sharing an option, such as the three for
        // --size, look alike in a failure.
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty());
    }
}

}  // namespace
}  // namespace marloven
