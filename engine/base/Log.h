#pragma once

#include <functional>
#include <string_view>

namespace mv {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

// The one log function: printf style, one line per call, to standard error by default.
void log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarn(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Lines below this level are dropped. Default: Debug, or MARLOVEN_LOG_LEVEL (0 to 3) when set.
void setLogLevel(LogLevel level);
LogLevel getLogLevel();

// Replaces where lines go (tests capture them; the Android host forwards them). An empty
// function restores standard error.
using LogSink = std::function<void(LogLevel, std::string_view line)>;
void setLogSink(LogSink sink);

}  // namespace mv
