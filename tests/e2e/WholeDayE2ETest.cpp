#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"

namespace {

// Whole game days, from a fresh store, played by the script runner alone.
class WholeDayE2ETest : public ::testing::Test {
protected:
    bool printed(const std::string& start) const {
        for (const std::string& line : m_run.lines())
            if (line.rfind(start, 0) == 0)
                return true;
        return false;
    }

    GameRun m_run;
};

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
