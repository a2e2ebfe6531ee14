/*
 * Tests the navigation menu that a game scene lays over its screens: the fold-out buttons, coin
 * and day boards, sound switch, back questions, promos, banner and advert panel. The fixture
 * starts a fresh game scene for each test, and its helpers reach the menu through that scene. Most
 * tests tap or call the menu, advance the driver past a delay and compare what is shown, saved or
 * sent to the host. Further fixtures repeat the setup with other frame sizes, because the menu
 * places its parts by the window.
 */
#include "GUI/NavMenuForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "Classes/GUI/support/ScreenTest.h"
#include "Classes/Json/support/LogCapture.h"
#include "Common/SaveManage.h"
#include "Entity/Player.h"
#include "GUI/Game/Forms/RewardForm.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/MiniGameLauncher.h"
#include "GUI/UIManager.h"
#include "engine/director/Director.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

class NavMenuFormTest : public ScreenTest {
protected:
    // The frame goes to ScreenTest at construction, before SetUp starts the scene, so a fixture
    // for another screen shape has to pass it here.
    explicit NavMenuFormTest(mv::Size frame = {960, 640}) : ScreenTest(frame) {}
    void SetUp() override {
        m_scene = startGameScene();
        // Counting begins once the scene has started, so notifications sent during its start are
        // left out.
        countNotification(notify::kRefreshRewardShow);
    }

    NavMenuForm& nav() { return *m_scene->getNavForm(); }
    // Finds hidden widgets too, unlike findVisible: the promo test uses it on a panel that is not
    // visible yet.
    mv::Node* item(const char* name) { return nav().findDescendantByName(name); }
    // The name must belong to a text widget, as the cast result is used directly.
    std::string label(const char* name) { return dynamic_cast<mv::Text*>(item(name))->getString(); }
    // The hall is up without a wait; other screens get 3.1 s before the test goes on.
    void switchTo(int id) {
        m_scene->showWinForm(id);
        m_driver.runFor(id == WINDOW_HALL ? 0.0f : 3.1f);
    }
    std::string dialogText() {
        auto* text = dynamic_cast<mv::Text*>(findVisible("Label_Content"));
        return text ? text->getString() : "(no dialog)";
    }
    void answer(const char* button) {
        tapWidget(button);
        // Gives the dialog time to act on the button before the caller looks at the result.
        m_driver.runFor(0.35f);
    }

    GameScene* m_scene = nullptr;
};

TEST_F(NavMenuFormTest, TheDropOutMenuIgnoresItsButtonsForOneSecondAfterEachMove) {
    tapWidget("Btn_Open");
    EXPECT_TRUE(nav().isMenuOpen());
    EXPECT_TRUE(nav().isMenuMoving());
    // Half a second in, the buttons have reached their places, yet the menu still counts as
    // moving. The close tap here is ignored; the one at 1.0 s works. The open tap 0.4 s after that
    // is ignored, and the one 1.1 s after it works.
    m_driver.runFor(0.5f);
    const mv::Vec2 base = item("Btn_Open")->getPosition();
    EXPECT_EQ(item("Btn_Home")->getPosition(), base + mv::Vec2(100, 0));
    EXPECT_EQ(item("Btn_Shop")->getPosition(), base + mv::Vec2(200, 0));
    EXPECT_EQ(item("Btn_More")->getPosition(), base + mv::Vec2(0, -300));
    tapWidget("Btn_Close");
    EXPECT_TRUE(nav().isMenuOpen()) << "still moving";

    m_driver.runFor(0.5f);
    tapWidget("Btn_Close");
    EXPECT_FALSE(nav().isMenuOpen());
    m_driver.runFor(0.4f);
    tapWidget("Btn_Open");
    EXPECT_FALSE(nav().isMenuOpen()) << "within a second of closing";
    m_driver.runFor(0.7f);
    tapWidget("Btn_Open");
    EXPECT_TRUE(nav().isMenuOpen());
}

