/*
 * Drives the program from launch through the home screen, the hall, its leaving question, the
 * sound switch and the host's adverts, and compares the state lines it prints. A test first checks
 * the exit code of play, which is 0 when the script ran through and 3 in the last test, where a
 * widget to tap is not there. The states are then read by index, in the order of the script's
 * "state" commands. A second play in one test keeps the data folder but replaces the states of the
 * first.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"

namespace {

// The whole game, headless, through the desktop program's scripts. Timings: the loading screen
// shows 2 s, the home screen's start button takes taps after 1 s and starts the scene of play 1 s
// after the tap; dialogs open in 0.2 s and close in 0.3 s.
class GameE2ETest : public ::testing::Test {
protected:
    // An absent key becomes a readable text, so where and at can be compared without a separate
    // check.
    static std::string value(const GameRun::State& state, const std::string& key) {
        const auto found = state.find(key);
        return found == state.end() ? "(missing)" : found->second;
    }
    // The run's state lines, each as "window top menu".
    std::string where(size_t index) const {
        // Names the index in the result, so a failed comparison shows which "state" of the script
        // was never reached.
        if (index >= m_run.states().size())
            return "(no state " + std::to_string(index) + ")";
        const GameRun::State& state = m_run.states()[index];
        // With window=5, top=2 and menu=hall this gives "5 2 hall": a dialog on top while the
        // hall's window stays 5. The home screen reads "-1 1 -".
        return value(state, "window") + " " + value(state, "top") + " " + value(state, "menu");
    }
    std::string at(size_t index, const std::string& key) const {
        return index < m_run.states().size() ? value(m_run.states()[index], key) : "(no state)";
    }

    // Waits 3.2 s for the 3 s until the start button takes taps, and 1.2 s for the hall, which
    // starts 1 s after the tap.
    static constexpr const char* kToTheHall =
        "wait 3.2\n"
        "tap-widget Panel_2\n"
        "wait 1.2\n";

    // GoogleTest builds a new fixture for each test, so saved data passes between two plays of one
    // test but not between tests.
    GameRun m_run;
};

// The first state is taken at 0.5 s, within the 2 s of loading (top 0), and the second at 2.5 s,
// on the home screen (top 1).
TEST_F(GameE2ETest, TheGameOpensOnTheLoadingScreenThenTheHomeScreen) {
    ASSERT_EQ(m_run.play("wait 0.5\nstate\nwait 2.0\nstate\n", {"--no-ads"}), 0) << m_run.errors();
    EXPECT_EQ(where(0), "-1 0 -");
    EXPECT_EQ(where(1), "-1 1 -");
    EXPECT_EQ(at(1, "music"), "1");
    EXPECT_EQ(at(1, "coins"), "0");
    EXPECT_EQ(at(1, "day"), "1") << "the first launch starts on day 1";
    EXPECT_EQ(at(1, "sound"), "1");
}

// The sound buttons are named for the state they show: tapping Btn_SoundOn gives sound 0, tapping
// Btn_SoundOff gives 1 again. The waits before Panel_2 add up to 3.2 s (2.5 + 0.1 + 0.6), past the
// moment it starts taking taps.
TEST_F(GameE2ETest, TheStartButtonLeadsToTheHallWithItsMenuAndMusic) {
    ASSERT_EQ(m_run.play(std::string(
                             "wait 2.5\ntap-widget Btn_SoundOn\nwait 0.1\nstate\ntap-widget Btn_SoundOff\n") +
                             "wait 0.6\n" + "tap-widget Panel_2\nwait 1.2\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(at(0, "sound"), "0");
    EXPECT_EQ(where(1), "5 5 hall");
    EXPECT_EQ(at(1, "music"), "2");
    EXPECT_EQ(at(1, "sound"), "1");
}

// Top goes 2, 2, 5, 1: the question opens, a second back leaves it open, No returns to the hall,
// and a new question answered with Yes ends on the home screen.
TEST_F(GameE2ETest, TheBackKeyAsksInTheHallAndDoesNothingOnADialog) {
    ASSERT_EQ(m_run.play(std::string(kToTheHall) +
                             "back\nwait 0.5\nstate\n"  // the hall asks message 10
                             "back\nwait 0.5\nstate\n"  // a dialog takes the key and does nothing
                             "tap-widget Btn_No\nwait 0.5\nstate\n"
                             "back\nwait 0.5\ntap-widget Btn_Yes\nwait 0.5\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(where(0), "5 2 hall");
    EXPECT_EQ(where(1), "5 2 hall");
    EXPECT_EQ(where(2), "5 5 hall");
    EXPECT_EQ(where(3), "-1 1 -") << "Yes leaves for the home screen";
    EXPECT_EQ(at(3, "music"), "1");
}

TEST_F(GameE2ETest, TheBackKeyOnTheHomeScreenShowsTheHostsExitPrompt) {
    ASSERT_EQ(m_run.play("wait 2.5\nback\nwait 0.2\ntap-widget DesktopHost_Stay\nwait 0.2\nstate\n"
                         "back\nwait 0.2\ntap-widget DesktopHost_Leave\nwait 1\nstate\n"),
              0)
        << m_run.errors();
    // The script has two "state" commands, but the second comes after DesktopHost_Leave and must
    // not run. The count is asserted before where(0) is read.
    ASSERT_EQ(m_run.states().size(), 1u) << "leaving ends the run";
    EXPECT_EQ(where(0), "-1 1 -");
}

// The menu has to be opened first and given 1.1 s before Btn_Home is tapped; the result is the
// same "5 2 hall" as with the back key.
TEST_F(GameE2ETest, TheHomeButtonOfTheHallMenuAsksTheSameQuestion) {
    ASSERT_EQ(m_run.play(std::string(kToTheHall) +
                             "tap-widget Btn_Open\nwait 1.1\ntap-widget Btn_Home\nwait 0.8\nstate\n"
                             "tap-widget Btn_No\nwait 0.5\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(where(0), "5 2 hall");
    EXPECT_EQ(where(1), "5 5 hall");
}

// Runs without --no-ads. The tap on DesktopHost_Close is itself a check: without an interstitial
// there would be no such widget, and play would not return 0.
TEST_F(GameE2ETest, TheLeavingQuestionComesWithAnInterstitialWhenTheHostHasAdverts) {
    ASSERT_EQ(m_run.play(std::string(kToTheHall) +
                         "back\nwait 1.3\n"  // the interstitial shows 1 s after the question
                         "tap-widget DesktopHost_Close\nwait 0.2\n"
                         "tap-widget Btn_No\nwait 0.5\nstate\n"),
              0)
        << m_run.errors();
    EXPECT_EQ(where(0), "5 5 hall");
}

// The restart is a second play on the same data folder. Its first state is printed before any
// sound button is touched, so the 0 there can only come from what the first run saved.
TEST_F(GameE2ETest, SoundSwitchedOffInTheHallStaysOffAfterARestart) {
    ASSERT_EQ(m_run.play(std::string(kToTheHall) +
                             "tap-widget Btn_Open\nwait 1.1\ntap-widget Btn_SoundOn\nwait 0.6\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(at(0, "sound"), "0");
    ASSERT_EQ(
        m_run.play(std::string(kToTheHall) +
                       "state\ntap-widget Btn_Open\nwait 1.1\ntap-widget Btn_SoundOff\nwait 0.6\nstate\n",
                   {"--no-ads"}),
        0)
        << m_run.errors();
    EXPECT_EQ(at(0, "sound"), "0");
    EXPECT_EQ(at(1, "sound"), "1");
    EXPECT_EQ(at(1, "music"), "2") << "the hall's music comes back";
}

// The video lasts 1 s here and is closed after 0.5 s. That the gift appears is proved by the exit
// code, since the script taps Img_VideoReward.
TEST_F(GameE2ETest, ARewardedVideoCanBeDeclinedOrWatchedOnTheDesktopHost) {
    // The navigation's video icon starts a video; closing it pays nothing, watching it to the end
    // reports it; then the video gift shows once the host has a video ready again.
    ASSERT_EQ(
        m_run.play(std::string(kToTheHall) +
                       "tap-widget Img_VideoAd\nwait 0.5\ntap-widget DesktopHost_Close\nwait 0.2\nstate\n"
                       "wait 3\ntap-widget Img_VideoReward\nwait 0.5\nstate\n",
                   {"--video-seconds", "1"}),
        0)
        << m_run.errors();
    EXPECT_EQ(where(0), "5 5 hall");
    EXPECT_EQ(at(1, "coins"), "0");
}

// The script waits 5 s, longer than the 3 s after which the gift is tapped in the test above, so
// the exit code 3 is not a matter of tapping too soon.
TEST_F(GameE2ETest, WithVideosFailingTheVideoGiftNeverShows) {
    EXPECT_EQ(m_run.play(std::string(kToTheHall) +
                             "tap-widget Img_VideoAd\nwait 0.5\ntap-widget DesktopHost_Close\nwait 5\n"
                             "tap-widget Img_VideoReward\n",
                         {"--video-fails", "--no-ads"}),
              3)
        << "no video gift to tap";
}

}  // namespace
