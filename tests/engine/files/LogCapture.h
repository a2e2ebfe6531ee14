#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace mv::test {

// Collects log lines while it lives, and puts standard error back afterwards.
class LogCapture {
public:
    LogCapture() {
        setLogSink([this](LogLevel, std::string_view line) { m_lines.emplace_back(line); });
    }
    ~LogCapture() { setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    // Lines that contain every one of the given pieces.
    int count(std::initializer_list<std::string_view> pieces) const {
        int matches = 0;
        for (const std::string& line : m_lines) {
            bool all = true;
            for (std::string_view piece : pieces)
                all = all && line.find(piece) != std::string::npos;
            matches += all ? 1 : 0;
        }
        return matches;
    }
    void clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
};

}  // namespace mv::test