TEST_F(NavMenuFormTest, ATouchAnywhereClosesTheOpenMenuAndStillReachesTheScreen) {
    mv::Widget* below = mv::Widget::create();
    below->setContentSize({100, 100});
    below->setPosition({430, 270});
    below->setTouchEnabled(true);
    // Adding the comparison counts 1 for an Ended event and 0 for others, so a final 1 means one
    // whole touch came through.
    int ended = 0;
    below->addTouchEventListener(
        [&ended](mv::Ref*, mv::TouchEventType type) { ended += type == mv::TouchEventType::Ended; });
    m_scene->getCurrentScreen()->addChild(below);
    tapWidget("Btn_Open");
    // Only 0.2 s after opening, Btn_Close would still be ignored; a touch on the screen closes the
    // menu all the same.
    m_driver.runFor(0.2f);
    m_driver.tap({480, 320});
    EXPECT_FALSE(nav().isMenuOpen()) << "the menu's guard does not stop the touch";
    EXPECT_EQ(ended, 1);
}

TEST_F(NavMenuFormTest, TheBoardsShowTheSavedCoinsAndTheDayHeldToOneToNinetyNine) {
    struct Case {
        int days;
        const char* shown;
    };
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 1234);
    for (const Case& c : {Case{0, "1"}, Case{-3, "1"}, Case{7, "7"}, Case{120, "99"}}) {
        SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, c.days);
        // The saved values reach the boards with this notification, which redraws the day as well
        // as the coins. Days 0 and -3 show as 1, 7 stays 7 and 120 shows as 99.
        mv::NotificationCenter::getInstance().postNotification(notify::kRefreshCoin);
        EXPECT_EQ(label("Label_Day"), c.shown) << c.days;
    }
    EXPECT_EQ(label("Label_Coin"), "1234");
}

TEST_F(NavMenuFormTest, TheCoinBoardOpensTheShopInTheHallOnly) {
    // Looks the shop up anew on every call, because it is opened and removed during the test and a
    // kept pointer would go stale.
    auto shop = [] { return dynamic_cast<RewardForm*>(UIManager::instance()->findForm(WINDOW_REWARD)); };
    tapWidget("Img_Coin_Bg");
    m_driver.runFor(0.55f);
    ASSERT_NE(shop(), nullptr);
    EXPECT_FALSE(shop()->getIsGamePlaying()) << "from the hall's board a mini-game returns to the home music";
    // The first shop has to be gone before the second half, or the check for null there would find
    // this one.
    shop()->removeFromParent();
    m_driver.step();

    switchTo(WINDOW_GET_MATERIAL);
    tapWidget("Img_Coin_Bg");
    m_driver.runFor(0.55f);
    EXPECT_EQ(shop(), nullptr);
    EXPECT_FLOAT_EQ(item("Img_Coin_Bg")->getScale(), 1.0f) << "not even squashed";
}

TEST_F(NavMenuFormTest, TheTillsCoinsJumpToTheBoardAndRedrawIt) {
    // The flying coins are the menu's direct Sprite children; the zero after a request for no
    // coins shows that nothing else is counted.
    const auto coins = [this] {
        int count = 0;
        for (mv::Node* child : nav().getChildren())
            count += dynamic_cast<mv::Sprite*>(child) != nullptr;
        return count;
    };
    nav().playAddCoinAnimation({300, 300}, 0);
    EXPECT_EQ(coins(), 0);

    // Saved without a notification, so the 42 on the board at the end must come from the
    // animation's own redraw.
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 42);
    nav().playAddCoinAnimation({300, 300}, 1);
    ASSERT_EQ(coins(), 1);
    mv::Node* coin = nullptr;
    for (mv::Node* child : nav().getChildren())
        if (dynamic_cast<mv::Sprite*>(child))
            coin = child;
    EXPECT_EQ(coin->getLocalZOrder(), 10);
    EXPECT_FALSE(coin->isVisible());
    // At 0.65 s the coin is visible and still at its starting x; by 1.65 s it has been removed and
    // the board redrawn.
    m_driver.runFor(0.65f);
    EXPECT_TRUE(coin->isVisible());
    EXPECT_FLOAT_EQ(coin->getPositionX(), 300) << "one coin jumps straight up";
    m_driver.runFor(1.0f);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(label("Label_Coin"), "42");

    nav().playAddCoinAnimation({300, 300}, 3);
    EXPECT_EQ(coins(), 3);
}

