#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "OrderScripts.h"

namespace {

// A whole order of the first day, from the tap on the customer in the hall through every making
// step to the till and the star grade, by the desktop program's own taps, drags and strokes. The
// first customer wishes the star cake (model 2) in lemon (colour 3). The locked icing is made
// first, through its ingredients, its fruit and its stirring. The
// scripts use the 1136 x 640 frame of GameRun and the shared scripts of the dough chain.
class OrderE2ETest : public ::testing::Test {
protected:
    static constexpr const char* kFinish = "tap-widget Btn_Finish\nwait 4.5\n";
    // Packing: the box offered first, its two flaps folded, the ribbon and the garland offered
    // first, the garland tied.
    static constexpr const char* kPacking =
        "tap-widget Btn_Finish\nwait 4.5\n"
        "drag 477 172 577 172 0.3\nwait 0.3\ndrag 846 172 746 172 0.3\nwait 2.0\ntap-widget Btn_Finish\nwait "
        "4.5\n"
        "tap-widget Btn_Finish\nwait 4.5\n"
        "tap-widget Btn_Finish\nwait 4.5\n"
        "wait 1.0\ndrag-widget Img_Part8 568 40 0.4\nwait 1.5\ntap-widget Btn_Next\nwait 4.5\n";

    // The order with the model at `modelX` of the model choice and the icing of bottle `bottleX`
    // (made first: the locked bottle offers its making, whose three steps lead back to it).
    static std::string order(int modelX, int bottleX) {
        using namespace order_scripts;
        const std::string bottle = std::to_string(bottleX);
        std::string script = std::string(kToTheFirstOrder) + "tap " + std::to_string(modelX) +
                             " 375\nwait 4.0\n" + kFetch + kNext + kPour + kNext + kStir + kNext +
                             kRollAndCut + kNext + kBakeOnce + kBakeOnce + "tap-widget Btn_Next\nwait 3.5\n";
        script += "tap " + bottle + " 416\nwait 0.8\ntap-widget Btn_Yes\nwait 3.8\n";
        script += makeIcing();
        script += "drag " + bottle + " 416 568 330 0.6\nwait 5\n" +
                  "drag-widget Img_Cookie 568 165 0.5\nwait 2\n" + kNext;
        // Decorating: the lemon cream, then Finish.
        script += std::string("tap 936 472\nwait 1.0\n") + kFinish + kPacking;
        return script + "state\nwait 3.0\n" + kTill;
    }
    // The till: every piece is dragged to both boxes of its sort (notes 1 and 2, coins 3 and 4); the
    // wrong one sends it home, the right one takes it. Then the receipt to the customer, the
    // well-done popup closed, and the grade's stars in the hall, closed too.
    static constexpr const char* kTill =
        "drag 452 488 631 247 0.4\nwait 0.7\ndrag 452 488 693 247 0.4\nwait 0.7\n"
        "drag 548 488 631 247 0.4\nwait 0.7\ndrag 548 488 693 247 0.4\nwait 0.7\n"
        "drag 452 440 631 247 0.4\nwait 0.7\ndrag 452 440 693 247 0.4\nwait 0.7\n"
        "drag 548 440 631 247 0.4\nwait 0.7\ndrag 548 440 693 247 0.4\nwait 0.7\n"
        "drag 422 390 753 247 0.4\nwait 0.7\ndrag 422 390 811 247 0.4\nwait 0.7\n"
        "drag 474 390 753 247 0.4\nwait 0.7\ndrag 474 390 811 247 0.4\nwait 0.7\n"
        "drag 526 390 753 247 0.4\nwait 0.7\ndrag 526 390 811 247 0.4\nwait 0.7\n"
        "drag 578 390 753 247 0.4\nwait 0.7\ndrag 578 390 811 247 0.4\nwait 0.7\n"
        "wait 2.0\n"
        "state\n"
        "drag 785 470 430 215 0.6\nwait 0.5\nstate\n"
        "wait 4.5\ntap-widget Btn_Close\nwait 0.5\nstate\n"
        "wait 5.0\ntap-widget Btn_Close\nwait 1.0\nstate\n"
        "wait 8.0\nstate\n";

    std::string at(size_t index, const std::string& key) const { return m_run.stateValue(index, key); }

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
