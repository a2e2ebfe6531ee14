#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "app/Monkey.h"

namespace marloven {

struct Options;

// The program's side of a monkey run: asks the monkey for each next input with what the screen
// shows, writes every line to the replay script before it runs (so a crash leaves the script that
// leads to it) and watches for a game left with nothing to touch.
class MonkeyRun {
public:
    static constexpr double kStuckSeconds = 30;

    MonkeyRun(long inputs, std::uint64_t seed);

    // Starts the replay script at `path`; false when it cannot be written.
    bool record(const std::string& path, const Options& options);
    // The next input, or nothing when all were given or the game is stuck.
    std::optional<std::string> next(double gameSeconds);
    bool isStuck() const { return m_stuck; }
    long given() const { return m_monkey.given(); }

private:
    Monkey m_monkey;
    std::ofstream m_script;
    bool m_stuck = false;
};

}  // namespace marloven