TEST_F(NavMenuFormTest, TheSoundButtonsSwitchSoundAndBringTheScreensMusicBack) {
    tapWidget("Btn_Open");
    // Lets the menu's one second of ignoring its buttons run out before the sound button is
    // tapped.
    m_driver.runFor(1.1f);
    tapWidget("Btn_SoundOn");
    m_driver.runFor(0.55f);
    EXPECT_EQ(music(), "");
    EXPECT_FALSE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, true));
    EXPECT_NE(findShown("Btn_SoundOff"), nullptr);
    EXPECT_EQ(findShown("Btn_SoundOn"), nullptr);

    tapWidget("Btn_SoundOff");
    m_driver.runFor(0.55f);
    EXPECT_EQ(music(), "sound/music_hall.ogg");
    EXPECT_NE(findShown("Btn_SoundOn"), nullptr);
}

TEST_F(NavMenuFormTest, AfterAMiniGameTheScreensOwnMusicPlays) {
    MiniGameLauncher::ResultHandler onResult;
    // Takes the place of a real mini-game: it keeps the result handler for the test to call later
    // and pushes an empty scene over the game.
    MiniGameLauncher::setOpener([&onResult](bool, MiniGameLauncher::ResultHandler handler) {
        onResult = std::move(handler);
        mv::Director::getInstance().pushScene(mv::Scene::create());
        return true;
    });
    tapWidget("Img_MiniGame");
    m_driver.runFor(0.3f);
    ASSERT_TRUE(onResult);
    // The result is reported while the pushed scene is still on top; the music is judged after the
    // game scene has returned.
    onResult(0);
    mv::Director::getInstance().popScene();
    m_driver.runFor(0.2f);
    EXPECT_EQ(music(), "sound/music_hall.ogg") << "the hall's music, not the making screens'";
}

TEST_F(NavMenuFormTest, BackAsksByTheCurrentScreenAndActsOnYes) {
    struct Case {
        int screen;
        const char* question;  // nullptr: no question
        // The form expected after Yes or, in a row without a question, straight after going back.
        int afterYes;
        // When true, the player's model ID falls back to 1; otherwise it keeps the 4 set before
        // the step.
        bool orderCleared;
    };
    const Case cases[] = {
        {7, "Go back to the step before?", 5, false},
        {9, "Go back to the step before?", 14, false},
        {13, "Go back to the step before?", 12, false},
        {16, "Go back to the step before?", 13, false},
        {21, "Go back to the step before?", 20, false},
        {40, "Stop making this order and go back to the shop?", 5, true},
        {46, "Stop making this order and go back to the shop?", 5, true},
        {50, "Stop making this order and go back to the shop?", 5, true},
        {52, "Stop making this order and go back to the shop?", 5, true},
        {44, nullptr, 5, false},
        {33, nullptr, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        switchTo(c.screen);
        Player::getInstance()->setModelID(4);
        // The count runs on through all rows, so each row compares against its own starting value.
        const int refreshes = notificationCount(notify::kRefreshRewardShow);
        nav().goBackFrom(nullptr);
        m_driver.runFor(0.3f);
        if (c.question) {
            EXPECT_EQ(dialogText(), c.question);
            // No is tried first and must leave the screen alone; the question is then raised again
            // for Yes.
            answer("Btn_No");
            EXPECT_EQ(m_scene->getCurrentForm(), c.screen) << "No changes nothing";
            nav().goBackFrom(nullptr);
            m_driver.runFor(0.3f);
            answer("Btn_Yes");
        } else {
            EXPECT_EQ(dialogText(), "(no dialog)");
        }
        EXPECT_EQ(m_scene->getCurrentForm(), c.afterYes);
        EXPECT_EQ(Player::getInstance()->getModelID(), c.orderCleared ? 1 : 4);
        // One refresh is expected for a dropped order or a step taken without asking. The row for
        // 7 asks and keeps the order, so it expects 0; the rows for 40 and 44 expect 1.
        const bool shelfRedrawn = c.orderCleared || !c.question;
        EXPECT_EQ(notificationCount(notify::kRefreshRewardShow) - refreshes, shelfRedrawn ? 1 : 0);
    }
}

TEST_F(NavMenuFormTest, TheStepBackIsTakenFromTheScreenShownWhenYesIsPressed) {
    switchTo(WINDOW_CHOOSE_ICING);
    nav().goBackFrom(nullptr);
    m_driver.runFor(0.3f);
    // Changes the current form while the question is open. Ending on the icing choice shows the
    // step was worked out from the decorating screen when Yes was pressed, not from the screen
    // that asked.
    m_scene->setCurrentForm(WINDOW_DECORATE);
    answer("Btn_Yes");
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_CHOOSE_ICING);
}

