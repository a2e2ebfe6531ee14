#pragma once

#include <cstdint>
#include <functional>

namespace mv {

// Wall clock. Game logic takes its time from dt; the wall clock is for time stamps (a clock text,
// a double-tap window) and can be replaced so headless runs replay exactly.
int64_t wallClockMillis();
int64_t wallClockSeconds();

// Replaces the source of wallClockMillis (an empty function restores the real clock).
void setWallClockSource(std::function<int64_t()> millisSource);

}  // namespace mv
