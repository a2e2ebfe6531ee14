#pragma once

#include <string>
#include <string_view>

namespace mv {

// The desktop's analytics: each counted event is one line, "<local time> <event name>", appended to
// a log file in the game's data folder. A file that cannot be written is logged once and skipped.
class DesktopAnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.log";

    // The file in `folder` (which ends in '/' or not).
    explicit DesktopAnalyticsLog(std::string folder);

    void count(std::string_view eventName);
    const std::string& getFilePath() const { return m_filePath; }

private:
    std::string m_filePath;
    bool m_failureLogged = false;
};

}  // namespace mv
