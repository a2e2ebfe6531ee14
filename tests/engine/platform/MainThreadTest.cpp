/*
 * Checks that work handed to the main thread runs at once when already there, and otherwise waits
 * for the director's next step. Which thread counts as main is shared by the whole process, so
 * each test claims it first.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/MainThread.h"

namespace {

using mv::Director;
using mv::MainThread;

TEST(MainThreadTest, WorkOnTheMainThreadRunsBeforeRunReturns) {
    MainThread::claim();
    int runs = 0;
    MainThread::run([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST(MainThreadTest, WorkFromAnotherThreadRunsAtTheNextFrameInOrder) {
    // The process's pool must outlive the director, whose destructor drains it.
    mv::AutoreleasePool::current();
    MainThread::claim();
    std::vector<int> order;
    // Starts as true so that the check for false passes only if the other thread really wrote it.
    bool otherThreadIsMain = true;
    std::thread other([&] {
        otherThreadIsMain = MainThread::isCurrent();
        MainThread::run([&] { order.push_back(1); });
        MainThread::run([&] { order.push_back(2); });
    });
    // After the join both pieces of work are queued, and reading what the thread wrote is free of
    // races.
    other.join();
    EXPECT_FALSE(otherThreadIsMain);
    EXPECT_TRUE(order.empty());
    Director::getInstance().step(1.0f / 60);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Director::getInstance().step(1.0f / 60);
    EXPECT_EQ(order.size(), 2u);
}

TEST(MainThreadTest, ClaimingMovesTheMainThread) {
    MainThread::claim();
    bool claimedThere = false;
    std::thread other([&] {
        MainThread::claim();
        claimedThere = MainThread::isCurrent();
    });
    other.join();
    EXPECT_TRUE(claimedThere);
    EXPECT_FALSE(MainThread::isCurrent());
    // Takes the role back from a thread that has already ended.
    MainThread::claim();
    EXPECT_TRUE(MainThread::isCurrent());
}

}  // namespace
