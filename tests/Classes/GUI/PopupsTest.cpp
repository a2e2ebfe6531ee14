/*
 * Checks two popups, the well-done board and the obtained-reward popup, over a game scene and over
 * plain scenes. A popup is put on screen, the driver runs to a chosen moment, and the test looks
 * at its widgets, sounds, host calls and callback. The two close differently without a callback:
 * the board stays, while the reward popup still goes away. Timing matters throughout, since the
 * board's close button starts at scale zero and can be tapped only after it has popped in.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "GUI/BuySuccessForm.h"
#include "GUI/GameScene.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIManager.h"
#include "GUI/WelldoneForm.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace {

class PopupsTest : public ScreenTest {
protected:
    // The callback is in place before the board is shown, and one frame runs so that callers find
    // it on screen. An empty callback is allowed and changes what closing does.
    WelldoneForm* showWelldone(WelldoneForm::Callback callback) {
        WelldoneForm* popup = WelldoneForm::createInst();
        popup->setCallback(std::move(callback));
        popup->show();
        m_driver.step();
        return popup;
    }
    // Returns the first text among the popup's direct children, or null when the popup was made
    // without a count.
    mv::Text* risingCount(BuySuccessForm* popup) {
        for (mv::Node* child : popup->getChildren())
            if (auto* text = dynamic_cast<mv::Text*>(child))
                return text;
        return nullptr;
    }
};

TEST_F(PopupsTest, TheWellDoneBoardQuietsTheMenuPraisesAndPopsItsButtonIn) {
    GameScene* scene = startGameScene();
    WelldoneForm* popup = showWelldone({});
    EXPECT_EQ(popup->getLocalZOrder(), 10);
    EXPECT_FALSE(scene->getNavForm()->findDescendantByName("Panel_HallMenu")->isVisible());
    EXPECT_FALSE(scene->getNavForm()->findDescendantByName("Img_Coin_Bg")->isVisible());
    mv::Node* close = popup->findDescendantByName("Btn_Close");
    EXPECT_FLOAT_EQ(close->getScale(), 0.0f);

    clearAudioCalls();
    // No voice at 0.45 s and exactly one by 0.55 s puts the praise at about half a second.
    m_driver.runFor(0.45f);
    EXPECT_TRUE(effectsPlayed().empty());
    m_driver.runFor(0.1f);
    const std::set<std::string> praise{"sound/voice_praise_1.ogg", "sound/voice_praise_2.ogg",
                                       "sound/voice_praise_3.ogg", "sound/voice_praise_4.ogg",
                                       "sound/voice_praise_5.ogg", "sound/voice_praise_6.ogg"};
    // Stops the test unless there is one effect, since front() needs one.
    ASSERT_EQ(effectsPlayed().size(), 1u);
    EXPECT_TRUE(praise.count(effectsPlayed().front())) << effectsPlayed().front();
    // Brings the total to 1.35 s, past the button's start at 1 s and its steps.
    m_driver.runFor(0.8f);
    EXPECT_FLOAT_EQ(close->getScale(), 1.0f) << "popped in after 1 s, at 0.1 s a step";
}

TEST_F(PopupsTest, EveryPraisePhraseCanBeSaid) {
    startGameScene();
    std::set<std::string> heard;
    // The phrase is drawn by chance, so the loop tries up to 60 boards and stops early once six
    // are heard. If the six are equally likely, the odds of missing one are about 1 in 9,000.
    for (int i = 0; i < 60 && heard.size() < 6; ++i) {
        clearAudioCalls();
        WelldoneForm* popup = showWelldone({});
        m_driver.runFor(0.55f);
        for (const std::string& file : effectsPlayed())
            heard.insert(file);
        // Takes the board away before the next one is shown, so that boards do not pile up.
        popup->removeFromParent();
    }
    EXPECT_EQ(heard.size(), 6u);
}

TEST_F(PopupsTest, ClosingTheWellDoneBoardRunsTheCallbackOnceAndRemovesIt) {
    startGameScene();
    int calls = 0;
    showWelldone([&calls] { ++calls; });
    // Waits until the close button has reached full size; before that there is nothing to tap.
    m_driver.runFor(1.4f);
    clearHostCalls();
    tapWidget("Btn_Close");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_WELLDONE), nullptr) << "gone from the scene, not hidden";
    EXPECT_GE(hostCallCount("hideBannerAD"), 1);
    EXPECT_GE(hostCallCount("hideNativeAd"), 1);
}

TEST_F(PopupsTest, TheHallShownByTheCloseCallbackKeepsItsBanner) {
    GameScene* scene = startGameScene();
    scene->showWinForm(WINDOW_TOY);
    m_driver.runFor(3.1f);
    // The callback brings the hall up while the board is closing, and closing also hides the
    // banner. The last banner call must therefore be the hall's show.
    showWelldone([scene] { scene->showWinForm(WINDOW_HALL); });
    m_driver.runFor(1.4f);
    clearHostCalls();
    tapWidget("Btn_Close");
    m_driver.runFor(0.6f);
    EXPECT_EQ(scene->getCurrentForm(), WINDOW_HALL);
    EXPECT_EQ(lastBannerCall(), "show") << "the hall's banner stays after the board has gone";
}

TEST_F(PopupsTest, WithoutACallbackTheCloseButtonChangesNothing) {
    startGameScene();
    WelldoneForm* popup = showWelldone({});
    m_driver.runFor(1.4f);
    tapWidget("Btn_Close");
    m_driver.runFor(0.6f);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_WELLDONE), popup);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(PopupsTest, WithANativeAdvertTheBoardMakesRoomForIt) {
    startGameScene();
    // Both answers are given before the board is created, as its layout depends on them.
    setHostAnswer("isNativeWithPop", true);
    setHostAnswer("isNativeLoaded", true);
    clearHostCalls();
    WelldoneForm* popup = showWelldone({});
    const float boardHeight = popup->findDescendantByName("Panel_Board")->getContentSize().height;
    // With the advert the upper part moves to 25 above the board's height and the lower part to 4,
    // leaving the space between them.
    EXPECT_FLOAT_EQ(popup->findDescendantByName("Panel_Board_Up")->getPositionY(), boardHeight + 25);
    EXPECT_FLOAT_EQ(popup->findDescendantByName("Panel_Board_Down")->getPositionY(), 4);
    EXPECT_EQ(hostCallCount("showNativeAdWithRect"), 1);
}

TEST_F(PopupsTest, TheWellDoneBoardWorksOverAPlainScene) {
    // There is no game scene here, so the board has to manage without a navigation menu to quiet.
    m_driver.run(mv::Scene::create());
    int calls = 0;
    showWelldone([&calls] { ++calls; });
    m_driver.runFor(1.4f);
    tapWidget("Btn_Close");
    EXPECT_EQ(calls, 1);
}

TEST_F(PopupsTest, TheObtainedPopupShowsTheCountOnlyAboveZeroAndRisesIt) {
    mv::Scene* scene = mv::Scene::create();
    m_driver.run(scene);
    clearAudioCalls();
    BuySuccessForm* none =
        BuySuccessForm::create("imgs/common/ui_reward_1.png", mv::PictureType::File, 1, {}, 0);
    scene->addChild(none, 10);
    EXPECT_EQ(risingCount(none), nullptr);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/obtained.ogg"});

    BuySuccessForm* fifty =
        BuySuccessForm::create("imgs/common/ui_reward_0.png", mv::PictureType::File, 1, {}, 50);
    scene->addChild(fifty, 10);
    // The reference keeps the text alive after the popup removes it, so its parent can still be
    // read at the end.
    mv::RefPtr<mv::Text> count(risingCount(fifty));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->getString(), "+50");
    EXPECT_EQ(count->getLocalZOrder(), 99);
    const float startY = count->getPositionY();
    // The text climbs 200 in about 1.5 s: half way, within 2, at 0.75 s, and removed by 1.55 s.
    m_driver.runFor(0.75f);
    EXPECT_NEAR(count->getPositionY(), startY + 100, 2);
    m_driver.runFor(0.8f);
    EXPECT_EQ(count->getParent(), nullptr) << "removed once risen by 200";
}

TEST_F(PopupsTest, ATapAnywhereRunsTheCallbackAndRemovesTheObtainedPopup) {
    mv::Scene* scene = mv::Scene::create();
    m_driver.run(scene);
    std::vector<mv::Ref*> senders;
    BuySuccessForm* popup = BuySuccessForm::create(
        "imgs/common/ui_reward_2.png", mv::PictureType::File, 1,
        [&senders](mv::Ref* sender) { senders.push_back(sender); }, 0);
    scene->addChild(popup, 10);
    m_driver.pressBack();
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_BUY_SUCCESS), popup) << "the back key does nothing";
    m_driver.tap({5, 5});
    // Compares addresses without using the popup, which the tap has already removed.
    EXPECT_EQ(senders, std::vector<mv::Ref*>{popup});
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_BUY_SUCCESS), nullptr);

    BuySuccessForm* silent =
        BuySuccessForm::create("imgs/common/ui_reward_2.png", mv::PictureType::File, 1, {}, 0);
    scene->addChild(silent, 10);
    // The first tap was near one corner and this one is near the opposite one, so the whole screen
    // acts as the close button, with or without a callback.
    m_driver.tap({900, 600});
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_BUY_SUCCESS), nullptr);
}

}  // namespace
