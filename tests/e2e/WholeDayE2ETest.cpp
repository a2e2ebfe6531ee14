#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "GameRun.h"
#include "app/DayPlaySteps.h"

namespace {

namespace play = marloven::dayplay;

// Whole game days from a fresh store, played by the script runner alone: each screen's gestures
// are the day player's (app/DayPlaySteps.h), strung together here for day 1 as its tables lay it
// out (the front desk as its task, two customers wishing the ring donut in strawberry and the star
// cookie in lemon).
//
// The cake-eating screen, which nothing in the day switches to, is not played here.
class WholeDayE2ETest : public ::testing::Test {
protected:
    // From a fresh launch to the hall's time card.
    static std::string launch() { return "wait 3.2\n" + play::startFromHome(); }
    // The dough of an order: the customer of the station module tapped, the model taken in the
    // model choice, then fetching, pouring,
    // stirring, rolling and cutting, and two great bakes in the oven.
    static std::string dough(int module, int model) {
        return play::tapCustomer(module) + play::chooseModel(model) + play::fetchIngredients() +
               play::next() + play::pourIngredients() + play::next() + play::stirDough() + play::next() +
               play::rollAndCut() + play::next() + play::bakeOnce() + play::bakeOnce() +
               "tap-widget Btn_Next\nwait 3.5\n";
    }
    // The rest of an order from the icing choice: the locked icing made and poured, decorating,
    // packing, the till, and the star grade in the hall. A state line at the well-done popup and
    // one after the grade.
    static std::string finish(int colour) {
        return play::makeIcing(colour) + play::next() + play::decorate() + play::pack() + play::payAtTill() +
               play::handReceipt({420, 225}) + "state\n" + play::closeWelldone() + play::closeGrade() +
               "state\n";
    }
    // The free contest from its station: the entrance, the free entry, a hundred taps for first
    // place, the medals, the prize dialog's way to the shelf (Btn_Continue), and back to the hall.
    static std::string freeContest() {
        return "wait 2.5\n" + play::enterFreeContest() + play::startContest() +
               "tap-widget Btn_Yes\nwait 10\n" + play::tapContest({480, 320}) + "wait 3\nstate\n" +
               "tap-widget Btn_Next\nwait 2\nstate\n" + "tap-widget Btn_Continue\nwait 4.5\nstate\n" +
               "back\nwait 3\n";
    }

    // The till's price rule: each of the model and the colour scores 3 above the wish, 2 as wished
    // and 1 below; a score of 6 pays twice the model's output, 5 one and a half times, 4 the output
    // and less 0.8 times, credited in whole coins.
    static int price(const std::string& order) {
        int wishedModel = 0, wishedColour = 0, model = 0, colour = 0;
        for (const char* key : {"wish:", "model:", "icing:"}) {
            const size_t at = order.find(key);
            if (at == std::string::npos)
                return -1;
            const char* value = order.c_str() + at + std::strlen(key);
            if (key[0] == 'w')
                std::sscanf(value, "%d.%d", &wishedModel, &wishedColour);
            else
                (key[0] == 'm' ? model : colour) = std::atoi(value);
        }
        const auto s = [](int made, int wished) { return made > wished ? 3 : made == wished ? 2 : 1; };
        const int score = s(model, wishedModel) + s(colour, wishedColour);
        static const int kOutput[] = {0, 10, 12, 15, 18, 20, 24};
        const double output = model >= 1 && model <= 6 ? kOutput[model] : 0;
        const double paid = score == 6   ? output * 2
                            : score == 5 ? output * 1.5
                            : score == 4 ? output
                                         : output * 0.8;
        return static_cast<int>(paid);
    }
    static std::string stars(const std::string& order) {
        int wishedModel = 0, wishedColour = 0, model = 0, colour = 0;
        std::sscanf(order.c_str() + order.find("wish:") + 5, "%d.%d", &wishedModel, &wishedColour);
        model = std::atoi(order.c_str() + order.find("model:") + 6);
        colour = std::atoi(order.c_str() + order.find("icing:") + 6);
        const auto s = [](int made, int wished) { return made > wished ? 3 : made == wished ? 2 : 1; };
        const int score = s(model, wishedModel) + s(colour, wishedColour);
        return score >= 4 ? "3" : score == 3 ? "2" : "1";
    }

