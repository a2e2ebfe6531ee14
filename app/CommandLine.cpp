/*
 * Turns the program's arguments into an Options value or one error message, and supplies the help
 * text. The parser walks the arguments once, each branch consuming the values that belong to its
 * option, and stops at the first mistake. Checks that involve several options wait until the walk
 * is over, because options may come in any order. Options of the desktop host are parsed and
 * described by the host's own class, which this code calls from both the parser and the help text.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace marloven {
namespace {
// The whole text has to be a number: "12" passes, while "", "12x", " 12" and "+12" fail, as does a
// value too large for long. Negative numbers pass, so callers check the range. On "12x" the 12 may
// already be in out, so out is to be used only after true.
bool parseLong(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars also accepts "inf" and "nan". The finite test is needed because nan < 0 is false,
    // so a caller's range check alone would let nan through.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Splits at the first lower-case x: "1136x640" gives 1136 and 640, while "1136x640x2" fails
// because "640x2" is not a number. Width and height are written only when both parts pass, so a
// bad size leaves them as they were.
bool parseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    long w = 0, h = 0;
    if (!parseLong(text.substr(0, x), w) || !parseLong(text.substr(x + 1), h))
        return false;
    // Checked while the values are still long, so the casts to int below cannot cut anything off.
    if (w < 1 || h < 1 || w > 16384 || h > 16384)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
}  // namespace

// Written by hand, so an option added to or changed in parseCommandLine has to be changed here as
// well. The host's own options are appended from its class and follow it by themselves.
std::string usageText() {
    return std::string(
               "Usage: marloven [options]\n"
               "\n"
               "  --headless          no window and no sound device; frames are drawn in memory\n"
               "  --size WxH          frame size in pixels (default 1136x640)\n"
               "  --seconds S         run S seconds of game time, then exit\n"
               "  --frames N          run N frames (1/60 s each), then exit\n"
               "  --screenshot PATH   write a PNG of the last frame when the run ends\n"
               "  --data-dir DIR      folder for the saved store and pictures\n"
               "  --seed N            seed of the random generator (with --headless: a fixed clock too,\n"
               "                      so the same run gives the same frames)\n"
               "  --mute              no sound\n"
               "  --script FILE       run the commands of FILE, one a line, against the game clock:\n"
               "                        wait SECONDS\n"
               "                        tap X Y                      (design units, origin bottom left)\n"
               "                        drag X1 Y1 X2 Y2 SECONDS\n"
               "                        stroke SECONDS X1 Y1 X2 Y2 ...  one finger along a polyline\n"
               "                                                     (circles, zigzags, swipes)\n"
               "                        tap-widget NAME              the top-most visible, touch-enabled\n"
               "                                                     widget of that name\n"
               "                        drag-widget NAME X Y SECONDS from that widget's centre to a point\n"
               "                        drag-widget NAME TARGET SECONDS  ... to another widget's centre\n"
               "                        widgets                      prints 'widget NAME X Y W H' for\n"
               "                                                     each visible, touch-enabled widget,\n"
               "                                                     top-most first (centre, size)\n"
               "                        back                         the back key\n"
               "                        screenshot PATH\n"
               "                        state                        prints 'state key=value ...'\n"
               "                        quit\n"
               "                      '#' starts a comment. An unknown command or a bad number stops\n"
               "                      the run before it starts (exit 2); a tap-widget or drag-widget\n"
               "                      that finds no widget prints an error line and makes the exit\n"
               "                      code 3.\n"
               "  --monkey N          give N seeded random inputs (taps on the widgets shown, drags,\n"
               "                      strokes, back keys, waits) after the script, if any; exit code 4\n"
               "                      when nothing could be touched for 30 s of game time\n"
               "  --monkey-script FILE  write the monkey's inputs to FILE as a script that replays\n"
               "                      the run (with the same --seed)\n"
               "  --play-days N       the day player plays N game days by itself, from the home screen\n"
               "                      to the next day's hall, printing a state line before each move;\n"
               "                      exit code 4 when one screen stays the same for 90 s of game time\n"
               "  --play-refusing     ... refusing every order instead of making it\n"
               "  --play-shots DIR    ... saving the first picture of each screen it meets into DIR\n"
               "  --draw-every N      headless: draw one frame in N (faster long runs)\n"
               "  --view-layout FILE [TIMELINE]\n"
               "                      show one layout (such as ui/UI_Home.csb) and loop a timeline;\n"
               "                      Space shows the next one, a tap logs the names under it\n"
               "  --view-skeleton FILE [ANIMATION]\n"
               "                      show one skeleton (such as skeleton/home_door.json) and loop an\n"
               "                      animation; Space shows the next one\n"
               "  --view-skeleton     without a file: every customer and the cake-eating girl side by\n"
               "                      side, each playing all its named animations in turn (3 s each;\n"
               "                      Space moves them all on)\n"
               "  --help              this text\n"
               "\n"
               "Headless runs need --seconds, --frames, --script, --monkey or --play-days. A windowed run "
               "ends when the window\n"
               "is closed, or after --seconds / --frames. The mouse is the finger; Escape or Backspace\n"
               "is the back key.\n"
               "\n"
               "Stand-ins for the phone's adverts, videos and sharing:\n") +
           mv::DesktopHostOptions::usageText();
}

// Success returns the options with an empty message, failure no options and the message to show.
// An option that takes one value may be repeated, and the last value then wins.
ParseResult parseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop does not
        // read it again as an option. Whatever stands there is taken, even with a leading dash,
        // which is what lets "--seed -5" work. At the end of the list it returns false and changes
        // nothing.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size())
                return false;
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            // Only noted; the walk goes on, so a mistake elsewhere on the line is still reported
            // instead of the help.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--mute") {
            options.mute = true;
        } else if (arg == "--size") {
            // The order of these conditions matters here and in the branches below: value() fills
            // the text that the parser then reads, and the range is tested only once the number is
            // known to be good.
            if (!value(text) || !parseSize(text, options.width, options.height))
                return fail("--size needs WIDTHxHEIGHT in pixels, such as 1136x640");
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!value(text) || !parseDouble(text, seconds) || seconds < 0)
                return fail("--seconds needs a number of seconds, 0 or more");
            options.seconds = seconds;
        } else if (arg == "--frames") {
            long frames = 0;
            if (!value(text) || !parseLong(text, frames) || frames < 0)
                return fail("--frames needs a whole number of frames, 0 or more");
            options.frames = frames;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot) || options.screenshot.empty())
                return fail("--screenshot needs a file name");
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir) || options.dataDir.empty())
                return fail("--data-dir needs a folder");
        } else if (arg == "--seed") {
            long seed = 0;
            if (!value(text) || !parseLong(text, seed))
                return fail("--seed needs a whole number");
            options.seed = seed;
        } else if (arg == "--view-skeleton" &&
                   (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0)) {
            options.viewCharacters = true;
        } else if (arg == "--view-layout" || arg == "--view-skeleton") {
            // The two options share this branch and differ only in the field that receives the
            // file. The animation field is common to both, so if both are given with a second
            // word, the later one stays.
            std::string& file = arg == "--view-layout" ? options.viewLayout : options.viewSkeleton;
            if (!value(file) || file.empty())
                return fail(arg + " needs a file, such as ui/UI_Home.csb or skeleton/role/ben.json");
            // The second word is optional and is taken unless it starts with "--". After
            // "--view-layout ui/UI_Home.csb", the word "open" would become the animation, while
            // "--mute" stays for the next round.
            if (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0)
                options.viewAnimation = arguments[++i];
        } else if (int taken = options.host.takeArgument(arguments, i, text); taken != 0) {
            if (taken < 0)
                return fail(text);
            // The loop itself steps over one argument, so only the rest are added: an option with
            // one value reports 2 and i moves by 1 here.
            i += static_cast<size_t>(taken) - 1;
        } else if (arg == "--monkey") {
            long inputs = 0;
            if (!value(text) || !parseLong(text, inputs) || inputs < 0)
                return fail("--monkey needs a whole number of inputs, 0 or more");
            options.monkeyInputs = inputs;
        } else if (arg == "--monkey-script") {
            if (!value(options.monkeyScript) || options.monkeyScript.empty())
                return fail("--monkey-script needs a file name");
        } else if (arg == "--play-days") {
            long days = 0;
            // The upper bound also guarantees that the cast to int below keeps the value.
            if (!value(text) || !parseLong(text, days) || days < 1 || days > 1000)
                return fail("--play-days needs a number of days, 1 to 1000");
            options.playDays = static_cast<int>(days);
        } else if (arg == "--play-refusing") {
            options.playRefusing = true;
        } else if (arg == "--play-shots") {
            if (!value(options.playShots) || options.playShots.empty())
                return fail("--play-shots needs a folder");
        } else if (arg == "--draw-every") {
            // Parsed straight into the options; a refused value does no harm, since a failure
            // returns no options at all.
            if (!value(text) || !parseLong(text, options.drawEvery) || options.drawEvery < 1)
                return fail("--draw-every needs a whole number of frames, 1 or more");
        } else if (arg == "--script") {
            if (!value(options.script) || options.script.empty())
                return fail("--script needs a file name");
        } else {
            // Also reached by a stray word without dashes that no option before it has taken.
            return fail("unknown option '" + arg + "'");
        }
    }
    // From here on the options are checked against each other, which works only once all of them
    // have been read.
    if (options.seconds && options.frames)
        return fail("give --seconds or --frames, not both");
    // A headless run has no window to close, so something else must end it. Help is exempt, so
    // "--headless --help" is accepted.
    if (options.headless && !options.help && !options.seconds && !options.frames && options.script.empty() &&
        !options.monkeyInputs && !options.playDays)
        return fail(
            "--headless needs --seconds, --frames, --script, --monkey or --play-days (it would never end)");
    if ((options.playRefusing || !options.playShots.empty()) && !options.playDays)
        return fail("--play-refusing and --play-shots go with --play-days");
    if (options.playDays && options.monkeyInputs)
        return fail("give --play-days or --monkey, not both");
    return {options, {}};
}

}  // namespace marloven
