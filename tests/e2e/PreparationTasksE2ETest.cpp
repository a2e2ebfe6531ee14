#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"

namespace {

// The three preparation tasks, each reached from its station in the hall on a day whose record
// asks for it and played to its end by the script runner alone. The window is 1136 × 640 design
// units, so the layouts' places below are those of that size.
class PreparationTasksE2ETest : public ::testing::Test {
protected:
    struct Widget {
        std::string name;
        float x = 0, y = 0;
    };

    // A saved store that starts on `day`, as a child who played the days before would have it.
    void startOnDay(int day) {
        std::ofstream(m_run.folder() / "UserDefault.json")
            << "{\"format\": \"marloven-store\", \"version\": 1, \"values\": {"
               "\"Enum_SaveID_IsShowAd\": {\"type\": \"bool\", \"value\": true},"
               "\"SAVE_ID_BOOL_IS_FIRST_INSTALL\": {\"type\": \"bool\", \"value\": true},"
               "\"SAVE_ID_INT_GAME_DAYS\": {\"type\": \"int\", \"value\": "
            << day << "}}}";
    }

    // From the home screen through the check-in card and the cleaning to the day's task.
    static std::string morning() {
        return "wait 3.2\n"
               "tap-widget Panel_2\n"
               "wait 5\n"
               "drag-widget Img_CheckIn_Page 568 250 0.5\n"
               "wait 8\n"
               // One sweep of the tool over the whole floor wipes every piece of dirt.
               "stroke 4 900 360 1100 330 80 330 80 270 1100 270 1100 210 80 210 80 150 1100 150 1100 100 80 "
               "100\n"
               "wait 3\n"
               "state\n";
    }

    // Closes the well-done popup of a finished task and looks at the hall again.
    static std::string backToTheHall() {
        return "wait 4.5\n"
               "tap-widget Btn_Close\n"
               "wait 3\n"
               "state\n";
    }

    // Without adverts, so no interstitial covers the corner the script taps.
    int play(const std::string& script) { return m_run.play(script, {"--no-ads"}); }

    std::string last(const std::string& key) const {
        if (m_run.states().empty())
            return "(no state)";
        const auto& state = m_run.states().back();
        const auto found = state.find(key);
        return found == state.end() ? "(missing)" : found->second;
    }
    std::string at(size_t index, const std::string& key) const {
        if (index >= m_run.states().size())
            return "(no state)";
        const auto found = m_run.states()[index].find(key);
        return found == m_run.states()[index].end() ? "(missing)" : found->second;
    }

    // The widgets the last run listed.
    std::vector<Widget> widgets() const {
        std::vector<Widget> found;
        for (const std::string& line : m_run.lines()) {
            std::istringstream words(line);
            std::string word;
            Widget widget;
            if (words >> word && word == "widget" && words >> widget.name >> widget.x >> widget.y)
                found.push_back(widget);
        }
        return found;
    }

    static std::string point(float x, float y) {
        std::ostringstream text;
        text << x << " " << y;
        return text.str();
    }