TEST_F(NavMenuFormTest, BackInTheHallLeavesForTheHomeScreenOnYes) {
    m_driver.pressBack();
    m_driver.runFor(0.3f);
    EXPECT_EQ(dialogText(), "Go back to the start screen?");
    // A second back press with the question open must leave the dialog attached to the game scene.
    m_driver.pressBack();
    m_driver.runFor(0.3f);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ALERT_DIALOG)->getParent(), m_scene);
    answer("Btn_Yes");
    // The game scene is replaced here, so the checks that follow use static lookups and not
    // m_scene.
    m_driver.step();
    EXPECT_EQ(GameScene::running(), nullptr);
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_HOME), nullptr);
}

TEST_F(NavMenuFormTest, TheBackButtonOfTheGameMenuAsksAfterHalfASecond) {
    switchTo(WINDOW_ADD_MATERIAL);
    tapWidget("Btn_Back");
    m_driver.runFor(0.4f);
    EXPECT_EQ(dialogText(), "(no dialog)");
    m_driver.runFor(0.2f);
    EXPECT_EQ(dialogText(), "Go back to the step before?");
}

TEST_F(NavMenuFormTest, PromosTakeTurnsAndBecomeTappableAtTheirEvent) {
    auto* spot = dynamic_cast<mv::Widget*>(item("Panel_AdBlock"));
    EXPECT_FALSE(spot->isVisible());
    m_driver.runFor(2.05f);
    EXPECT_TRUE(spot->isVisible());
    EXPECT_EQ(spot->getTag(), 0);
    EXPECT_NE(spot->getChildByTag(100), nullptr);
    EXPECT_FALSE(spot->isTouchEnabled());
    m_driver.runFor(0.65f);
    EXPECT_TRUE(spot->isTouchEnabled()) << "at the appear animation's event";
    // The first promo appears by 2.05 s and takes touches by 2.7 s. At 32.7 s it still stands, at
    // 42.7 s the second has taken over, and at 82.7 s the third.
    m_driver.runFor(30.0f);
    EXPECT_EQ(spot->getTag(), 0);
    m_driver.runFor(10.0f);
    EXPECT_EQ(spot->getTag(), 1) << "the next promo after 40 s";
    m_driver.runFor(40.0f);
    EXPECT_EQ(spot->getTag(), 2);
}

TEST_F(NavMenuFormTest, TheBannerFollowsTheCurrentScreen) {
    for (const auto& [screen, banner] :
         std::map<int, const char*>{{44, "hide"}, {46, "hide"}, {22, "show"}, {5, "show"}}) {
        m_scene->setCurrentForm(screen);
        // Cleared after the form is changed, so the last banner call comes from updateBannerShow.
        clearHostCalls();
        nav().updateBannerShow();
        EXPECT_EQ(lastBannerCall(), banner) << screen;
    }
}

