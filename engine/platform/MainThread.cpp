#include "engine/platform/MainThread.h"

#include <atomic>
#include <thread>

#include "engine/director/Director.h"

namespace mv {

namespace {

// std::thread::id is trivially copyable, so the atomic needs no lock.
std::atomic<std::thread::id>& mainThreadId() {
    static std::atomic<std::thread::id> id{std::this_thread::get_id()};
    return id;
}

// Pins the default to the loading thread even when the first question comes from elsewhere.
[[maybe_unused]] const bool kPinnedAtLoad = (mainThreadId(), true);

}  // namespace

void MainThread::claim() {
    mainThreadId().store(std::this_thread::get_id());
}

bool MainThread::isCurrent() {
    return mainThreadId().load() == std::this_thread::get_id();
}

void MainThread::run(std::function<void()> work) {
    if (!work)
        return;
    if (isCurrent())
        work();
    else
        Director::getInstance().performOnMainThread(std::move(work));
}

}  // namespace mv