    std::string at(size_t index, const std::string& key) const { return m_run.stateValue(index, key); }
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

TEST_F(WholeDayE2ETest, DayOneRunsFromTheTimeCardThroughBothOrdersTheContestAndTheNightToDayTwosTask) {
    const std::string script =
        launch() + "state\n" + play::checkIn() + play::cleaning() + "state\n" + play::tapStation(5) +
        "state\n" + play::washDesk() + play::closeWelldone() + "state\n" + play::closeBoard() + "state\n" +
        "wait 18\n" +
        // The first order through the oven; the second steps back from the icing to the fryer.
        dough(1, 1) + "state\n" + finish(1) + dough(2, 2) + play::stepBackToFryer() + "state\n" +
        play::fry() + play::next() + "state\n" + finish(3) + "state\n" + freeContest() + "state\n" +
        play::closeBoard() + "state\nwait 8\nstate\n" + play::checkIn() + play::cleaning() + "state\n";
    EXPECT_EQ(m_run.play(script, {"--no-ads"}), 0) << m_run.errors();
    EXPECT_EQ(where(0), "5 5 0 - 1") << "a fresh store starts on day 1 at the time card";
    EXPECT_EQ(at(0, "quota"), "2");
    EXPECT_EQ(at(0, "coins"), "0");
    EXPECT_EQ(where(1), "5 5 1 5 1") << "clean, the front desk is the day's task";
    EXPECT_EQ(where(2), "52 52 1 5 1") << "the desk screen";
    EXPECT_EQ(where(3), "5 5 2 - 1") << "washed, back in the hall with the open board";
    EXPECT_EQ(at(3, "music"), "2");
    EXPECT_EQ(where(4), "5 5 2 - 1") << "the shop is open";

    // The first order: baked in the oven, its icing made, decorated, packed, paid and graded.
    EXPECT_EQ(at(5, "window"), "13") << "out of the oven, at the icing";
    EXPECT_EQ(at(5, "music"), "3");
    EXPECT_EQ(at(6, "top"), "39") << "the well-done popup after the receipt";
    const std::string first = at(6, "order");
    EXPECT_NE(first.find("wish:1.1,model:1,icing:1"), std::string::npos) << first;
    EXPECT_EQ(at(6, "coins"), std::to_string(price(first))) << "paid at the till: " << first;
    EXPECT_EQ(where(7), "5 5 2 - 1") << "graded in the hall";
    EXPECT_EQ(at(7, "stars"), stars(first));
    EXPECT_EQ(at(7, "served"), "1");
    EXPECT_EQ(at(7, "order"), "-") << "the order ends with the grade";
    EXPECT_EQ(at(7, "coins"), at(6, "coins")) << "the grade pays nothing more";

    // The second order: the step back from the icing leads to the fryer, and on.
    EXPECT_EQ(at(8, "window"), "12") << "the fryer";
    EXPECT_EQ(at(9, "window"), "13") << "fried, at the icing again";
    EXPECT_EQ(at(10, "top"), "39");
    const std::string second = at(10, "order");
    EXPECT_NE(second.find("wish:2.3,model:2,icing:3"), std::string::npos) << second;
    EXPECT_EQ(std::atoi(at(10, "coins").c_str()), std::atoi(at(7, "coins").c_str()) + price(second))
        << second;
    EXPECT_EQ(at(11, "stars"), stars(second));
    EXPECT_EQ(at(11, "served"), "2");
    EXPECT_EQ(at(12, "customers"), "0") << "both customers have left";

    EXPECT_EQ(where(13), "43 43 2 - 1") << "first place after a hundred taps: the medals";
    EXPECT_EQ(at(13, "rank"), "1") << at(13, "taps") << " taps";
    EXPECT_EQ(at(14, "top"), "42") << "the prize dialog";
    EXPECT_EQ(at(15, "window"), "44") << "the prize on the shelf";
    EXPECT_EQ(where(16), "5 5 3 - 2") << "back in the hall the shop closes and the day is counted";
    EXPECT_EQ(at(17, "top"), "6") << "the night";
    EXPECT_EQ(at(17, "music"), "0");
    EXPECT_EQ(where(18), "5 5 0 - 2") << "day 2 begins at the time card in a new hall";
    EXPECT_EQ(at(18, "quota"), "3");
    EXPECT_EQ(where(19), "5 5 1 2 2") << "day 2's own task: the fruit";
    EXPECT_EQ(at(19, "coins"), at(14, "coins"))
        << "the orders' and the prize's coins are kept over the night";
    EXPECT_GE(std::atoi(at(14, "coins").c_str()), std::atoi(at(11, "coins").c_str()));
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
// shown, as the ten-day benchmark runs it: two days from the home screen to the third day's hall,
// every order made through the whole chain.
TEST_F(WholeDayE2ETest, TheDayPlayerPlaysTwoDaysToTheThirdDaysHall) {
    ASSERT_EQ(m_run.play("", {"--no-ads", "--play-days", "2"}), 0) << m_run.errors();
    EXPECT_TRUE(printed("play: day 1 at ")) << m_run.errors();
    EXPECT_TRUE(printed("play: day 2 at "));
    EXPECT_TRUE(printed("play: day 3 at "));
    ASSERT_FALSE(m_run.states().empty());
    EXPECT_EQ(m_run.states().back().at("day"), "3");
    EXPECT_EQ(m_run.states().back().at("daystate"), "0") << "the third day's check-in";
}

// The pictures the screens page is made from: the day player saves the first picture of each move
// on each screen (named "w<window>_t<top form>_<move>.png"), and every screen and popup of the
// day's road has one, the making of a locked icing's too.
TEST_F(WholeDayE2ETest, TheDayPlayerTakesAPictureOfEveryScreenOfTheDay) {
    const std::filesystem::path shots = m_run.folder() / "shots";
    std::filesystem::create_directories(shots);
    ASSERT_EQ(m_run.play("", {"--no-ads", "--play-days", "1", "--play-shots", shots.string()}), 0)
        << m_run.errors();
    EXPECT_TRUE(printed("play: day 2 at ")) << m_run.errors();
    EXPECT_EQ(m_run.errors().find("screenshot"), std::string::npos) << m_run.errors();
    std::vector<int> pictured;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        if (const std::string name = entry.path().filename().string(); name.find("_t") != std::string::npos)
            pictured.push_back(std::atoi(name.c_str() + name.find("_t") + 2));
    for (int top : {5,  52, 39, 37, 7,  8,  10, 11, 50, 12, 13, 2,  14, 9,
                    15, 16, 17, 18, 19, 20, 21, 22, 47, 40, 41, 43, 44, 6})
        EXPECT_NE(std::find(pictured.begin(), pictured.end(), top), pictured.end()) << "top form " << top;
}

}  // namespace
