#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/desktop/DesktopHostOptions.h"

namespace marloven {

// What the command line asks of the program. `marloven --help` prints usageText().
struct Options {
    bool headless = false;
    int width = 1136;
    int height = 640;
    std::optional<double> seconds;
    std::optional<long> frames;
    std::string screenshot;
    std::string dataDir;
    std::optional<long> seed;
    bool mute = false;
    std::string script;
    bool help = false;
    // --view-layout FILE [TIMELINE] and --view-skeleton FILE [ANIMATION]: show one layout or one
    // skeleton instead of the game.
    std::string viewLayout;
    std::string viewSkeleton;
    std::string viewAnimation;
    // --monkey N: N seeded random inputs over whatever is on screen (see Monkey.h), each line
    // also written to --monkey-script; a run stuck with nothing to touch for 30 s of game time
    // ends with exit code 4.
    std::optional<long> monkeyInputs;
    std::string monkeyScript;
    // --play-days N: the day player plays N game days by itself (see DayPlayer.h), refusing every
    // order with --play-refusing, saving the first picture of each screen into --play-shots DIR;
    // a run stuck on one screen ends with exit code 4.
    std::optional<int> playDays;
    bool playRefusing = false;
    std::string playShots;
    // Headless runs draw one frame in this many (screenshots always draw).
    long drawEvery = 1;
    // --view-skeleton without a file: every customer and the girl, playing each of their animations.
    bool viewCharacters = false;
    // What the desktop host does in place of a phone's adverts, videos and sharing.
    mv::DesktopHostOptions host;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult parseCommandLine(const std::vector<std::string>& arguments);
std::string usageText();

}  // namespace marloven
