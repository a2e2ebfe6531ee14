/*
 * Takes an order from the dough steps to the shelf of icing bottles and on to decorating, once
 * with a bottle that is already open and once by making the icing first. The second way leaves the
 * shelf (window 13) for the ingredients (14), the cutting (9) and the stirring (15), and comes
 * back to it before pouring. The scripts are joined from shared parts, each starting on the screen
 * where the one before it ended.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "OrderRunTest.h"
#include "OrderScripts.h"

namespace {

// The icing of an order, by the desktop program's own taps, drags and strokes on GameRun's
// 1136 x 640 frame: the shelf's bottles stand at x 183 + 110 a bottle, y 416; the piece's drop area
// is around (658, 340).
class IcingE2ETest : public OrderRunTest {
protected:
    // The strawberry bottle (locked) touched, and yes to making it.
    static constexpr const char* kMakeStrawberry =
        "wait 1.0\ntap 183 416\nwait 1.0\ntap-widget Btn_Yes\nwait 4.0\n";
    // Starts on the first bottle, x 183 + 110 * 0, and ends in the piece's drop area.
    static constexpr const char* kPourStrawberry = "drag 183 416 658 340 0.5\nwait 5.0\n";
    // Comes after a pour: the last number of where is 3 once the icing is poured and 4 with the
    // second piece on top.
    static constexpr const char* kSecondPiece = "drag-widget Img_Cookie 568 170 0.4\nwait 1.0\n";
};

TEST_F(IcingE2ETest, AnOrderThroughTheDoughStepsTakesAnOpenIcingAndReachesTheDecorating) {
    // Written before play, because the program reads its store at the start; with it the chocolate
    // bottle needs no making.
    std::ofstream(m_run.folder() / "UserDefault.json") << order_scripts::kStoreWithChocolateMade;
    const std::string script = order_scripts::toTheIcingChoice() + "state\n" +
                               order_scripts::kChocolateIcing + "state\n" + order_scripts::kNext + "state\n";
    ASSERT_EQ(m_run.play(script, {"--no-ads"}), 0) << m_run.errors();
    EXPECT_EQ(where(0), "13 13 0") << "the shelf of bottles";
    // Checks that the order has no icing yet, so the icing:2 in the next states comes from this
    // pour.
    EXPECT_FALSE(orderHas(0, ",icing:")) << at(0, "order");
    EXPECT_EQ(where(1), "13 13 4") << "poured and the second piece on top";
    EXPECT_TRUE(orderHas(1, ",model:1,icing:2")) << at(1, "order");
    EXPECT_EQ(at(2, "window"), "16") << "on to decorating";
    EXPECT_TRUE(orderHas(2, ",icing:2")) << at(2, "order");
}

// Starts without a saved store, so the strawberry bottle is locked. After its one pour the script
// steps back from decorating and touches the same bottle: top 2, the question, shows that it is
// locked again.
TEST_F(IcingE2ETest, ALockedIcingIsMadeFromAFreshStoreAndItsBottlePoursExactlyOnce) {
    const std::string script =
        order_scripts::toTheIcingChoice() + kMakeStrawberry + "state\n" + order_scripts::kFourIngredients +
        "state\n" + order_scripts::kNext + "state\n" + order_scripts::kTwoCuts + "state\n" +
        order_scripts::kNext + "state\n" + "wait 4.5\n" + order_scripts::kStirIcing + "wait 1.0\nstate\n" +
        order_scripts::kNext + "state\n" + kPourStrawberry + "state\n" + kSecondPiece + order_scripts::kNext +
        "state\n" +
        // back from decorating to the shelf: the strawberry bottle is empty again
        "tap-widget Btn_Back\nwait 0.6\ntap-widget Btn_Yes\nwait 4.0\nstate\ntap 183 416\nwait 1.0\nstate\n";
    ASSERT_EQ(m_run.play(script, {"--no-ads"}), 0) << m_run.errors();
    EXPECT_EQ(where(0), "14 14 0") << "yes to making the strawberry icing: its ingredients";
    EXPECT_EQ(where(1), "14 14 4") << "four pours";
    EXPECT_EQ(where(2), "9 9 0") << "the strawberry on the board";
    EXPECT_EQ(where(3), "9 9 2") << "both cuts";
    EXPECT_EQ(at(4, "window"), "15") << "the stirring";
    EXPECT_EQ(where(5), "15 15 1.00") << "stirred through";
    EXPECT_EQ(where(6), "13 13 0") << "back on the shelf";
    EXPECT_EQ(where(7), "13 13 3") << "the strawberry bottle pours";
    EXPECT_TRUE(orderHas(7, ",icing:1")) << at(7, "order");
    EXPECT_EQ(at(8, "window"), "16");
    EXPECT_EQ(where(9), "13 13 0") << "stepping back leads to the shelf again";
    EXPECT_EQ(at(10, "top"), "2") << "the poured bottle is locked: touching it asks for a new making";
    EXPECT_EQ(at(10, "coins"), "0") << "making an icing spends nothing";
}

}  // namespace
