/*
 * Tests the desktop host's screen on its own, with no scene, overlay or bridge. The fixture builds
 * a screen with short, fixed durations and three callbacks that append to m_reports, so the order
 * and number of reports can be compared. Time moves only when play() calls update, and input comes
 * either through press() with a button's name or through touchBegan and touchEnded with a point.
 * The tests then look at which modal panel is up and what was reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "host/desktop/DesktopHostScreen.h"

namespace {

using mv::DesktopHostOptions;
using mv::DesktopHostScreen;
using Modal = DesktopHostScreen::Modal;

class DesktopHostScreenTest : public ::testing::Test {
protected:
    // Overwrites both durations whatever options are passed in: 2 seconds for a video, 1 for an
    // interstitial. The callbacks capture the fixture, so a screen must not outlive its test.
    DesktopHostScreen make(DesktopHostOptions options = {}) {
        options.videoSeconds = 2;
        options.interstitialSeconds = 1;
        return DesktopHostScreen(options,
                                 DesktopHostScreen::Reports{
                                     [this] { m_reports.push_back("video"); },
                                     [this](int coins) { m_reports.push_back(std::to_string(coins)); },
                                     [this] { m_reports.push_back("leave"); },
                                 });
    }

    static void play(DesktopHostScreen& screen, float seconds) {
        // The small margin stops a rounded sum that falls just short of the target from adding one
        // more step. One second is ten updates.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f)
            screen.update(0.1f);
    }

    // A missing button records a failure and gives the origin, so the test goes on. ADD_FAILURE is
    // used because the fatal checks cannot stand in a function that returns a value.
    static mv::Vec2 centreOf(const DesktopHostScreen& screen, const std::string& button) {
        for (const DesktopHostScreen::Button& b : screen.getModalButtons())
            if (b.name == button)
                return {b.rect.getMidX(), b.rect.getMidY()};
        ADD_FAILURE() << "no button " << button;
        return {};
    }

    std::vector<std::string> m_reports;
};

TEST_F(DesktopHostScreenTest, AVideoWatchedToTheEndReportsOnceAndClosesEarlyReportsNothing) {
    DesktopHostScreen screen = make();
    screen.playVideo();
    ASSERT_EQ(screen.getModal(), Modal::Video);
    play(screen, 1.0f);
    // Ten updates of 0.1 are 1 of 2 seconds; the tolerance is a little more than one update's
    // share, 0.05.
    EXPECT_NEAR(screen.getVideoProgress(), 0.5f, 0.06f);
    EXPECT_TRUE(m_reports.empty());
    // 2.1 seconds in all, just past the end.
    play(screen, 1.1f);
    EXPECT_EQ(screen.getModal(), Modal::None);
    EXPECT_EQ(m_reports, std::vector<std::string>{"video"});
    // Time going on after the end must not report the same video again.
    play(screen, 5);
    EXPECT_EQ(m_reports.size(), 1u);

    screen.playVideo();
    play(screen, 1.0f);
    // Closed at the halfway point. The five seconds after it would have been enough to finish, so
    // a clock still running would show as a second report.
    screen.press(DesktopHostScreen::kCloseButton);
    play(screen, 5);
    EXPECT_EQ(screen.getModal(), Modal::None);
    EXPECT_EQ(m_reports.size(), 1u);
}

TEST_F(DesktopHostScreenTest, AFailingVideoNeverReports) {
    DesktopHostOptions options;
    options.videosFail = true;
    DesktopHostScreen screen = make(options);
    screen.playVideo();
    // The failure shows at once, before any update.
    EXPECT_EQ(screen.getModal(), Modal::VideoFailed);
    play(screen, 10);
    EXPECT_EQ(screen.getModal(), Modal::VideoFailed);  // waits for the child's OK
    screen.press(DesktopHostScreen::kCloseButton);
    EXPECT_EQ(screen.getModal(), Modal::None);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(DesktopHostScreenTest, TheOfferWallGrantsTheConfiguredCoinsOnlyWhenAnOfferIsFinished) {
    DesktopHostOptions options;
    options.offerWallCoins = 35;
    DesktopHostScreen screen = make(options);
    screen.showOfferWall();
    // Closing the wall is not finishing an offer, so no coins are reported.
    screen.press(DesktopHostScreen::kCloseButton);
    EXPECT_TRUE(m_reports.empty());
    screen.showOfferWall();
    screen.press(DesktopHostScreen::kFinishOfferButton);
    screen.showOfferWall();
    screen.press(DesktopHostScreen::kFinishOfferButton);
    // The wall pays again each time it is opened and an offer is finished.
    EXPECT_EQ(m_reports, (std::vector<std::string>{"35", "35"}));
}

TEST_F(DesktopHostScreenTest, TheExitPromptLeavesOnlyOnLeave) {
    DesktopHostScreen screen = make();
    screen.showExitPrompt();
    EXPECT_TRUE(screen.backPressed());  // the back key means "stay"
    EXPECT_EQ(screen.getModal(), Modal::None);
    // With no panel left the key is not taken, and the caller can tell this from the result.
    EXPECT_FALSE(screen.backPressed());
    screen.showExitPrompt();
    screen.press(DesktopHostScreen::kLeaveButton);
    EXPECT_EQ(m_reports, std::vector<std::string>{"leave"});
}

TEST_F(DesktopHostScreenTest, AnInterstitialClosesByItselfAndNeverCoversAVideo) {
    DesktopHostScreen screen = make();
    screen.showInterstitial();
    EXPECT_EQ(screen.getModal(), Modal::Interstitial);
    // The interstitial lasts 1 second and needs no press to close.
    play(screen, 1.1f);
    EXPECT_EQ(screen.getModal(), Modal::None);

    // While a video is up, requests for the other modal panels leave it in place; replacing it
    // would lose the report the game waits for.
    screen.playVideo();
    screen.showInterstitial();
    EXPECT_EQ(screen.getModal(), Modal::Video);
    screen.showInterstitial();
    screen.showOfferWall();
    screen.showExitPrompt();
    EXPECT_EQ(screen.getModal(), Modal::Video);
}

TEST_F(DesktopHostScreenTest, AModalPanelTakesEveryTouchAndAButtonActsOnlyWhenReleasedOverIt) {
    DesktopHostScreen screen = make();
    EXPECT_FALSE(screen.touchBegan({10, 300}));  // nothing shown: the game gets it
    screen.showOfferWall();
    EXPECT_TRUE(screen.touchBegan({1, 1}));  // far from the panel, still taken
    // Ends the touch on the same empty spot, so the next one starts afresh.
    screen.touchEnded({1, 1});
    const mv::Vec2 finish = centreOf(screen, DesktopHostScreen::kFinishOfferButton);
    EXPECT_TRUE(screen.touchBegan(finish));
    screen.touchEnded({1, 1});  // slid off: nothing
    EXPECT_EQ(screen.getModal(), Modal::OfferWall);
    // Both the beginning and the end of the touch must be on the button for it to act.
    EXPECT_TRUE(screen.touchBegan(finish));
    screen.touchEnded(finish);
    EXPECT_EQ(screen.getModal(), Modal::None);
    // No coin count was set here, so the default of 100 is reported.
    EXPECT_EQ(m_reports, std::vector<std::string>{"100"});
}

TEST_F(DesktopHostScreenTest, AdvertPanelsTakeTouchesOnThemAndNotesFadeAway) {
    DesktopHostScreen screen = make();
    screen.showBanner();
    ASSERT_TRUE(screen.getBanner());
    // A copy of the rectangle, so it stays usable whatever happens to the banner.
    const mv::Rect banner = screen.getBanner()->rect;
    EXPECT_EQ(banner.origin.y, 0);
    EXPECT_EQ(banner.size.width, mv::Director::getInstance().getWinSize().width);
    // Unlike a modal panel, a banner takes only the touches that land on it; 50 units above its
    // top the game gets them.
    EXPECT_FALSE(screen.touchBegan({banner.getMidX(), banner.getMaxY() + 50}));
    EXPECT_TRUE(screen.touchBegan({banner.getMidX(), banner.getMidY()}));
    screen.touchEnded({banner.getMidX(), banner.getMidY()});
    // The tap on the banner is answered with a note, which must be gone 3.1 seconds later.
    ASSERT_EQ(screen.getNotes().size(), 1u);
    play(screen, 3.1f);
    EXPECT_TRUE(screen.getNotes().empty());
    screen.hideBanner();
    // Holds only because the note has also run out; either one would count as something shown.
    EXPECT_FALSE(screen.isShowingAnything());
}

}  // namespace
