/*
 * Drives the mini-game module with simulated time, touches and back-key presses, then checks the
 * screen it reports, the results it hands back and the hooks it calls. The path covered runs from
 * loading to list to preview, back from the preview through loading, and out of the list with a
 * result. After a tap or key press the tests step frames before they read the screen's state. A
 * parameterized fixture repeats the layout check of the list for several window sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/MiniGames/MiniGameTest.h"
#include "MiniGames/MiniGameData.h"
#include "engine/director/Director.h"
#include "engine/storage/UserDefault.h"

namespace {

using MiniShellTest = MiniGameTest;

TEST_F(MiniShellTest, TheLoadingScreenCountsItsDotsThenShowsTheListAfterThreeSeconds) {
    m_nativeLoaded = true;
    openMiniGames();
    EXPECT_EQ(state("mini"), "loading");
    auto shownDots = [this] {
        int shown = 0;
        for (const char* name : {"Image_Loading_Dot1", "Image_Loading_Dot2", "Image_Loading_Dot3"})
            shown += findVisible(name) != nullptr;
        return shown;
    };
    // Samples fall at 0.2 s intervals up to 1.2 s. The count climbs to three, drops to none and
    // starts again, so the fifth sample is 0 and the sixth 1.
    std::vector<int> dots;
    for (int i = 0; i < 6; ++i) {
        m_driver.runFor(0.2f);
        dots.push_back(shownDots());
    }
    EXPECT_EQ(dots, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    // 1.2 s plus 1.7 s makes 2.9 s, just short of the change; the next 0.2 s reaches 3.1 s. The
    // pair brackets the three seconds without depending on the exact frame.
    m_driver.runFor(1.7f);
    EXPECT_EQ(state("mini"), "loading");
    m_driver.runFor(0.2f);
    EXPECT_EQ(state("mini"), "list");
    EXPECT_EQ(m_hookCalls, (std::vector<std::string>{"isNativeAdLoaded", "showLoadingNativeAd",
                                                     "hideNativeAd", "showNormalPopAd", "showBannerAd"}));
    EXPECT_EQ(mv::Director::getInstance().getSceneCount(), 2u) << "the module replaces within its own slot";
}

TEST_F(MiniShellTest, LeavingTheListGivesTwoWithoutAGameAndZeroAfterOne) {
    struct Case {
        bool played;
        bool backKey;
        int result;
    };
    for (const Case& c :
         {Case{false, false, 2}, Case{false, true, 2}, Case{true, false, 0}, Case{true, true, 0}}) {
        m_results.clear();
        openList();
        // The flag is written once the list is open, and the unplayed cases run first, so no
        // unplayed case follows one that set it.
        if (c.played)
            mv::UserDefault::getInstance().setBoolForKey(kHasRunMiniGameKey, true);
        // Drops the sounds made while opening, leaving those of the exit to be counted.
        clearAudioCalls();
        if (c.backKey)
            m_driver.pressBack();
        else
            tapWidget("Button_Close");
        m_driver.step();
        EXPECT_EQ(m_results, std::vector<int>{c.result}) << c.played << c.backKey;
        EXPECT_EQ(effectsPlayed().size(), c.backKey ? 0u : 1u) << "only the button sounds";
        EXPECT_EQ(mv::Director::getInstance().getSceneCount(), 1u);
    }
}

TEST_F(MiniShellTest, ACellOpensItsPreviewAndAMovedFingerOpensNothing) {
    openList();
    mv::Node* cell = findShown("Item_3");
    ASSERT_NE(cell, nullptr);
    const mv::Vec2 centre = centreOf(cell);
    m_driver.touchBegan(centre);
    EXPECT_FLOAT_EQ(cell->getScale(), 1.1f);
    // The move carries the finger off the cell, which undoes the press scale at once, before the
    // finger is lifted.
    m_driver.touchMoved(centre + mv::Vec2{400, 0});
    EXPECT_FLOAT_EQ(cell->getScale(), 1.0f);
    m_driver.touchEnded(centre + mv::Vec2{400, 0});
    m_driver.step(2);
    EXPECT_EQ(state("mini"), "list") << "a cancelled touch opens nothing";

    tapWidget("Item_3");
    m_driver.step(2);
    EXPECT_EQ(state("mini"), "preview");
    EXPECT_EQ(state("target"), "35");
}

TEST_F(MiniShellTest, ThePreviewsBackKeyGoesBackToTheListThroughTheLoadingScreen) {
    openList();
    tapWidget("Item_1");
    m_driver.step(2);
    EXPECT_EQ(state("target"), "40");
    m_driver.pressBack();
    m_driver.step(2);
    EXPECT_EQ(state("mini"), "loading");
    m_driver.runFor(3.05f);
    EXPECT_EQ(state("mini"), "list");
    // The default passed is true, so a missing key would fail here: the flag must really be stored
    // as false.
    EXPECT_FALSE(mv::UserDefault::getInstance().getBoolForKey(kHasRunMiniGameKey, true));
}

// The list's three cells stand at a fifth, a half and four fifths of the window's width, whatever
// its shape, so that none is cut off on a wide window.
class MiniListWidthTest : public MiniGameTest, public ::testing::WithParamInterface<mv::Size> {
protected:
    MiniListWidthTest() : MiniGameTest(GetParam()) {}
};

TEST_P(MiniListWidthTest, TheCellsStandAtTheirFractionsOfTheWindowsWidth) {
    openList();
    ASSERT_EQ(state("mini"), "list");
    // Taken from the director, not from the parameter, so the fractions apply to the window size
    // actually in use. A width of 960 puts the centres at 192, 480 and 768.
    const float width = mv::Director::getInstance().getWinSize().width;
    const float fractions[] = {0.2f, 0.5f, 0.8f};
    for (int n = 1; n <= 3; ++n) {
        const mv::Node* cell = findShown("Item_" + std::to_string(n));
        ASSERT_NE(cell, nullptr) << n;
        EXPECT_NEAR(centreOf(cell).x, fractions[n - 1] * width, 1.0f) << "Item_" << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, MiniListWidthTest,
                         ::testing::Values(mv::Size{960, 640}, mv::Size{1136, 640}, mv::Size{1560, 720},
                                           mv::Size{1024, 768}),
                         [](const ::testing::TestParamInfo<mv::Size>& frame) {
                             // The cast keeps the decimal point of a float out of the name, since
                             // test names allow letters, digits and underscores; the first frame
                             // becomes 960x640.
                             return std::to_string(static_cast<int>(frame.param.width)) + "x" +
                                    std::to_string(static_cast<int>(frame.param.height));
                         });

}  // namespace
