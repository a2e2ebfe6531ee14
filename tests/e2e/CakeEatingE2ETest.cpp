#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"

namespace {

// The cake-eating screen, which no tap of the game leads to, opened with the script's open-window
// from the hall of a fresh start and played to each of its outcomes by the program's own taps; Next
// then leads to the till. The 1136 x 640 frame of GameRun centres the cake at x 568.
class CakeEatingE2ETest : public ::testing::Test {
protected:
    static constexpr const char* kToTheScreen =
        "wait 3.2\n"
        "tap-widget Panel_2\n"
        "wait 1.5\n"
        "open-window 23\n"
        "wait 3.6\n"
        "state\n";
    static constexpr const char* kNext = "tap-widget Btn_Next\nwait 4.3\nstate\n";

    // Bites over the whole cake, a grid of taps 50 units apart.
    static std::string biteAllOver() {
        std::string taps;
        for (int x = 418; x <= 718; x += 50)
            for (int y = 230; y <= 530; y += 50)
                taps += "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
        return taps;
    }
    // Taps at the five flames, round after round, for about `seconds`.
    static std::string tapTheFlames(int seconds) {
        std::string taps;
        for (int round = 0; round < seconds * 6; ++round)
            for (int x = 448; x <= 688; x += 60)
                taps += "tap " + std::to_string(x) + " 445\n";
        return taps;
    }
    std::string at(size_t index, const std::string& key) const { return m_run.stateValue(index, key); }

    GameRun m_run;
};

TEST_F(CakeEatingE2ETest, TheCakeEatenInTimeIsASuccessAndNextGoesToTheTill) {
    ASSERT_EQ(m_run.play(std::string(kToTheScreen) + "tap-widget Btn_Eat\nwait 0.2\nstate\n" + biteAllOver() +
                             "state\nwait 1.0\n" + kNext,
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(at(0, "window"), "23");
    EXPECT_EQ(at(0, "step"), "choose");
    EXPECT_EQ(at(1, "step"), "eat");
    EXPECT_EQ(at(1, "time"), "10") << "the clock starts after the count-in";
    EXPECT_EQ(at(2, "step"), "won");
    EXPECT_EQ(at(3, "window"), "22") << "on to the till";
}

TEST_F(CakeEatingE2ETest, ACakeLeftWhenTheTimeIsUpIsAFailureAndNextStillGoesOn) {
    ASSERT_EQ(m_run.play(std::string(kToTheScreen) +
                             "tap-widget Btn_Eat\nwait 5.0\nstate\nwait 7.0\nstate\n" + kNext,
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(at(1, "step"), "eat");
    EXPECT_EQ(at(2, "step"), "lost");
    EXPECT_EQ(at(2, "time"), "0");
    EXPECT_EQ(at(3, "window"), "22");
}

TEST_F(CakeEatingE2ETest, TenFlamesBlownWin) {
    ASSERT_EQ(m_run.play(std::string(kToTheScreen) + "tap-widget Btn_Play\nwait 0.2\nstate\n" +
                             tapTheFlames(30) + "state\n" + kNext,
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(at(1, "step"), "blow");
    EXPECT_EQ(at(1, "taps"), "0");
    EXPECT_EQ(at(2, "step"), "won");
    EXPECT_EQ(at(2, "taps"), "10");
    EXPECT_EQ(at(3, "window"), "22");
}

TEST_F(CakeEatingE2ETest, CandlesLeftBurningLose) {
    ASSERT_EQ(
        m_run.play(std::string(kToTheScreen) + "tap-widget Btn_Play\nwait 70\nstate\n" + kNext, {"--no-ads"}),
        0)
        << m_run.errors();
    EXPECT_EQ(at(1, "step"), "lost");
    EXPECT_EQ(at(1, "taps"), "0");
    EXPECT_EQ(at(2, "window"), "22");
}

}  // namespace
