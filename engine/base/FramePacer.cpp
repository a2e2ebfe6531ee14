/*
 * Sleeps until a due time that moves on by one interval per call, so time spent in the frame
 * shortens the sleep.
 */
#include "engine/base/FramePacer.h"

#include <thread>

namespace mv {

void FramePacer::wait(double intervalSeconds) {
    m_next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(intervalSeconds));
    const Clock::time_point now = Clock::now();
    if (m_next > now)
        std::this_thread::sleep_until(m_next);
    else if (now - m_next > std::chrono::milliseconds(250))
        m_next = now;
}

}  // namespace mv
