#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameRun.h"

namespace {

// The mini-games from the hall's navigation overlay, played headless by the script runner on the
// run's fixed seed. The loading screen shows 3 s; find the cat counts down 2.4 s, shows each wave
// 2 s before its swaps and answers a tap 2 s later; fishing and hit the mouse last 120 s.
class MiniGamesE2ETest : public ::testing::Test {
protected:
    static constexpr const char* kToTheList =
        "wait 3.2\n"
        "tap-widget Panel_2\n"
        "wait 1.2\n"
        "tap-widget Img_MiniGame\n"
        "wait 0.5\n"
        "state\n"
        "wait 3\n"
        "state\n";

    static std::string value(const GameRun::State& state, const std::string& key) {
        const auto found = state.find(key);
        return found == state.end() ? "(missing)" : found->second;
    }
    std::string at(size_t index, const std::string& key) const {
        return index < m_run.states().size() ? value(m_run.states()[index], key) : "(no state)";
    }
    const GameRun::State& last() const { return m_run.states().back(); }

    // The game's start from the list: its preview, then the start button.
    static std::string start(int item) {
        return "tap-widget Item_" + std::to_string(item) +
               "\nwait 0.5\nstate\ntap-widget Button_Start\nwait 0.3\n";
    }
    static std::string tapAt(float x, float y) {
        char line[64];
        std::snprintf(line, sizeof line, "tap %.1f %.1f\n", static_cast<double>(x), static_cast<double>(y));
        return line;
    }

