#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "OrderRunTest.h"
#include "OrderScripts.h"

namespace {

// An order packed from a fresh launch: through the dough steps to the icing choice, the chocolate
// icing poured (the saved store starts with it made, so the packing comes sooner), a cream chosen on the
// decorating step, then the box chosen and folded, the ribbon and the garland chosen and the garland tied, on
// to the till. The points are those of GameRun's 1136 x 640 frame: the choice lists' cells sit at y 444, x
// 283 + 98 a cell; the open flaps of the box at (477, 172) and (846, 172).
class PackingE2ETest : public OrderRunTest {
protected:
    static std::string cell(int index) {
        return "tap " + std::to_string(283 + 98 * index) + " 444\nwait 1.0\n";
    }
    static std::string pastIcingAndDecorating() {
        return std::string(order_scripts::kChocolateIcing) + order_scripts::kNext + order_scripts::kOneCream;
    }
    void SetUp() override {
        std::ofstream(m_run.folder() / "UserDefault.json") << order_scripts::kStoreWithChocolateMade;
    }
    static constexpr const char* kFinish = "tap-widget Btn_Finish\nwait 4.5\n";
    static constexpr const char* kFoldBothFlaps =
        "drag 477 172 577 172 0.3\nwait 0.3\ndrag 846 172 746 172 0.3\nwait 2.0\n";
    static constexpr const char* kTieGarland = "wait 1.0\ndrag-widget Img_Part8 568 40 0.4\nwait 1.5\n";
    // A locked cell tapped, the video offer taken, and the video watched (5 s on the desktop).
    static constexpr const char* kWatchVideo = "tap-widget Btn_Video\nwait 6.5\n";
};

TEST_F(PackingE2ETest, AnOrderIsBoxedFoldedTiedWithAVideoRibbonAndGoesToTheTill) {
    const std::string script = order_scripts::toTheIcingChoice() + pastIcingAndDecorating() + "state\n" +
                               cell(1) + "state\n" + kFinish + "state\n" +  // the blue box
                               kFoldBothFlaps + "state\n" + kFinish + "state\n" + cell(2) + kWatchVideo +
                               "state\n" +  // the yellow ribbon, for a video
                               "tap 568 320\nwait 1.0\nstate\n" + kFinish + cell(1) + "state\n" + kFinish +
                               "state\n" + kTieGarland + "state\n" + "tap-widget Btn_Next\nwait 4.5\nstate\n";
    ASSERT_EQ(m_run.play(script, {"--no-ads"}), 0) << m_run.errors();
    EXPECT_EQ(where(0), "17 17 chosen:0,locked:3.4.5.6") << "the box choice, four boxes for a video";
    EXPECT_TRUE(orderHas(0, ",box:1")) << at(0, "order");
    EXPECT_EQ(where(1), "17 17 chosen:2,locked:3.4.5.6");
    EXPECT_TRUE(orderHas(1, ",box:2")) << at(1, "order");
    EXPECT_EQ(where(2), "18 18 0") << "the open box";
    EXPECT_EQ(where(3), "18 18 3") << "both flaps folded, the lid on, Finish shown";
    EXPECT_EQ(where(4), "19 19 chosen:0,locked:3.4.5.6") << "the ribbon choice";
    EXPECT_EQ(at(5, "top"), "36") << "the video watched: the obtained popup shows the ribbon";
    EXPECT_EQ(where(6), "19 19 chosen:3,locked:4.5.6") << "tapping it away chooses the unlocked ribbon";
    EXPECT_TRUE(orderHas(6, ",ribbon:3")) << at(6, "order");
    EXPECT_EQ(where(7), "20 20 chosen:2,locked:3.4.5.6") << "the garland choice";
    EXPECT_TRUE(orderHas(7, ",box:2,ribbon:3,garland:2")) << at(7, "order");
    EXPECT_EQ(where(8), "21 21 0") << "the garland lies loose";
    EXPECT_EQ(where(9), "21 21 3") << "pulled, tied, Next shown";
    EXPECT_EQ(at(9, "top"), "21") << "no rate prompt on the first packing";
    EXPECT_EQ(at(10, "window"), "22") << "on to the till";
    EXPECT_EQ(at(10, "coins"), "0") << "packing spends nothing";
}

TEST_F(PackingE2ETest, AVideoRibbonStaysLockedWhenNoVideoPlays) {
    const std::string script = order_scripts::toTheIcingChoice() + pastIcingAndDecorating() + kFinish +
                               kFoldBothFlaps + kFinish + cell(2) + "state\n" + kWatchVideo + "state\n" +
                               "tap-widget Btn_OK\nwait 1.0\nstate\n" + cell(2) + "state\n";
    ASSERT_EQ(m_run.play(script, {"--no-ads", "--video-fails"}), 0) << m_run.errors();
    EXPECT_EQ(where(0), "19 2 chosen:0,locked:3.4.5.6") << "the watch-video offer";
    EXPECT_EQ(where(1), "19 2 chosen:0,locked:3.4.5.6") << "no video: the sorry message";
    EXPECT_EQ(where(2), "19 19 chosen:0,locked:3.4.5.6") << "the ribbon stays locked";
    EXPECT_EQ(at(3, "top"), "2") << "and a tap offers the video again";
    EXPECT_FALSE(orderHas(3, "ribbon:")) << at(3, "order");
}

TEST_F(PackingE2ETest, TheFifthPackingAsksForARating) {
    // Tying again after stepping back from the tying step to the garland choice counts another
    // packing, as every finished tie does.
    std::string script = order_scripts::toTheIcingChoice() + pastIcingAndDecorating() + kFinish +
                         kFoldBothFlaps + kFinish + kFinish + kFinish + kTieGarland + "state\n";
    for (int packing = 2; packing <= 5; ++packing)
        script += std::string("tap-widget Btn_Back\nwait 0.6\ntap-widget Btn_Yes\nwait 4.0\n") + kFinish +
                  kTieGarland + "state\n";
    script += "tap-widget Btn_RATE\nwait 1.0\nstate\n";
    ASSERT_EQ(m_run.play(script, {"--no-ads"}), 0) << m_run.errors();
    ASSERT_EQ(m_run.states().size(), 6u);
    for (size_t n = 0; n < 4; ++n)
        EXPECT_EQ(where(n), "21 21 3") << "packing " << n + 1 << " asks nothing";
    EXPECT_EQ(where(4), "21 2 3") << "the fifth shows the rate prompt with Next";
    EXPECT_EQ(where(5), "21 21 3") << "rated: the prompt closes";
}

// Seeded random taps and drags from the box choice on (the monkey of the robustness runs, which
// from a fresh launch seldom gets this far): wherever they lead, through packing, back along the
// chain or to the till, the game neither crashes nor leaves the child with nothing to touch.
TEST_F(PackingE2ETest, RandomInputFromTheBoxChoiceOnNeverCrashesOrStalls) {
    const std::string script = order_scripts::toTheIcingChoice() + pastIcingAndDecorating() + "state\n";
    ASSERT_EQ(m_run.play(script, {"--no-ads", "--monkey", "800"}), 0) << m_run.errors();
    ASSERT_FALSE(m_run.states().empty());
    EXPECT_EQ(at(0, "window"), "17");
    bool allGiven = false;
    for (const std::string& line : m_run.lines())
        allGiven = allGiven || line == "monkey: 800 inputs given";
    EXPECT_TRUE(allGiven) << m_run.errors();
}

}  // namespace
