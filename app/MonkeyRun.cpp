#include "app/MonkeyRun.h"

#include "app/AppHooks.h"
#include "app/CommandLine.h"
#include "engine/director/Director.h"

namespace marloven {

MonkeyRun::MonkeyRun(long inputs, std::uint64_t seed) : m_monkey(inputs, seed) {}

bool MonkeyRun::record(const std::string& path, const Options& options) {
    m_script.open(path, std::ios::trunc);
    if (!m_script)
        return false;
    m_script << "# The inputs of a monkey run; replay them with\n"
             << "#   marloven --headless --seed " << options.seed.value_or(0) << " --script " << path << "\n";
    return m_script.flush().good();
}

std::optional<std::string> MonkeyRun::next(double gameSeconds) {
    const std::vector<mv::Rect> targets = shownTouchTargets(countsAsTouchTarget);
    if (m_monkey.isStuck(!targets.empty(), gameSeconds, kStuckSeconds)) {
        m_stuck = true;
        return std::nullopt;
    }
    std::optional<std::string> line = m_monkey.next(targets, mv::Director::getInstance().getWinSize());
    if (line && m_script.is_open())
        m_script << *line << std::endl;  // flushed: the run may crash on this very input
    return line;
}

}  // namespace marloven
