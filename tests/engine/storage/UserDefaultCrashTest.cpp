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

// In the child: continue from whatever the store holds, flushing a bigger state each time,
// until killed.
[[noreturn]] void flushForever(const std::string& path) {
    ::alarm(30);  // never outlive a test run that lost track of the child
    UserDefault store(path);
    for (int n = store.getIntegerForKey("SAVE_ID_INT_COIN") + 1;; ++n) {
        writeState(store, n);
        if (!store.flush())
            ::_exit(3);
    }
}

TEST(UserDefaultCrash, AStoreKilledMidFlushHoldsAWholeEarlierOrLaterState) {
    test::TempFolder temp;
    const std::string path = temp / "UserDefault.json";
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> delayMicros(0, 25000);

    int lastSeen = 0;
    int roundsWithProgress = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            flushForever(path);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;

        test::LogCapture log;
        UserDefault store(path);
        EXPECT_EQ(log.count({"unreadable"}), 0) << "round " << round;
        EXPECT_EQ(log.count({"damaged"}), 0) << "round " << round;
        const int n = store.getIntegerForKey("SAVE_ID_INT_COIN");
        ASSERT_GE(n, lastSeen) << "round " << round << ": the store went back in time";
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
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace mv
