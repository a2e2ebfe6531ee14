/*
 * Answers the time from a replaceable source, or from the system clock while that source is empty.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace mv {
namespace {
std::function<int64_t()>& source() {
    static std::function<int64_t()> s;
    return s;
}
}  // namespace

int64_t wallClockMillis() {
    if (source())
        return source()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t wallClockSeconds() {
    // Division drops the fraction: 1999 ms is second 1.
    return wallClockMillis() / 1000;
}

void setWallClockSource(std::function<int64_t()> millisSource) {
    source() = std::move(millisSource);
}

}  // namespace mv
