#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameRun.h"
#include "OrderScripts.h"

namespace {

using namespace order_scripts;

// An order of the first day carried from the hall through the dough steps and the icing to the
// decorating step, and decorated there by the desktop program's own taps and drags. The player
// made the chocolate icing on an earlier visit, so its bottle is open for one pour.
class DecorateE2ETest : public ::testing::Test {
protected:
    DecorateE2ETest() { std::ofstream(m_run.folder() / "UserDefault.json") << kStoreWithChocolateMade; }

    // On the decorating step (the 1136-wide frame): the tabs at y 582 (creams 453, chocolates 549,
    // candies 645, nuts and fruit 741, half hidden), the open list's first item at (936, 445) once its
    // opening scroll has run, the product's centre, where every new piece lands, at (568, 220).
    static constexpr const char* kCreamAndThreePieces =
        "wait 1\n"
        "tap 936 445\n"  // the strawberry cream
        "wait 0.3\n"
        "state\n"
        "tap 549 582\n"
        "wait 1\n"
        "tap 936 445\n"  // a chocolate heart, selected
        "wait 0.3\n"
        "drag 568 220 508 262 0.4\n"  // dragged from inside its ring: deselected and moved
        "wait 0.3\n"
        "tap 645 582\n"
        "wait 1\n"
        "tap 936 445\n"  // a candy heart over it, selected
        "wait 0.3\n"
        "drag 668 220 568 100 0.5\n"  // around its ring: a quarter turn, 1.2 times as large
        "wait 0.3\n"
        "tap 718 582\n"
        "wait 1\n"
        "tap 936 445\n"  // a strawberry slice
        "wait 0.3\n"
        "state\n";
    // The strawberry slice dragged off the product to its left: it falls and is gone.
    static constexpr const char* kDropOne =
        "drag 568 220 300 260 0.5\n"
        "wait 0.2\n"
        "state\n"
        "wait 0.5\n"
        "state\n";

    std::string at(size_t index, const std::string& key) const { return m_run.stateValue(index, key); }

    GameRun m_run;
};

TEST_F(DecorateE2ETest, ACreamAndThreePiecesOfDifferentKindsOneDroppedOffFinishWithTwoStored) {
    const std::string script = toTheIcingChoice() + kChocolateIcing + kNext + "state\n" +
                               kCreamAndThreePieces + kDropOne + "tap-widget Btn_Finish\nwait 0.7\n" +
                               // pressed again once it takes touches again, before the switch
                               "tap-widget Btn_Finish\nstate\n" + "wait 3.6\nstate\n";
    ASSERT_EQ(m_run.play(script, {"--no-ads"}), 0) << m_run.errors();
    EXPECT_EQ(at(0, "window"), "16") << "the icing poured, on to decorating";
    EXPECT_EQ(at(0, "order"), "role:2,wish:2.3,model:1,icing:2");
    EXPECT_EQ(at(0, "step"), "tab:0,cream:0,pieces:0,finished:0");
    EXPECT_EQ(at(1, "step"), "tab:0,cream:1,pieces:0,finished:0") << "a cream chosen";
    EXPECT_EQ(at(1, "order"), "role:2,wish:2.3,model:1,icing:2,cream:1");
    EXPECT_EQ(at(2, "step"), "tab:3,cream:1,pieces:3,finished:0")
        << "a chocolate, a candy, a strawberry slice";
    EXPECT_EQ(at(3, "step"), "tab:3,cream:1,pieces:2,finished:0") << "the slice falls off the product";
    EXPECT_EQ(at(4, "step"), "tab:3,cream:1,pieces:2,finished:0");
    EXPECT_EQ(at(5, "step"), "tab:3,cream:1,pieces:2,finished:1") << "Finish pressed, twice";
    EXPECT_EQ(at(5, "order"), "role:2,wish:2.3,model:1,icing:2,cream:1,pieces:2");
    EXPECT_EQ(at(6, "window"), "17") << "on to the box choice";
    // The box choice adds its own part after them.
    EXPECT_EQ(at(6, "order").rfind("role:2,wish:2.3,model:1,icing:2,cream:1,pieces:2", 0), 0u)
        << "exactly two pieces stored: " << at(6, "order");
}

// Seeded random taps and drags from the decorating step on (the robustness runs' monkey seldom
// gets this far from a fresh launch): pieces piled, turned, dropped, tabs, locks and Finish in any
// order, the game neither crashes nor leaves the child with nothing to touch.
TEST_F(DecorateE2ETest, RandomInputFromTheDecoratingStepOnNeverCrashesOrStalls) {
    const std::string script = toTheIcingChoice() + kChocolateIcing + kNext + "state\n";
    ASSERT_EQ(m_run.play(script, {"--no-ads", "--monkey", "800"}), 0) << m_run.errors();
    EXPECT_EQ(at(0, "window"), "16");
    bool allGiven = false;
    for (const std::string& line : m_run.lines())
        allGiven = allGiven || line == "monkey: 800 inputs given";
    EXPECT_TRUE(allGiven) << m_run.errors();
}

}  // namespace
