#include "host/desktop/DesktopAnalyticsLog.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace mv {

DesktopAnalyticsLog::DesktopAnalyticsLog(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    m_filePath = folder + kFileName;
}

void DesktopAnalyticsLog::count(std::string_view eventName) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(m_filePath).parent_path(), ignored);
    std::ofstream file(m_filePath, std::ios::app);
    // The engine's wall clock, so that a headless run with a fixed clock writes the same names.
    const std::time_t now = static_cast<std::time_t>(wallClockSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    // One event per line: a name with a line break in it must not forge a second one.
    std::string name(eventName);
    for (char& c : name)
        if (c == '\n' || c == '\r')
            c = ' ';
    file << stamp << ' ' << name << '\n';
    file.flush();
    if (!file && !m_failureLogged) {
        m_failureLogged = true;
        logWarn("desktop host: cannot write the analytics log \"%s\"", m_filePath.c_str());
    }
}

}  // namespace mv
