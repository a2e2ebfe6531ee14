/*
 * Formats a log line and hands it to the sink, or to standard error when there is none. The public
 * functions only gather their arguments; vlog() does the work, dropping lines below the level
 * before any formatting. The level and sink live in one state made on first use, so logging works
 * even during static initialisation.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace mv {
namespace {

LogLevel initialLevel() {
    const char* env = std::getenv("MARLOVEN_LOG_LEVEL");
    // Only a single digit from 0 to 3 counts; "10" or "warn" leaves the default.
    if (env && env[0] >= '0' && env[0] <= '3' && env[1] == '\0') {
        return static_cast<LogLevel>(env[0] - '0');
    }
    return LogLevel::Debug;
}

struct LogState {
    LogLevel level = initialLevel();
    // Lines come from worker threads too (picture decoding): one line at a time, whole.
    std::mutex mutex;
    LogSink sink;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warn:
            return "warn";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

__attribute__((format(printf, 2, 0))) void vlog(LogLevel level, const char* format, va_list args) {
    LogState& s = state();
    if (level < s.level)
        return;
    char stackBuffer[1024];
    va_list copy;
    // Formatting uses up a va_list, and a long line needs a second pass, so the first pass runs on
    // a copy.
    va_copy(copy, args);
    int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, copy);
    va_end(copy);
    std::string line;
    if (needed < 0) {
        line = "(unformattable log line)";
    } else if (static_cast<size_t>(needed) < sizeof stackBuffer) {
        line.assign(stackBuffer, static_cast<size_t>(needed));
    } else {
        // vsnprintf also writes a closing zero: a 2000-character line needs 2001 bytes, and the
        // extra one is cut off afterwards.
        line.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<size_t>(needed));
    }
    // The lock is held while the sink runs, so a sink must not log or call setLogSink itself: the
    // mutex is not recursive.
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(level, line);
    } else {
        std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
    }
}

}  // namespace

void log(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    vlog(level, format, args);
    va_end(args);
}

#define MV_DEFINE_LEVEL_LOG(name, level) \
    void name(const char* format, ...) { \
        va_list args;                    \
        va_start(args, format);          \
        vlog(level, format, args);       \
        va_end(args);                    \
    }
MV_DEFINE_LEVEL_LOG(logDebug, LogLevel::Debug)
MV_DEFINE_LEVEL_LOG(logInfo, LogLevel::Info)
MV_DEFINE_LEVEL_LOG(logWarn, LogLevel::Warn)
MV_DEFINE_LEVEL_LOG(logError, LogLevel::Error)
#undef MV_DEFINE_LEVEL_LOG

void setLogLevel(LogLevel level) {
    state().level = level;
}
LogLevel getLogLevel() {
    return state().level;
}
void setLogSink(LogSink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

}  // namespace mv
