#pragma once

#include <functional>

namespace mv {

// Which thread runs the frames. Work that touches the scene, the store or the notification centre
// belongs there; hosts that report from threads of their own hand their reports over with run().
// Until a thread claims it, the main thread is the one that loaded the program or library.
class MainThread {
public:
    // Makes the calling thread the main thread (the host's rendering thread calls this at start).
    static void claim();
    static bool isCurrent();
    // On the main thread: runs `work` now, before returning. Elsewhere: hands it to the start of the
    // director's next frame.
    static void run(std::function<void()> work);
};

}  // namespace mv
