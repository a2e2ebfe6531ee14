#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/files/LogCapture.h"
#include "engine/files/TempFolder.h"
#include "engine/storage/UserDefault.h"

namespace mv {
namespace {

// The state a flush number n writes: every value derives from n, so a reader can tell a whole
// state from a mix of two.
std::string textFor(int n) {
    std::string text;
    for (int i = 0; text.size() < static_cast<size_t>(n) * 40; ++i)
        text += "round " + std::to_string(n) + " piece " + std::to_string(i) + "; ";
    return text;
}

void writeState(UserDefault& store, int n) {
    store.setIntegerForKey("SAVE_ID_INT_COIN", n);
    store.setStringForKey("text", textFor(n));
    store.setFloatForKey("half", static_cast<float>(n) / 2);
    store.setBoolForKey("odd", n % 2 == 1);
    for (int key = 0; key < n % 50; ++key)
        store.setIntegerForKey("extra" + std::to_string(key), n);
}

// In the child: continue from whatever the store holds, flushing a bigger state each time and
// reporting every flush that returned, until killed.
[[noreturn]] void flushForever(const std::string& path, int reportFd) {
    ::alarm(30);  // never outlive a test run that lost track of the child
    UserDefault store(path);
    for (int n = store.getIntegerForKey("SAVE_ID_INT_COIN") + 1;; ++n) {
        writeState(store, n);
        if (!store.flush())
            ::_exit(3);
        if (::write(reportFd, &n, sizeof n) != sizeof n)
            ::_exit(4);
    }
}

// The last number the child reported, or `fallback` when it reported none.
int lastReported(int readFd, int fallback) {
    int last = fallback;
    int n = 0;
    while (::read(readFd, &n, sizeof n) == sizeof n)
        last = n;
    return last;
}

TEST(UserDefaultCrash, AStoreKilledMidFlushHoldsAWholeEarlierOrLaterState) {
    test::TempFolder temp;
    const std::string path = temp / "UserDefault.json";
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> delayMicros(0, 25000);

    int lastSeen = 0;
    int roundsWithProgress = 0;
    int killsMidWrite = 0;
    for (int round = 0; round < 40; ++round) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            flushForever(path, report[1]);
        }
        ::close(report[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        const int flushed = lastReported(report[0], lastSeen);
        ::close(report[0]);
        killsMidWrite += std::filesystem::exists(path + ".tmp") ? 1 : 0;

        test::LogCapture log;
        UserDefault store(path);
        EXPECT_EQ(log.count({"unreadable"}), 0) << "round " << round;
        EXPECT_EQ(log.count({"damaged"}), 0) << "round " << round;
        // Every flush that returned is kept; the one cut short is there whole or not at all.
        const int n = store.getIntegerForKey("SAVE_ID_INT_COIN");
        ASSERT_TRUE(n == flushed || n == flushed + 1)
            << "round " << round << ": holds " << n << ", the last finished flush wrote " << flushed;
        if (n == 0) {
            EXPECT_FALSE(store.hasKey("text"));
            continue;
        }
        EXPECT_EQ(store.getStringForKey("text"), textFor(n)) << "round " << round;
        EXPECT_EQ(store.getFloatForKey("half"), static_cast<float>(n) / 2) << "round " << round;
        EXPECT_EQ(store.getBoolForKey("odd"), n % 2 == 1) << "round " << round;
        for (int key = 0; key < n % 50; ++key)
            EXPECT_EQ(store.getIntegerForKey("extra" + std::to_string(key)), n) << "round " << round;
        roundsWithProgress += n > lastSeen ? 1 : 0;
        lastSeen = n;
    }
    EXPECT_GT(roundsWithProgress, 5) << "the kills should land among the flushes";
    EXPECT_GT(killsMidWrite, 0) << "some kills should land while a new file was being written";
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace mv
