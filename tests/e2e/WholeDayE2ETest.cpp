#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "app/DayPlaySteps.h"

namespace {

namespace play = marloven::dayplay;

// Whole game days from a fresh store, played by the script runner alone: each screen's gestures
// are the day player's (app/DayPlaySteps.h), strung together here for day 1 as its tables lay it
// out (the front desk as its task, two customers, the first with the ring donut and strawberry).
//
// Still to come: the orders go through the whole making chain (the icing, decorating, packing,
// the till and the star grade) and their coins are checked against the price rules once those
// screens are in the game; until then each customer's order is refused in the model choice.
class WholeDayE2ETest : public ::testing::Test {
protected:
    // From a fresh launch to the hall's time card.
    static std::string launch() { return "wait 3.2\n" + play::startFromHome(); }
    // The morning of day 1: the card, the floor, the front desk washed, the open board closed.
    static std::string morningOfDayOne() {
        return play::checkIn() + play::cleaning() + play::tapStation(5) + play::washDesk() +
               play::closeWelldone() + play::closeBoard();
    }
    // Both customers of day 1 come and wait; each order is refused and the customer walks out.
    static std::string customersOfDayOne() {
        const std::string refuseOne =
            "tap-widget Panel_Role\nwait 1.2\n" + play::refuseOrder() + "wait 2.5\n";
        return "wait 18\n" + refuseOne + refuseOne;
    }
    // The free contest from its station: the entrance, the free entry, a hundred taps for first
    // place, the medals, the prize dialog's way to the shelf (Btn_Continue), and back to the hall.
    static std::string freeContest() {
        return "wait 2.5\n" + play::enterFreeContest() + play::startContest() +
               "tap-widget Btn_Yes\nwait 10\n" + play::tapContest({480, 320}) + "wait 3\nstate\n" +
               "tap-widget Btn_Next\nwait 2\nstate\n" + "tap-widget Btn_Continue\nwait 4.5\nstate\n" +
               "back\nwait 3\n";
    }

    std::string at(size_t index, const std::string& key) const {
        if (index >= m_run.states().size())
            return "(no state " + std::to_string(index) + ")";
        const auto found = m_run.states()[index].find(key);
        return found == m_run.states()[index].end() ? "(missing)" : found->second;
    }
    // "window top daystate task day" of a state line.
    std::string where(size_t index) const {
        return at(index, "window") + " " + at(index, "top") + " " + at(index, "daystate") + " " +
               at(index, "task") + " " + at(index, "day");
    }
    bool printed(const std::string& start) const {
        for (const std::string& line : m_run.lines())
            if (line.rfind(start, 0) == 0)
                return true;
        return false;
    }

