#pragma once

// The clocks and the median the screen benchmarks read their frames by.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace marloven {

// Wall time on the steady clock, in milliseconds.
inline double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The whole process's CPU time in milliseconds (the GL driver's threads included).
inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The middle value (the upper one of an even count); 0 for none.
inline double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace marloven
