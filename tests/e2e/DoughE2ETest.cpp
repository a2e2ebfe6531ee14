#include <gtest/gtest.h>

#include <string>

#include "OrderRunTest.h"
#include "OrderScripts.h"

namespace {

using namespace order_scripts;

// An order from a customer of the first day, taken in the model choice and carried through every
// dough step to the icing choice, by the desktop program's own taps, drags and strokes. The
// scripts use the 1136 x 640 frame of GameRun: the layouts' points are those of a 960-unit wide
// screen shifted by 88 where a screen centres its part horizontally.
class DoughE2ETest : public OrderRunTest {};

TEST_F(DoughE2ETest, AnOrderGoesFromTheCustomerThroughEveryDoughStepOvenAndFryerToTheIcing) {
    const std::string script = std::string(kToTheFirstOrder) + "state\n" +
                               "tap 428 375\nwait 4.0\nstate\n" +  // the ring donut, free on day 1
                               kFetch + "state\n" + kNext + "state\n" + kPour + "state\n" + kNext + kStir +
                               "state\n" + kNext + kRollAndCut + "state\n" + kNext + "state\n" + kBakeOnce +
                               "state\n" + kBakeOnce + "state\n" + "tap-widget Btn_Next\nwait 3.5\nstate\n" +
                               // the step back from the icing choice leads to the fryer
                               "tap-widget Btn_Back\nwait 0.6\ntap-widget Btn_Yes\nwait 4.0\nstate\n" + kFry +
                               "state\n" + kNext + "state\n";
    ASSERT_EQ(m_run.play(script, {"--no-ads"}), 0) << m_run.errors();
    EXPECT_EQ(at(0, "top"), "37") << "the model choice opens for the tapped customer";
    EXPECT_EQ(where(1), "7 7 0") << "the order is taken: the fridge";
    EXPECT_NE(at(1, "order").find(",model:1"), std::string::npos) << at(1, "order");
    EXPECT_EQ(where(2), "7 7 5") << "five ingredients on the desk";
    EXPECT_EQ(where(3), "8 8 0");
    EXPECT_EQ(where(4), "8 8 5") << "five pours";
    EXPECT_EQ(where(5), "10 10 1.00") << "the dough stirred through";
    EXPECT_EQ(where(6), "11 11 4") << "rolled, cut and on the dish";
    EXPECT_EQ(where(7), "50 50 0");
    EXPECT_EQ(where(8), "50 50 0") << "the first great bake brings a new piece";
    EXPECT_EQ(where(9), "50 50 6") << "the second shows Next";
    EXPECT_EQ(at(10, "window"), "13") << "the icing choice";
    EXPECT_EQ(where(11), "12 12 0") << "stepping back from the icing leads to the fryer";
    EXPECT_EQ(where(12), "12 12 3") << "plugged in, heated, the basket in the oil";
    EXPECT_EQ(where(13), "12 12 7") << "fried golden and on the dish";
    EXPECT_EQ(at(14, "window"), "13") << "and on to the icing choice again";
    EXPECT_EQ(at(14, "coins"), "0") << "making spends nothing";
}

TEST_F(DoughE2ETest, AModelOfALaterDayShowsItsDayAndLeavesTheChoiceOpen) {
    ASSERT_EQ(m_run.play(std::string(kToTheFirstOrder) +
                             "tap 708 375\nwait 0.5\nstate\n"  // the heart cake, from day 2 on
                             "tap-widget Btn_Close\nwait 0.6\nstate\n"
                             "back\nwait 0.3\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(at(0, "top"), "38") << "the day-lock tip";
    EXPECT_EQ(at(1, "top"), "37") << "closed, the choice is as it was";
    EXPECT_EQ(at(1, "window"), "5");
    EXPECT_EQ(at(2, "top"), "37") << "the back key does nothing on the choice";
}

}  // namespace
