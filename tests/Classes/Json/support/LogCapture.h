#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

// Collects the log lines written while it lives (warnings and errors only, unless told otherwise).
class LogCapture {
public:
    explicit LogCapture(mv::LogLevel lowest = mv::LogLevel::Warn) {
        mv::setLogSink([this, lowest](mv::LogLevel level, std::string_view line) {
            if (level >= lowest)
                m_lines.emplace_back(line);
        });
    }
    ~LogCapture() { mv::setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
};
