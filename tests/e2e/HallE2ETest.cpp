/*
 * Plays a day in the hall from the time card to the night and checks how it moves on. The daystate
 * runs from 0 (check-in and cleaning) through 1 (the task is marked) and 2 (the shop is open) to 3
 * (the shop is closed), and the scripts must pass these in order, because each part starts where
 * the one before it ends. Tests that need day 3 write a saved store first; the others begin on day
 * 1 or on what an earlier run saved.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameRun.h"
#include "HallScripts.h"

namespace {

// The game day in the hall, played by the desktop program's own taps, drags and strokes.
// Customers come every 3 s and walk in for about 10 s (the morning's timings: HallScripts.h).
class HallE2ETest : public ::testing::Test {
protected:
    static constexpr const char* kMorning = hall_script::kMorning;
    // On day 3 the task is the counter: the dressing-up screen, back to the hall, the open board.
    static inline const std::string kOpenOnDayThree =
        std::string(hall_script::kToTheWardrobe) + hall_script::kBackToTheOpenShop;
    // The top-most customer tapped and its order refused in the model choice; it is out of the
    // door before the next one is tapped.
    static constexpr const char* kRefuseOne =
        "tap-widget Panel_Role\nwait 1.2\ntap-widget Btn_Exit\nwait 4\n";
    // The free contest from the hall's station: its entrance, the free entry taken, a minute
    // without a tap (no place) and the result dialog's way back to the hall.
    static constexpr const char* kFreeContestWithoutAPlace =
        "tap-widget Panel_JoinGame\nwait 6\ntap-widget Btn_Go\nwait 1\ntap-widget Btn_Yes\nwait 73\n"
        "tap-widget Btn_Continue\n";

    // Call it before the first play, since it writes the store that the program loads at its
    // start. The text is split around the number, so day 3 ends as "value": 3}}} with the entry,
    // the values and the whole object closed.
    void startOnDay(int day) {
        std::ofstream(m_run.folder() / "UserDefault.json")
            << R"({"format": "marloven-store", "version": 1, "values": {
                 "Enum_SaveID_IsShowAd": {"type": "bool", "value": true},
                 "SAVE_ID_BOOL_IS_FIRST_INSTALL": {"type": "bool", "value": true},
                 "SAVE_ID_INT_GAME_DAYS": {"type": "int", "value": )"
            << day << "}}}\n";
    }
    std::string at(size_t index, const std::string& key) const { return m_run.stateValue(index, key); }
    // "window top daystate task customers" of a state line.
    std::string day(size_t index) const {
        // "5 5 2 - 1" thus reads: the hall's window with nothing over it, an open shop, no task
        // marked, one customer.
        return at(index, "window") + " " + at(index, "top") + " " + at(index, "daystate") + " " +
               at(index, "task") + " " + at(index, "customers");
    }

    GameRun m_run;
};

// Repeats kMorning's steps with "state" commands between them, so a change of those timings or
// points in HallScripts.h has to be made here as well. The third state follows the stroke at once
// and still shows daystate 0; the fourth, 1.5 s later, shows 1.
TEST_F(HallE2ETest, AFreshStartPunchesTheCardCleansAndMarksTheDaysTask) {
    ASSERT_EQ(
        m_run.play(
            "wait 3.2\ntap-widget Panel_2\nwait 1.5\nstate\n"
            "drag-widget Img_CheckIn_Page 568 250 0.5\nwait 7.2\nstate\n"
            "stroke 1.5 900 360 860 138 880 118 760 198 690 258 600 138 470 188 420 228 270 278 250 308\n"
            "state\nwait 1.5\nstate\n",
            {"--no-ads"}),
        0)
        << m_run.errors();
    EXPECT_EQ(day(0), "5 5 0 - 0") << "the time card is up";
    EXPECT_EQ(day(1), "5 5 0 - 0") << "the cleaning runs";
    EXPECT_EQ(day(2), "5 5 0 - 0") << "the task comes 1 s after the floor is clean";
    EXPECT_EQ(day(3), "5 5 1 5 0") << "day 1's task: the front desk";
    EXPECT_EQ(at(3, "quota"), "2");
    EXPECT_EQ(at(3, "day"), "1");
}

// The count goes 1, 2, 3 and stops: 17 s after the second customer, at one every 3 s, more would
// have come if the day had more than three. The long wait also lets a customer walk in before the
// tap at (500, 258).
TEST_F(HallE2ETest, ACustomerComesAtTheOpenBoardIsTappedAndRefusedAndWalksOut) {
    startOnDay(3);
    ASSERT_EQ(
        m_run.play(std::string(kMorning) + "state\n" + kOpenOnDayThree + "wait 0.5\nstate\nwait 3\nstate\n" +
                       "wait 17\nstate\ntap 500 258\nwait 1.2\nstate\ntap-widget Btn_Exit\nwait 1.5\nstate\n",
                   {"--no-ads"}),
        0)
        << m_run.errors();
    EXPECT_EQ(day(0), "5 5 1 1 0") << "day 3's task: the counter";
    EXPECT_EQ(day(1), "5 5 2 - 1") << "the first customer comes with the open shop";
    EXPECT_EQ(day(2), "5 5 2 - 2") << "and the next one 3 s later";
    EXPECT_EQ(day(3), "5 5 2 - 3");
    EXPECT_EQ(at(4, "top"), "37") << "the model choice is open";
    EXPECT_NE(at(4, "order").find("wish:"), std::string::npos) << at(4, "order");
    EXPECT_EQ(at(5, "top"), "5");
    EXPECT_EQ(at(5, "order"), "-");
    EXPECT_EQ(at(5, "customers"), "2") << "the refused customer walks out";
    EXPECT_EQ(at(5, "served"), "0") << "a refused order is not sold";
}

TEST_F(HallE2ETest, TheBackKeyAsksToLeaveInEveryDayState) {
    startOnDay(3);
    // Opens the question, prints one state while it is up and answers No, so the day goes on from
    // where it was and the same text can be used in any daystate.
    const std::string ask = "back\nwait 0.5\nstate\ntap-widget Btn_No\nwait 0.5\n";
    ASSERT_EQ(
        m_run.play(
            "wait 3.2\ntap-widget Panel_2\nwait 1.5\n" + ask +
                "drag-widget Img_CheckIn_Page 568 250 0.5\nwait 7.2\n"
                "stroke 1.5 900 360 860 138 880 118 760 198 690 258 600 138 470 188 420 228 270 278 250 "
                "308\nwait 1.5\n" +
                ask + kOpenOnDayThree + "wait 20\n" + ask + kRefuseOne + kRefuseOne + kRefuseOne +
                kFreeContestWithoutAPlace + "wait 1.5\n" + ask + "state\n",
            {"--no-ads"}),
        0)
        << m_run.errors();
    // The script holds ask four times, once in each daystate from 0 to 3, so the index of a state
    // is also its expected daystate. The fifth state is the lone "state" after the last No.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(at(i, "top"), "2") << "the leaving question";
        EXPECT_EQ(at(i, "daystate"), std::to_string(i));
    }
    EXPECT_EQ(at(4, "top"), "5") << "No stays in the hall";
}

// Three refusals empty the hall before the contest station is tapped. The saved day is 3 until the
// contest is over, reads 4 as soon as the shop is closed, and stays 4 through the night into the
// new hall, so it is counted once.
TEST_F(HallE2ETest, TheFreeContestClosesTheShopCountsTheDayAndTheNightLeadsToTheNextDay) {
    startOnDay(3);
    ASSERT_EQ(m_run.play(std::string(kMorning) + kOpenOnDayThree + "wait 20\n" + kRefuseOne + kRefuseOne +
                             kRefuseOne + "state\n" + kFreeContestWithoutAPlace + "wait 1.5\nstate\n" +
                             "wait 1.2\ntap-widget Btn_Close\nwait 2.5\nstate\nwait 7.5\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(day(0), "5 5 2 - 0") << "every customer of the day has left";
    EXPECT_EQ(at(1, "daystate"), "3") << "back from the free contest the shop closes";
    EXPECT_EQ(at(1, "day"), "4") << "the close board counts the day";
    EXPECT_EQ(at(2, "window"), "-1") << "the night";
    EXPECT_EQ(at(2, "top"), "6");
    EXPECT_EQ(at(2, "music"), "0");
    EXPECT_EQ(day(3), "5 5 0 - 0") << "the next day starts at the check-in in a new hall";
    EXPECT_EQ(at(3, "day"), "4");
}

// The first run quits with the shop open and one customer in. The second run finds day 3 in the
// shared folder but starts at daystate 0 with no customers: the day number outlives a restart, the
// progress within the day does not.
TEST_F(HallE2ETest, ARestartMidDayBeginsTheSameDayAgainAtTheCheckIn) {
    startOnDay(3);
    ASSERT_EQ(m_run.play(std::string(kMorning) + kOpenOnDayThree + "wait 2\nstate\nquit\n", {"--no-ads"}), 0)
        << m_run.errors();
    EXPECT_EQ(day(0), "5 5 2 - 1");
    // This play clears the states of the first run, so index 0 below is the check-in after the
    // restart.
    ASSERT_EQ(m_run.play("wait 3.2\ntap-widget Panel_2\nwait 1.5\nstate\n", {"--no-ads"}), 0)
        << m_run.errors();
    EXPECT_EQ(day(0), "5 5 0 - 0");
    EXPECT_EQ(at(0, "day"), "3") << "only the close board counts a day";
}

}  // namespace
