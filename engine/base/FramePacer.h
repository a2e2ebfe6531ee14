#pragma once

#include <chrono>

namespace mv {

// Keeps a loop near its frame interval when nothing else paces it (vsync off, a minimised
// window): wait() sleeps until the next frame is due. A loop that fell more than a quarter second
// behind starts counting again from now instead of running frames back to back to catch up.
class FramePacer {
public:
    void wait(double intervalSeconds);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_next = Clock::now();
};

}  // namespace mv
