#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"

namespace {

// An order from a customer of the first day, taken in the model choice and carried through every
// dough step to the icing choice, by the desktop program's own taps, drags and strokes. The
// scripts use the 1136 x 640 frame of GameRun: the layouts' points are those of a 960-unit wide
// screen shifted by 88 where a screen centres its part horizontally.
class DoughE2ETest : public ::testing::Test {
protected:
    // A fresh start to the open shop of day 1: the time card, the cleaning of the puddles, the
    // front desk's rubbish and stains, the open board; a customer comes and is tapped.
    static constexpr const char* kToTheFirstOrder =
        "wait 3.2\n"
        "tap-widget Panel_2\n"
        "wait 1.5\n"
        "drag-widget Img_CheckIn_Page 568 250 0.5\n"
        "wait 7.2\n"
        "stroke 6.0 900 360 640 245 740 245 640 245 740 245 640 245 740 245 640 245 740 245 420 170 520 170 "
        "420 170 520 170 420 170 520 170 420 170 520 170 220 265 320 265 220 265 320 265 220 265 320 265 220 "
        "265 320 265 810 120 910 120 810 120 910 120 810 120 910 120 810 120 910 120\n"
        "wait 1.5\n"
        "tap-widget Panel_Desk1\n"
        "wait 4.5\n"
        "drag-widget Img_Dirty2_1 1015 195 0.5\n"
        "wait 1.5\n"
        "drag-widget Img_Dirty2_2 1015 195 0.5\n"
        "wait 1.5\n"
        "drag-widget Img_Dirty2_3 1015 195 0.5\n"
        "wait 2.5\n"
        "stroke 2.5 1036 300 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 "
        "370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 "
        "325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 "
        "386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 "
        "325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 "
        "370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 "
        "325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 "
        "386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 "
        "325 370 325 386 325\n"
        "wait 0.3\n"
        "stroke 2.5 1036 300 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 "
        "580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 "
        "325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 "
        "596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 "
        "325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 "
        "580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 "
        "325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 "
        "596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 "
        "325 580 325 596 325\n"
        "wait 0.3\n"
        "stroke 2.5 1036 300 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 "
        "780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 "
        "325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 "
        "796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 "
        "325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 "
        "780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 "
        "325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 "
        "796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 "
        "325 780 325 796 325\n"
        "wait 0.6\n"
        "drag 1036 300 1026 300 0.3\n"
        "wait 1.5\n"
        "tap-widget Btn_Close\n"
        "wait 3.5\n"
        "tap-widget Btn_Close\n"
        "wait 18\n"
        "tap 500 258\n"
        "wait 1.2\n";
    // Each step played to its Next (the oven twice to great), Next pressed, and the next screen
    // loaded.
    static constexpr const char* kFetch =
        "tap-widget Img_IceBoxDoor1\n"
        "wait 0.6\n"
        "drag-widget Img_Item1 492 194 0.5\n"
        "wait 1.0\n"
        "drag-widget Img_Item2 591 194 0.5\n"
        "wait 1.0\n"
        "drag-widget Img_Item3 690 194 0.5\n"
        "wait 1.0\n"
        "drag-widget Img_Item4 789 194 0.5\n"
        "wait 1.0\n"
        "drag-widget Img_Item5 888 194 0.5\n"
        "wait 1.0\n";
    static constexpr const char* kPour =
        "drag-widget Img_Material_1 568 258 0.5\n"
        "wait 1.0\n"
        "stroke 0.5 448 318 688 318\n"
        "wait 4.0\n"
        "drag-widget Img_Material_2 568 258 0.5\n"
        "wait 1.0\n"
        "stroke 0.5 448 318 688 318\n"
        "wait 4.0\n"
        "drag-widget Img_Material_3 568 258 0.5\n"
        "wait 1.0\n"
        "tap 568 258\n"
        "wait 4.0\n"
        "drag-widget Img_Material_4 568 258 0.5\n"
        "wait 1.0\n"
        "tap 568 258\n"
        "wait 4.0\n"
        "drag-widget Img_Material_5 568 258 0.5\n"
        "wait 1.0\n"
        "stroke 0.5 448 318 688 318\n"
        "wait 4.0\n";
    static constexpr const char* kStir =
        "stroke 8.0 278 266 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 262 "
        "528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 262 528 "
        "270 608 278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 "
        "608 278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 "
        "278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 "
        "278\n"
        "wait 1.0\n";
    static constexpr const char* kRollAndCut =
        "wait 1.0\n"
        "drag 568 230 568 350 0.3\n"
        "wait 2.5\n"
        "drag 568 230 568 350 0.3\n"
        "wait 2.5\n"
        "drag-widget Img_Pattern 568 290 0.5\n"
        "wait 1.0\n"
        "tap 568 290\n"
        "wait 3.0\n"
        "drag-widget Img_Model2 775 100 0.5\n"
        "wait 1.5\n";
    static constexpr const char* kBakeOnce =
        "wait 1.2\n"
        "tap-widget Img_Window_Close\n"
        "drag-widget Img_Material 568 280 0.5\n"
        "tap-widget Img_Window_Open\n"
        "tap-widget Btn_On\n"
        "wait 8.0\n"
        "tap-widget Btn_Off\n"
        "tap-widget Panel_Tip\n"
        "tap-widget Img_Window_Close\n"
        "wait 2.5\n";
    static constexpr const char* kFry =
        "wait 1.1\n"
        "drag 288 276 168 276 0.4\n"
        "tap-widget Panel_BtnTouch\n"
        "wait 8.8\n"
        "state\n"
        "wait 5.5\n"
        "tap-widget Panel_BtnTouch\n"
        "wait 2.3\n"
        "drag-widget Img_Model 830 125 0.5\n"
        "wait 0.5\n";
    static constexpr const char* kNext = "tap-widget Btn_Next\nwait 4.3\n";

    std::string at(size_t index, const std::string& key) const {
        if (index >= m_run.states().size())
            return "(no state " + std::to_string(index) + ")";
        const auto found = m_run.states()[index].find(key);
        return found == m_run.states()[index].end() ? "(missing)" : found->second;
    }
    // "window top step" of a state line.
    std::string where(size_t index) const {
        return at(index, "window") + " " + at(index, "top") + " " + at(index, "step");
    }

    GameRun m_run;
};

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
