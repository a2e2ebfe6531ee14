#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"

namespace {

// A whole order of the first day, from the tap on the customer in the hall through every making
// step to the till and the star grade, by the desktop program's own taps, drags and strokes. The
// first customer wishes the star cake (model 2) in lemon (colour 3). Steps whose screens are not in
// the game yet show their stand-in, whose Next goes on. The scripts use the 1136 x 640 frame of
// GameRun; the making steps' points are those of the dough chain's run.
class OrderE2ETest : public ::testing::Test {
protected:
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
    static constexpr const char* kNext = "tap-widget Btn_Next\nwait 4.3\n";
    static constexpr const char* kStandInNext = "tap-widget Btn_Next\nwait 3.8\n";

    // The order with the model at `modelX` of the model choice and the icing of bottle `bottleX`
    // (made first: the locked bottle offers its making, whose three steps lead back to it).
    static std::string order(int modelX, int bottleX) {
        const std::string bottle = std::to_string(bottleX);
        std::string script = std::string(kToTheFirstOrder) + "tap " + std::to_string(modelX) +
                             " 375\nwait 4.0\n" + kFetch + kNext + kPour + kNext + kStir + kNext +
                             kRollAndCut + kNext + kBakeOnce + kBakeOnce + "tap-widget Btn_Next\nwait 3.5\n";
        script += "tap " + bottle + " 416\nwait 0.8\ntap-widget Btn_Yes\nwait 3.8\n";
        for (int step = 0; step < 3; ++step)
            script += kStandInNext;
        script += "drag " + bottle + " 416 568 330 0.6\nwait 5\n" +
                  "drag-widget Img_Cookie 568 165 0.5\nwait 2\n" + kNext;
        // Decorating: the lemon cream, then Finish.
        script += "tap 936 472\nwait 1.0\ntap-widget Btn_Finish\nwait 4.3\n";
        for (int step = 0; step < 5; ++step)  // box, folding, ribbon, garland, tying
            script += kStandInNext;
        return script + "state\nwait 3.0\n" + kTill;
    }
    // The till: every piece is dragged to both boxes of its sort (notes 1 and 2, coins 3 and 4); the
    // wrong one sends it home, the right one takes it. Then the receipt to the customer, the
    // well-done popup closed, and the grade's stars in the hall, closed too.
    static constexpr const char* kTill =
        "drag 452 518 631 247 0.4\nwait 0.7\ndrag 452 518 693 247 0.4\nwait 0.7\n"
        "drag 548 518 631 247 0.4\nwait 0.7\ndrag 548 518 693 247 0.4\nwait 0.7\n"
        "drag 452 470 631 247 0.4\nwait 0.7\ndrag 452 470 693 247 0.4\nwait 0.7\n"
        "drag 548 470 631 247 0.4\nwait 0.7\ndrag 548 470 693 247 0.4\nwait 0.7\n"
        "drag 422 420 753 247 0.4\nwait 0.7\ndrag 422 420 811 247 0.4\nwait 0.7\n"
        "drag 474 420 753 247 0.4\nwait 0.7\ndrag 474 420 811 247 0.4\nwait 0.7\n"
        "drag 526 420 753 247 0.4\nwait 0.7\ndrag 526 420 811 247 0.4\nwait 0.7\n"
        "drag 578 420 753 247 0.4\nwait 0.7\ndrag 578 420 811 247 0.4\nwait 0.7\n"
        "wait 2.0\n"
        "state\n"
        "drag 785 530 430 215 0.6\nwait 0.5\nstate\n"
        "wait 4.5\ntap-widget Btn_Close\nwait 0.5\nstate\n"
        "wait 5.0\ntap-widget Btn_Close\nwait 1.0\nstate\n"
        "wait 8.0\nstate\n";

    std::string at(size_t index, const std::string& key) const {
        if (index >= m_run.states().size())
            return "(no state " + std::to_string(index) + ")";
        const auto found = m_run.states()[index].find(key);
        return found == m_run.states()[index].end() ? "(missing)" : found->second;
    }

    GameRun m_run;
};

TEST_F(OrderE2ETest, TheWishedCakeSellsAtItsOutputAndEarnsThreeStars) {
    // The star cake in lemon, as wished.
    ASSERT_EQ(m_run.play(order(568, 403), {"--no-ads"}), 0) << m_run.errors();
    EXPECT_EQ(at(0, "window"), "22") << "the till";
    EXPECT_NE(at(0, "order").find("wish:2.3,model:2,icing:3"), std::string::npos) << at(0, "order");
    EXPECT_EQ(at(0, "price"), "12") << "the star cake's output";
    EXPECT_EQ(at(0, "coins"), "0");
    EXPECT_EQ(at(1, "step"), "9") << "every piece in the till, the receipt printed";
    EXPECT_EQ(at(1, "coins"), "12") << "credited by the price";
    EXPECT_EQ(at(2, "step"), "10") << "the receipt handed over";
    EXPECT_EQ(at(3, "window"), "5") << "back in the hall";
    EXPECT_EQ(at(3, "top"), "47") << "the star grade";
    EXPECT_EQ(at(4, "stars"), "3");
    EXPECT_EQ(at(4, "served"), "1");
    EXPECT_EQ(at(4, "order"), "-") << "the order is over";
    EXPECT_EQ(at(4, "coins"), "12") << "credited once";
    EXPECT_EQ(at(5, "customers"), "1") << "the served customer has left";
}

TEST_F(OrderE2ETest, ACakeBelowTheWishSellsForLessAndEarnsOneStar) {
    // The ring cake in strawberry: both below the wish.
    ASSERT_EQ(m_run.play(order(428, 183), {"--no-ads"}), 0) << m_run.errors();
    EXPECT_NE(at(0, "order").find("wish:2.3,model:1,icing:1"), std::string::npos) << at(0, "order");
    EXPECT_EQ(at(0, "price"), "8") << "eight tenths of the ring's output";
    EXPECT_EQ(at(1, "coins"), "8");
    EXPECT_EQ(at(3, "top"), "47");
    EXPECT_EQ(at(4, "stars"), "1");
    EXPECT_EQ(at(4, "served"), "1");
    EXPECT_EQ(at(5, "customers"), "1");
}

}  // namespace
