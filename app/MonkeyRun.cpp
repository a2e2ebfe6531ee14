#include "app/MonkeyRun.h"

#include <algorithm>

#include "app/AppHooks.h"
#include "app/CommandLine.h"
#include "app/TouchableWidgets.h"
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
    // Only what a finger can reach: the part of each widget on the screen.
    const mv::Size screen = mv::Director::getInstance().getWinSize();
    std::vector<mv::Rect> targets;
    for (const TouchableWidget& widget : touchableWidgets(countsAsTouchTarget)) {
        const mv::Rect& box = widget.bounds;
        const float left = std::max(box.origin.x, 0.0f);
        const float bottom = std::max(box.origin.y, 0.0f);
        const float right = std::min(box.origin.x + box.size.width, screen.width);
        const float top = std::min(box.origin.y + box.size.height, screen.height);
        if (right > left && top > bottom)  // also false for a NaN of a node scaled to nothing
            targets.emplace_back(left, bottom, right - left, top - bottom);
    }
    if (m_monkey.isStuck(!targets.empty(), gameSeconds, kStuckSeconds)) {
        m_stuck = true;
        return std::nullopt;
    }
    std::optional<std::string> line = m_monkey.next(targets, screen);
    if (line && m_script.is_open())
        m_script << *line << std::endl;  // flushed: the run may crash on this very input
    return line;
}

}  // namespace marloven