    GameRun m_run;
};

TEST_F(PreparationTasksE2ETest, TheDeskOfDayOneIsWashedAndTheShopOpens) {
    startOnDay(1);
    const std::string script =
        morning() +
        "tap-widget Panel_Desk1\n"
        "wait 4\n"
        "state\n"
        // A piece dropped beside the bin goes back onto the desk.
        "drag-widget Img_Dirty2_1 300 500 0.5\n"
        "wait 1.5\n"
        "state\n"
        "drag-widget Img_Dirty2_1 880 160 0.6\n"
        "wait 1.5\n"
        "drag-widget Img_Dirty2_2 880 160 0.6\n"
        "wait 1.5\n"
        "drag-widget Img_Dirty2_3 880 160 0.6\n"
        "wait 2.5\n"
        "state\n"
        "stroke 9 1036 300 330 300 830 300 330 300 830 300 330 300 830 300 330 300 830 300\n"
        "wait 0.5\n"
        "stroke 1 1036 300 560 300 600 300\n" +
        backToTheHall() + "wait 2\nstate\n";
    ASSERT_EQ(play(script), 0) << m_run.errors();
    ASSERT_GE(m_run.states().size(), 6u);
    EXPECT_EQ(at(0, "daystate"), "1");
    EXPECT_EQ(at(0, "task"), "5");
    EXPECT_EQ(at(1, "window"), "52");
    EXPECT_EQ(at(1, "step"), "0/3");
    EXPECT_EQ(at(2, "step"), "0/3") << "the piece dropped beside the bin";
    EXPECT_EQ(at(3, "step"), "3/3") << "all rubbish in the bin, the stains still there";
    EXPECT_EQ(at(4, "window"), "5");
    EXPECT_EQ(at(4, "task"), "-") << "the desk is done";
    EXPECT_EQ(last("daystate"), "2") << "the shop opened";
}

TEST_F(PreparationTasksE2ETest, TheFruitOfDayTwoIsCleanedAndTheShopOpens) {
    startOnDay(2);
    // A first visit finds which fruit of each heap is spoiled; the same seed spoils the same ones.
    ASSERT_EQ(play(morning() + "tap-widget Panel_Fruit\nwait 4\nstate\nwidgets\n"), 0) << m_run.errors();
    ASSERT_FALSE(m_run.states().empty());
    EXPECT_EQ(at(0, "task"), "2");
    EXPECT_EQ(last("window"), "51");
    EXPECT_EQ(last("step"), "0/0");

    // Heap i sits in column (i - 1) % 6 and row (i - 1) / 6 of the shelf, which is centred; slot i
    // is spread over the window width as the screen spreads it.
    const float width = 1136, slot = 68;
    const float gap = (width - 12 * slot) / 13;
    std::map<int, Widget> spoiled;
    for (const Widget& widget : widgets()) {
        if (widget.name.rfind("Img_Fruit", 0) != 0)
            continue;
        const int column = static_cast<int>(std::lround((widget.x - (width / 2 - 470) - 78) / 157));
        const int row = widget.y > 370 ? 0 : 1;
        spoiled[row * 6 + column + 1] = widget;
    }
    ASSERT_EQ(spoiled.size(), 12u) << "one spoiled fruit in each heap";

    std::string script = morning() + "tap-widget Panel_Fruit\nwait 4\n";
    for (const auto& [heap, fruit] : spoiled) {
        const float slotX = heap * gap + (heap - 0.5f) * slot;
        script += "drag " + point(fruit.x, fruit.y) + " " + point(slotX, 62) + " 0.6\nwait 1\n";
    }
    script += "state\nwait 3\n";
    for (const auto& [heap, fruit] : spoiled) {
        const float slotX = heap * gap + (heap - 0.5f) * slot;
        script += "drag " + point(slotX, 62) + " " + point(fruit.x, fruit.y) + " 0.6\nwait 1\n";
    }
    script += "state\n" + backToTheHall() + "wait 2\nstate\n";
    ASSERT_EQ(play(script), 0) << m_run.errors();
    ASSERT_GE(m_run.states().size(), 5u);
    EXPECT_EQ(at(1, "step"), "12/0") << "every spoiled fruit in its slot";
    EXPECT_EQ(at(2, "step"), "12/12") << "every fresh fruit back in its heap";
    EXPECT_EQ(at(3, "window"), "5");
    EXPECT_EQ(at(3, "task"), "-");
    EXPECT_EQ(last("daystate"), "2");
}

// The toy corner's cabinet stands at the right edge: two columns, three shelves, one pair of
// kinds a shelf (1 and 2 are sewn, 3 and 4 cleaned, 5 and 6 get their pieces back).
int toyOnShelf(float x, float y) {
    const int column = x < 816 ? 0 : 1;
    const int row = y > 367 ? 0 : (y > 237 ? 1 : 2);
    return row * 2 + column + 1;
}

// Where piece N of the puzzle box (toy 5) or the robot (toy 6) goes back, with the toy in the
// middle of the window at twice its size.
std::string piecePlace(int toy, int piece) {
    static const float puzzle[4][2] = {{50, 80}, {80, 64}, {110, 80}, {130, 56}};
    static const float robot[4][2] = {{74, 110}, {106, 110}, {74, 80}, {106, 80}};
    const float(*spots)[2] = toy == 5 ? puzzle : robot;
    std::ostringstream text;
    text << 568 + (spots[piece - 1][0] - 90) * 2 << " " << 320 + (spots[piece - 1][1] - 100) * 2;
    return text.str();
}

TEST_F(PreparationTasksE2ETest, TheToysOfDayFourAreMendedAndTheShopOpens) {
    startOnDay(4);
    const std::string toCorner = morning() + "tap-widget Panel_RewardShow\nwait 4\nwait 2\nstate\nwidgets\n";
    ASSERT_EQ(play(toCorner), 0) << m_run.errors();
    EXPECT_EQ(at(0, "task"), "7") << "the toy corner is this day's task";
    ASSERT_EQ(last("window"), "46");
    std::map<int, Widget> broken;
    for (const Widget& widget : widgets())
        if (widget.name.rfind("Item_", 0) == 0)
            broken[toyOnShelf(widget.x, widget.y)] = widget;
    ASSERT_EQ(broken.size(), 3u) << "three broken toys take taps";
    ASSERT_EQ(broken.begin()->first <= 2, true);
    const auto chipsToy = std::prev(broken.end());
    ASSERT_GE(chipsToy->first, 5);

    // The pieces' toy first, so both runs draw the same missing pieces.
    const std::string openChips = "tap " + point(chipsToy->second.x, chipsToy->second.y) + "\nwait 2.5\n";
    ASSERT_EQ(play(toCorner + openChips + "widgets\n"), 0) << m_run.errors();
    std::vector<Widget> pieces;
    for (const Widget& widget : widgets())
        if (widget.name.rfind("Img_Repair_Chip", 0) == 0)
            pieces.push_back(widget);
    ASSERT_EQ(pieces.size(), 3u) << "three pieces wait on the tray";

    std::string script = toCorner + openChips;
    for (const Widget& piece : pieces) {
        const int number = std::stoi(piece.name.substr(std::string("Img_Repair_Chip").size()));
        script += "drag " + point(piece.x, piece.y) + " " + piecePlace(chipsToy->first, number) +
                  " 0.6\nwait 1.2\n";
    }
    script += "wait 1.5\nstate\n";
    for (const auto& [toy, picture] : broken) {
        if (toy >= 5)
            continue;
        script += "tap " + point(picture.x, picture.y) + "\nwait 2.5\n";
        if (toy <= 2) {
            // Three stitches: the needle goes to the tear, sews and comes back 3 s later.
            const std::string tear = toy == 1 ? "620 236" : "612 264";
            for (int stitch = 0; stitch < 3; ++stitch)
                script += "drag 800 380 " + tear + " 0.5\nwait 3.5\n";
            script += "wait 2.5\n";
        } else {
            // The cloth rubs the dirt away row by row.
            script +=
                "stroke 6 800 280 380 500 760 500 760 420 380 420 380 340 760 340 760 260 380 260 380 180 "
                "760 180 760 120 380 120\nwait 2.5\n";
        }
        script += "state\n";
    }
    script += backToTheHall() + "wait 2\nstate\n";
    ASSERT_EQ(play(script), 0) << m_run.errors();
    ASSERT_GE(m_run.states().size(), 6u);
    EXPECT_EQ(at(1, "step"), "0") << "the corner before any repair";
    EXPECT_EQ(at(2, "step"), "1") << "the pieces' toy is mended";
    EXPECT_EQ(at(3, "step"), "2");
    EXPECT_EQ(at(4, "step"), "3");
    EXPECT_EQ(at(5, "window"), "5");
    EXPECT_EQ(at(5, "task"), "-");
    EXPECT_EQ(last("daystate"), "2");
}

}  // namespace