    GameRun m_run;
};

TEST_F(WholeDayE2ETest, DayOneRunsFromTheTimeCardThroughTheContestAndTheNightToDayTwosTask) {
    const std::string script = launch() + "state\n" + play::checkIn() + play::cleaning() + "state\n" +
                               play::tapStation(5) + "state\n" + play::washDesk() + play::closeWelldone() +
                               "state\n" + play::closeBoard() + "state\n" + customersOfDayOne() + "state\n" +
                               freeContest() + "state\n" + play::closeBoard() + "state\nwait 8\nstate\n" +
                               play::checkIn() + play::cleaning() + "state\n";
    EXPECT_EQ(m_run.play(script, {"--no-ads"}), 0) << m_run.errors();
    EXPECT_EQ(where(0), "5 5 0 - 1") << "a fresh store starts on day 1 at the time card";
    EXPECT_EQ(at(0, "quota"), "2");
    EXPECT_EQ(where(1), "5 5 1 5 1") << "clean, the front desk is the day's task";
    EXPECT_EQ(where(2), "52 52 1 5 1") << "the desk screen";
    EXPECT_EQ(where(3), "5 5 2 - 1") << "washed, back in the hall with the open board";
    EXPECT_EQ(at(3, "music"), "2");
    EXPECT_EQ(where(4), "5 5 2 - 1") << "the shop is open";
    EXPECT_EQ(at(5, "customers"), "0") << "both customers have left";
    EXPECT_EQ(at(5, "order"), "-");
    EXPECT_EQ(where(6), "43 43 2 - 1") << "first place after a hundred taps: the medals";
    EXPECT_EQ(at(6, "rank"), "1") << at(6, "taps") << " taps";
    EXPECT_EQ(at(7, "top"), "42") << "the prize dialog";
    EXPECT_EQ(at(8, "window"), "44") << "the prize on the shelf";
    EXPECT_EQ(where(9), "5 5 3 - 2") << "back in the hall the shop closes and the day is counted";
    EXPECT_EQ(at(10, "top"), "6") << "the night";
    EXPECT_EQ(at(10, "music"), "0");
    EXPECT_EQ(where(11), "5 5 0 - 2") << "day 2 begins at the time card in a new hall";
    EXPECT_EQ(at(11, "quota"), "3");
    EXPECT_EQ(where(12), "5 5 1 2 2") << "day 2's own task: the fruit";
    EXPECT_EQ(at(5, "coins"), "0") << "refused orders pay nothing";
    EXPECT_EQ(at(12, "coins"), at(7, "coins")) << "the prize's coins, if it was coins, are kept";
    EXPECT_EQ(at(12, "stars"), "0");
}

// A restart at five points of the day: the day begins again at the time card with the saved day
// and coins; only the close board counts a day. (GameRun's launches share one process, as the
// restarts of the other end-to-end runs do; nothing checked here depends on the order in
// progress, which a real restart loses.)
TEST_F(WholeDayE2ETest, ARestartAtFivePointsOfTheDayResumesAtTheTimeCardOfTheSavedDay) {
    const std::string checkpoint = "state\nquit\n";
    const std::string toTask = launch() + play::checkIn() + play::cleaning();
    const std::string toOpen = toTask + play::tapStation(5) + play::washDesk() + play::closeWelldone() +
                               play::closeBoard() + "wait 18\n";
    const std::string toOrder = toOpen + "tap-widget Panel_Role\nwait 1.2\n" + play::chooseModel(1);
    const std::string toContest = toOpen + "tap-widget Panel_Role\nwait 1.2\n" + play::refuseOrder() +
                                  "wait 2.5\ntap-widget Panel_Role\nwait 1.2\n" + play::refuseOrder() +
                                  "wait 4\n";
    const std::string toClose =
        toContest + play::enterFreeContest() + play::startContest() + "tap-widget Btn_Yes\nwait 10\n" +
        play::tapContest({480, 320}) +
        "wait 3\ntap-widget Btn_Next\nwait 2\ntap-widget Btn_Continue\nwait 4.5\nback\nwait 3\n";
    struct Point {
        const char* what;
        std::string script;
        std::string expected;  // "window top daystate task day" at the checkpoint
    };
    const Point points[] = {
        {"on the time card", launch(), "5 5 0 - 1"},
        {"with the day's task pending", toTask, "5 5 1 5 1"},
        {"in an order's first step", toOrder, "7 7 2 - 1"},
        {"after the last customer, the contest offered", toContest, "5 5 2 - 1"},
        {"on the close board, the day counted", toClose, "5 5 3 - 2"},
    };
    for (const Point& point : points) {
        SCOPED_TRACE(point.what);
        ASSERT_EQ(m_run.play(point.script + checkpoint, {"--no-ads"}), 0) << m_run.errors();
        EXPECT_EQ(where(0), point.expected);
        const std::string day = at(0, "day");
        const std::string coins = at(0, "coins");
        ASSERT_EQ(m_run.play(launch() + "state\n", {"--no-ads"}), 0) << m_run.errors();
        EXPECT_EQ(where(0), "5 5 0 - " + day) << "the time card of the saved day";
        EXPECT_EQ(at(0, "order"), "-");
        EXPECT_EQ(at(0, "coins"), coins) << "the coins are saved as they change";
    }
}

// The day player (marloven --play-days) picks each move from the state line and the widgets
// shown, as the ten-day benchmark runs it: two days from the home screen to the third day's hall.
TEST_F(WholeDayE2ETest, TheDayPlayerPlaysTwoDaysToTheThirdDaysHall) {
    ASSERT_EQ(m_run.play("", {"--no-ads", "--play-days", "2", "--play-refusing"}), 0) << m_run.errors();
    EXPECT_TRUE(printed("play: day 1 at ")) << m_run.errors();
    EXPECT_TRUE(printed("play: day 2 at "));
    EXPECT_TRUE(printed("play: day 3 at "));
    ASSERT_FALSE(m_run.states().empty());
    EXPECT_EQ(m_run.states().back().at("day"), "3");
    EXPECT_EQ(m_run.states().back().at("daystate"), "0") << "the third day's check-in";
}

}  // namespace