TEST_F(NavMenuFormTest, TheVideoGiftShowsWhenAVideoIsReady) {
    nav().playVideoAvailableCheck();
    m_driver.runFor(2.1f);
    EXPECT_FALSE(item("Img_VideoReward")->isVisible());
    // The answer turns true after the first look has found no video; the gift appears within the
    // next 2 s without another call, so the check repeats itself.
    setHostAnswer("canPlayVideo", true);
    m_driver.runFor(2.0f);
    EXPECT_TRUE(item("Img_VideoReward")->isVisible());
}

class NavMenuNarrowScreenTest : public NavMenuFormTest {
protected:
    NavMenuNarrowScreenTest() : NavMenuFormTest({1024, 768}) {}
};

TEST_F(NavMenuNarrowScreenTest, TheMenuFoldsBackToTheAdjustedButtonPlaces) {
    const float top = mv::Director::getInstance().getWinSize().height;
    // 768 * 960 / 1024 = 720: the frame scaled to a width of 960. The other checks rest on this
    // height, so the test stops if it differs.
    ASSERT_FLOAT_EQ(top, 720);
    const mv::Vec2 open = item("Btn_Open")->getPosition();
    EXPECT_FLOAT_EQ(open.y, top - 60);
    // Read before the menu first opens; folding must bring Btn_More back to this place, while the
    // other buttons gather on Btn_Open.
    const mv::Vec2 more = item("Btn_More")->getPosition();
    tapWidget("Btn_Open");
    m_driver.runFor(1.1f);
    tapWidget("Btn_Close");
    m_driver.runFor(1.1f);
    EXPECT_EQ(item("Btn_More")->getPosition(), more);
    switchTo(WINDOW_GET_MATERIAL);
    switchTo(WINDOW_HALL);
    m_driver.runFor(0.3f);
    for (const char* name : {"Btn_Home", "Btn_Shop", "Btn_SoundOn", "Btn_Capture"})
        EXPECT_EQ(item(name)->getPosition(), open) << name;
    EXPECT_EQ(item("Btn_More")->getPosition(), more);
}

// The advert panel's icons stay clear of the host's banner along the bottom (64 design units on the
// desktop host) and inside the screen, in both of its places, on every aspect ratio.
class NavMenuAdPanelTest : public NavMenuFormTest, public ::testing::WithParamInterface<mv::Size> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used here.
    NavMenuAdPanelTest() : NavMenuFormTest(GetParam()) {}
};

TEST_P(NavMenuAdPanelTest, ThePanelLiesAboveTheBannerAndInsideTheScreen) {
    constexpr float kBannerHeight = 64;
    const mv::Size window = mv::Director::getInstance().getWinSize();
    for (int mode : {0, 1}) {
        nav().showAdPanelWith(mode);
        auto* panel = dynamic_cast<mv::Widget*>(item("Panel_AdLayout"));
        ASSERT_NE(panel, nullptr);
        // World coordinates take in the position and scale of the panel's parents, which makes the
        // corners comparable with the window's edges.
        const mv::Vec2 lowerLeft = panel->convertToWorldSpace({0, 0});
        const mv::Vec2 upperRight =
            panel->convertToWorldSpace({panel->getContentSize().width, panel->getContentSize().height});
        EXPECT_GE(lowerLeft.y, kBannerHeight) << "mode " << mode;
        EXPECT_GE(lowerLeft.x, 0) << "mode " << mode;
        EXPECT_LE(upperRight.x, window.width) << "mode " << mode;
        EXPECT_LE(upperRight.y, window.height) << "mode " << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, NavMenuAdPanelTest,
                         ::testing::Values(mv::Size{960, 640}, mv::Size{1136, 640}, mv::Size{2400, 1080},
                                           mv::Size{1024, 768}, mv::Size{1536, 2048}),
                         [](const ::testing::TestParamInfo<mv::Size>& frame) {
                             // The sizes are cast to whole numbers because a test name may not
                             // hold the decimal point that a float would bring, giving names such
                             // as 960x640.
                             return std::to_string(static_cast<int>(frame.param.width)) + "x" +
                                    std::to_string(static_cast<int>(frame.param.height));
                         });

}  // namespace
