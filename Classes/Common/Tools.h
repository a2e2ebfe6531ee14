#pragma once

#include <cstdint>
#include <functional>

namespace mv {
class Node;
class SkeletonAnimation;
}  // namespace mv

// A few static helpers beside GTools: seeding the random generator from the clock, random draws by
// the same rule, and a millisecond clock.
class Tools {
public:
    // Seeds the process's generator with the low 32 bits of getCurrentTimeMS().
    static void initSrand();
    // One of the n integers a .. a + n - 1; a count of 0 or less gives a.
    static int random(int a, int n);
    // Milliseconds since the epoch, from the wall clock (which headless runs can replace).
    static int64_t getCurrentTimeMS();
    // Kept as a hook for skeleton touches; it does nothing.
    static void touchSpineFunc(mv::SkeletonAnimation* skeleton, mv::Node* sender,
                               const std::function<void()>& callback);
};