    GameRun m_run;
};

// Where the boxes of a wave stand on a 1136 × 640 screen: the box layer is scaled around the middle.
struct Slot {
    float x, y;
};
Slot boxSlot(int boxes, int slot) {
    const float w = 1136, h = 640;
    static const float two[][2] = {{0.25f, 0.4f}, {0.75f, 0.4f}};
    static const float three[][2] = {{0.25f, 0.2f}, {0.75f, 0.2f}, {0.5f, 0.6f}};
    static const float four[][2] = {{0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.6f}, {0.8f, 0.6f}};
    const float(*table)[2] = boxes == 2 ? two : boxes == 3 ? three : four;
    const float scale = boxes == 2 ? 0.9f : boxes == 3 ? 0.8f : 0.7f;
    return {w / 2 + scale * (table[slot][0] * w - w / 2), h / 2 + scale * (table[slot][1] * h - h / 2)};
}

// The first ten waves: boxes, swaps and seconds a swap.
struct Wave {
    int boxes, swaps;
    float seconds;
};
constexpr Wave kWaves[] = {{2, 1, 0.75f}, {2, 2, 0.75f}, {2, 3, 0.75f}, {2, 3, 0.75f}, {2, 4, 0.75f},
                           {3, 4, 0.5f},  {3, 4, 0.5f},  {3, 5, 0.5f},  {3, 5, 0.5f},  {3, 5, 0.5f}};

// Taps the given slot of each wave once its swaps are over, with a state line after each answer.
std::string findCatTaps(const std::vector<int>& slots) {
    std::string script = "wait 2.4\n";
    for (size_t i = 0; i < slots.size(); ++i) {
        const Wave& wave = kWaves[i];
        char wait[32];
        std::snprintf(wait, sizeof wait, "wait %.2f\n",
                      static_cast<double>(2 + wave.swaps * wave.seconds + 0.25f));
        const Slot at = boxSlot(wave.boxes, slots[i]);
        char tap[64];
        std::snprintf(tap, sizeof tap, "tap %.1f %.1f\n", static_cast<double>(at.x),
                      static_cast<double>(at.y));
        script += std::string(wait) + tap + "wait 2.1\nstate\n";
    }
    return script;
}

TEST_F(MiniGamesE2ETest, TheOverlaysButtonOpensTheListWhosePreviewsAndBackKeysLeadBackToTheHall) {
    ASSERT_EQ(m_run.play(std::string(kToTheList) +
                             "tap-widget Item_1\nwait 0.5\nstate\nback\nwait 0.5\nstate\nwait 3\n"
                             "tap-widget Item_2\nwait 0.5\nstate\nback\nwait 3.5\n"
                             "tap-widget Item_3\nwait 0.5\nstate\nback\nwait 3.5\nstate\n"
                             "back\nwait 0.5\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(at(0, "mini"), "loading");
    EXPECT_EQ(at(0, "window"), "-1") << "the mini-games' scene is pushed over the scene of play";
    EXPECT_EQ(at(1, "mini"), "list");
    EXPECT_EQ(at(2, "mini"), "preview");
    EXPECT_EQ(at(2, "target"), "40");
    EXPECT_EQ(at(3, "mini"), "loading") << "the preview's back key goes through the loading screen";
    EXPECT_EQ(at(4, "target"), "20");
    EXPECT_EQ(at(5, "target"), "35");
    EXPECT_EQ(at(6, "mini"), "list");
    EXPECT_EQ(at(7, "mini"), "-") << "the list's back key leaves the mini-games";
    EXPECT_EQ(at(7, "window"), "5");
    EXPECT_EQ(at(7, "coins"), "0");
}

TEST_F(MiniGamesE2ETest, FindingTheCatTenTimesReachesTheTargetAndQuittingPaysTheRewardOnce) {
    // The cat's slot after each wave's swaps, on the run's seed.
    const std::vector<int> slots = {0, 1, 0, 1, 0, 0, 2, 2, 2, 2};
    ASSERT_EQ(m_run.play(std::string(kToTheList) + start(2) + findCatTaps(slots) +
                             "tap-widget Button_Pause\nwait 1\nstate\n"
                             "tap-widget Button_Quit\nwait 0.5\nstate\nwait 1\n"
                             "tap 568 320\nwait 0.5\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    const size_t waves = slots.size();
    for (size_t i = 0; i + 1 < waves; ++i)
        EXPECT_LT(std::stoi(at(3 + i, "score")), std::stoi(at(4 + i, "score")))
            << "wave " << i + 2 << " paid its stars";
    EXPECT_EQ(at(3 + waves - 1, "score"), "21");
    EXPECT_EQ(at(3 + waves, "sound"), "0") << "the pause panel mutes the game";
    EXPECT_EQ(at(3 + waves + 1, "mini"), "-") << "a quit at the target leaves the mini-games at once";
    EXPECT_EQ(at(3 + waves + 1, "coins"), "50");
    EXPECT_EQ(at(3 + waves + 1, "sound"), "1");
    EXPECT_EQ(last().at("coins"), "50") << "paid once";
}

TEST_F(MiniGamesE2ETest, AWrongBoxEndsFindTheCatAndQuittingBelowTheTargetGoesBackToTheList) {
    // Slot 0 wave after wave: the first time the cat is elsewhere the game ends.
    ASSERT_EQ(m_run.play(std::string(kToTheList) + start(2) + findCatTaps({0, 0, 0, 0, 0}) +
                             "tap-widget Button_Quit\nwait 0.5\nstate\nwait 3\nstate\n"
                             "tap-widget Button_Close\nwait 0.5\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    const size_t end = m_run.states().size();
    EXPECT_LT(std::stoi(at(end - 4, "score")), 20);
    EXPECT_EQ(at(end - 3, "mini"), "loading") << "below the target the quit goes back to the list";
    EXPECT_EQ(at(end - 2, "mini"), "list");
    EXPECT_EQ(at(end - 1, "mini"), "-");
    EXPECT_EQ(at(end - 1, "coins"), "0") << "nothing is paid";
}

TEST_F(MiniGamesE2ETest, ThePausePanelMutesAndItsCloseButtonBringsTheSoundBack) {
    ASSERT_EQ(
        m_run.play(std::string(kToTheList) + start(1) +
                       "wait 3\nstate\nback\nwait 1\nstate\nback\nwait 0.5\nstate\n"
                       "tap-widget Button_Pause\nwait 1\nstate\ntap-widget Button_Close\nwait 0.5\nstate\n",
                   {"--no-ads"}),
        0)
        << m_run.errors();
    EXPECT_EQ(at(3, "mini"), "0");
    EXPECT_EQ(at(3, "sound"), "1");
    EXPECT_EQ(at(4, "sound"), "0") << "the back key opens the pause panel";
    EXPECT_EQ(at(5, "sound"), "1") << "and a second one resumes";
    EXPECT_EQ(at(6, "sound"), "0");
    EXPECT_EQ(at(7, "sound"), "1");
    EXPECT_EQ(at(6, "time"), at(7, "time")) << "the clock stood still behind the panel";
}

// The four lanes' middles tapped in turn, for at least that many seconds: a tap and its wait take
// three frames, so each lane is struck five times a second.
std::string laneTaps(float seconds) {
    std::string script;
    const int lanes[] = {155, 265, 375, 485};
    for (int i = 0; i < static_cast<int>(seconds * 20); ++i)
        script += "tap 300 " + std::to_string(lanes[i % 4]) + "\nwait 0.03\n";
    return script;
}

TEST_F(MiniGamesE2ETest, HitTheMouseWonByLaneTapsPaysTheRewardAndAnIdleGameIsLost) {
    ASSERT_EQ(m_run.play(std::string(kToTheList) + start(1) + "wait 2.4\n" + laneTaps(122) +
                             "wait 2\nstate\n" + "tap-widget Button_Quit\nwait 0.5\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_GE(std::stoi(at(3, "score")), 40);
    EXPECT_EQ(at(3, "time"), "0");
    EXPECT_EQ(at(4, "mini"), "-");
    EXPECT_EQ(at(4, "coins"), "50");

    // The game-over panel's back key quits.
    ASSERT_EQ(m_run.play(std::string(kToTheList) + start(1) + "wait 124\nstate\n" +
                             "back\nwait 0.5\nstate\nwait 3\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_LT(std::stoi(at(3, "score")), 40);
    EXPECT_EQ(at(4, "mini"), "loading");
    EXPECT_EQ(at(5, "mini"), "list");
    EXPECT_EQ(at(5, "coins"), "50") << "the first run's reward, kept";
}

// A tap about four times a second: the hook goes out whenever it hangs ready.
std::string throws(float seconds) {
    std::string script;
    for (int i = 0; i < static_cast<int>(seconds * 4); ++i)
        script += "tap 200 300\nwait 0.25\n";
    return script;
}

TEST_F(MiniGamesE2ETest, FishingWonByThrowsPaysTheRewardAndAnIdleGameIsLost) {
    ASSERT_EQ(m_run.play(std::string(kToTheList) + start(3) + throws(121) + "wait 2\nstate\n" +
                             "tap-widget Button_Quit\nwait 0.5\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_GE(std::stoi(at(3, "score")), 35);
    EXPECT_EQ(at(4, "mini"), "-");
    EXPECT_EQ(at(4, "coins"), "50");

    ASSERT_EQ(
        m_run.play(std::string(kToTheList) + start(3) + "wait 122\nstate\n" +
                       "tap-widget Button_Retry\nwait 0.5\nstate\nback\nwait 1\ntap-widget Button_Quit\n"
                       "wait 3.5\nstate\n",
                   {"--no-ads"}),
        0)
        << m_run.errors();
    EXPECT_EQ(at(3, "score"), "0");
    EXPECT_EQ(at(4, "time"), "120") << "retry starts the game afresh";
    EXPECT_EQ(at(5, "mini"), "list");
    EXPECT_EQ(at(5, "coins"), "50");
}

}  // namespace
