/*
 * Exercises the services that the Form base class gives its screens: reward videos, mini-games,
 * delayed calls, widget restoring and the closing of popups. The video and mini-game tests run
 * inside a started game scene and follow a request from the form to the host or launcher, then
 * feed the answer back by hand and look at what the form was granted. The timing tests need only a
 * bare scene with one widget. Time passes only through the driver, so the waits are part of each
 * check: they stop just before or just after the moment at which something should change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/QelUtils.h"
#include "Common/SaveManage.h"
#include "GUI/Form.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/MiniGameLauncher.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIManager.h"
#include "MiniGames/MiniGTools.h"
#include "SDK/QelHostCallback.h"
#include "SoundManager/SoundManage.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

// A screen that offers videos for its whole life and records what it is granted.
class OfferingForm : public Form {
public:
    // Construction takes two phases, init after the constructor, and autorelease then gives up the
    // creator's reference. The caller gets a pointer it does not own and has to add the form to a
    // parent, which keeps it alive from then on.
    static OfferingForm* make(WINDOW_ID id) {
        auto* form = new OfferingForm(id);
        form->init();
        form->autorelease();
        return form;
    }
    // Pairs with addVideoListener in the constructor. Without it a video report could still be
    // sent to a form that has been destroyed.
    ~OfferingForm() override { removeVideoListener(); }
    // Keys are appended, not stored as a single value, so a grant paid twice shows up as two
    // entries.
    void finishVideoWatch(const std::string& key) override { granted.push_back(key); }
    void refresh(mv::Ref*) override { ++refreshed; }

    std::vector<std::string> granted;
    int refreshed = 0;

private:
    explicit OfferingForm(WINDOW_ID id) : Form(id) { addVideoListener(); }
};

// Puts one offering form into a running game scene, with a host that says videos can be played. A
// test that wants the opposite changes the host's answer itself.
class FormServicesTest : public ScreenTest {
protected:
    void SetUp() override {
        m_scene = startGameScene();
        m_form = OfferingForm::make(WINDOW_SELECT_PACK_BOX);
        m_scene->addChild(m_form, 1);
        setHostAnswer("canPlayVideo", true);
    }

    // Offers a video and answers the watch-video dialog with a button.
    void offerAndAnswer(OfferingForm* form, const std::string& placement, const char* button) {
        form->playVideo(placement, nullptr);
        // The dialog has to be on screen before its button can be tapped, and the wait after the
        // tap lets the answer take effect. Callers can therefore check the host calls as soon as
        // this returns.
        m_driver.runFor(0.3f);
        tapWidget(button);
        m_driver.runFor(0.35f);
    }

    GameScene* m_scene = nullptr;
    OfferingForm* m_form = nullptr;
};

// The test plays the host's part by calling finishWatchView itself. The first report pays the
// pending offer and uses it up. The second finds no offer, so the grants stay at one, but it still
// refreshes the form, which brings that count to two.
TEST_F(FormServicesTest, AnAcceptedVideoIsPaidOnceForItsOffer) {
    offerAndAnswer(m_form, "Box_2", "Btn_Video");
    EXPECT_EQ(hostCallCount("playRewardVideo"), 1);
    QelHostCallback::finishWatchView();
    EXPECT_EQ(m_form->granted, std::vector<std::string>{"Box_2"});
    EXPECT_EQ(m_form->refreshed, 1);
    QelHostCallback::finishWatchView();
    EXPECT_EQ(m_form->granted.size(), 1u) << "a second report pays nothing";
    EXPECT_EQ(m_form->refreshed, 2);
}

// Two ways to end without a video. Closing the dialog drops the offer, so even a report that
// arrives afterwards has nothing to pay. In the second half the player accepts but the host has no
// video, so a message with an OK button appears and no playback is requested.
TEST_F(FormServicesTest, ADeclinedOrUnavailableVideoPaysNothing) {
    offerAndAnswer(m_form, "Box_2", "Btn_Close");
    EXPECT_EQ(hostCallCount("playRewardVideo"), 0);
    QelHostCallback::finishWatchView();
    EXPECT_TRUE(m_form->granted.empty());

    setHostAnswer("canPlayVideo", false);
    offerAndAnswer(m_form, "Box_3", "Btn_Video");
    EXPECT_EQ(hostCallCount("playRewardVideo"), 0);
    EXPECT_NE(findShown("Btn_OK"), nullptr) << "the no-video message";
    QelHostCallback::finishWatchView();
    EXPECT_TRUE(m_form->granted.empty());
}

// beginRewardVideo starts a video that belongs to no offer, and that has to forget the pending
// "Box_2". If the old key survived, the report of the unrelated video would pay for it. The
// listening form is refreshed all the same.
TEST_F(FormServicesTest, AnUnrelatedVideoPaysNothingToAnOlderOffer) {
    offerAndAnswer(m_form, "Box_2", "Btn_Video");
    // The video of the offer never reports (it failed); the navigation's video icon starts another.
    Form::beginRewardVideo();
    QelHostCallback::finishWatchView();
    EXPECT_TRUE(m_form->granted.empty());
    EXPECT_EQ(m_form->refreshed, 1);
}

// Both forms listen at once, so the report reaches both. Payment depends on which form made the
// offer, while the refresh goes to each listener.
TEST_F(FormServicesTest, OfTwoListeningFormsOnlyTheOfferingOneIsPaidAndBothRefresh) {
    OfferingForm* popup = OfferingForm::make(WINDOW_REWARD);
    m_scene->addChild(popup, 10);
    offerAndAnswer(popup, "Coins", "Btn_Video");
    QelHostCallback::finishWatchView();
    EXPECT_EQ(popup->granted, std::vector<std::string>{"Coins"});
    EXPECT_TRUE(m_form->granted.empty());
    EXPECT_EQ(popup->refreshed, 1);
    EXPECT_EQ(m_form->refreshed, 1);
}

TEST_F(FormServicesTest, AnOfferAnsweredAfterItsScreenLeftStartsNothing) {
    m_form->playVideo("Box_2", nullptr);
    m_driver.runFor(0.3f);
    // The dialog outlives the form that opened it, since its button can still be tapped. The
    // answer therefore must not reach back to the form, and m_form is not to be used after this
    // call.
    m_form->removeFromParent();
    tapWidget("Btn_Video");
    m_driver.runFor(0.35f);
    EXPECT_EQ(hostCallCount("playRewardVideo"), 0);
}

class MiniGameTest : public FormServicesTest {
protected:
    void SetUp() override {
        FormServicesTest::SetUp();
        // This opener only keeps the result handler and pushes an empty scene. Returning true
        // tells the launcher that the games did open.
        MiniGameLauncher::setOpener([this](bool, MiniGameLauncher::ResultHandler onResult) {
            m_onResult = std::move(onResult);
            mv::Director::getInstance().pushScene(mv::Scene::create());
            return true;
        });
        countNotification(notify::kRefreshCoin);
        // A start of 20 coins tells the outcomes apart: a win leaves 70, any other result leaves
        // 20.
        SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 20);
    }
    // The mini-games report and pop their scene.
    void finishMiniGame(int result) {
        // The result is reported while the mini-game's scene is still on top, and only then is the
        // scene popped. The reward thus has to cope with arriving before the return. The step lets
        // the change of scene take effect.
        m_onResult(result);
        mv::Director::getInstance().popScene();
        m_driver.step();
    }
    std::string coinLabel() {
        return dynamic_cast<mv::Text*>(m_scene->getNavForm()->findDescendantByName("Label_Coin"))
            ->getString();
    }

    // Filled by the opener in SetUp, so finishMiniGame can be called only after playMiniGame has
    // opened the games.
    MiniGameLauncher::ResultHandler m_onResult;
};

TEST_F(MiniGameTest, AWonGamePaysFiftyCoinsWithAnObtainedPopupAfterTheReturn) {
    int done = 0;
    m_form->playMiniGame(false, [&done] { ++done; });
    m_driver.step();
    EXPECT_NE(mv::Director::getInstance().getRunningScene(), m_scene);
    EXPECT_EQ(music(), "") << "the game's music stops while the mini-games play";
    EXPECT_EQ(hostCallCount("censusEventTimes"), 1);

    m_driver.runFor(2.0f);
    finishMiniGame(1);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0), 70);
    EXPECT_EQ(notificationCount(notify::kRefreshCoin), 1);
    EXPECT_EQ(coinLabel(), "70") << "the coin board is current";
    // The coins are there as soon as the game scene is back, but the closure follows a moment
    // later: it has not run yet here and has run once after another 0.1 seconds.
    EXPECT_EQ(done, 0);
    m_driver.runFor(0.1f);
    EXPECT_EQ(done, 1);
    Form* popup = UIManager::instance()->findForm(WINDOW_BUY_SUCCESS);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), m_form) << "on the form that opened the mini-games";
}

// Result 2 stands for the outcomes that pay nothing. The caller's closure must still run, because
// a form may be waiting for it to carry on.
TEST_F(MiniGameTest, OtherResultsPayNothingButTheClosureStillRuns) {
    int done = 0;
    m_form->playMiniGame(false, [&done] { ++done; });
    m_driver.step();
    finishMiniGame(2);
    m_driver.runFor(0.15f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0), 20);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_BUY_SUCCESS), nullptr);
}

TEST_F(MiniGameTest, TheMiniGamesOpenWithTheHooksFilledAndLeavingTheListReturns) {
    MiniGameLauncher::setOpener({});
    int done = 0;
    m_form->playMiniGame(false, [&done] { ++done; });
    m_driver.step();
    EXPECT_NE(mv::Director::getInstance().getRunningScene(), m_scene);
    MiniGTools& tools = *MiniGTools::getInstance();
    EXPECT_TRUE(tools.isSoundEnabled());
    // The switch is flipped while the games are open. A hook that had copied the setting on
    // opening would still answer true here.
    SoundManage::instance()->setSoundOn(false);
    EXPECT_FALSE(tools.isSoundEnabled()) << "the main game's switch, asked each time";
    SoundManage::instance()->setSoundOn(true);
    EXPECT_FALSE(tools.isShowAdLeaveGame());
    EXPECT_FALSE(tools.isRejectPopAndNative());
    EXPECT_FALSE(tools.showBannerAdFunc || tools.hideBannerAdFunc || tools.isPopAdLoadedFunc);
    EXPECT_TRUE(tools.resultCallback);

    m_driver.runFor(3.1f);
    tapWidget("Button_Close");
    m_driver.runFor(0.15f);
    EXPECT_EQ(mv::Director::getInstance().getRunningScene(), m_scene);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0), 20) << "left at once: nothing paid";
    // The result callback is cleared on leaving, so nothing can report into a finished session.
    EXPECT_FALSE(tools.resultCallback);
}

// Needs no game scene: a plain scene with one touchable widget is enough for the static timing
// helpers of Form.
class FormTimingTest : public ScreenTest {
protected:
    void SetUp() override {
        m_scene = mv::Scene::create();
        m_driver.run(m_scene);
        m_widget = mv::Widget::create();
        m_widget->setTouchEnabled(true);
        m_scene->addChild(m_widget);
    }
    mv::Scene* m_scene = nullptr;
    mv::Widget* m_widget = nullptr;
};

// The widget is locked for the length of the delay and unlocked before the function runs, which is
// why the touch state is recorded inside the call. The second half removes the widget during the
// delay, and the pending call goes with it: the count stays at one.
TEST_F(FormTimingTest, ADelayedCallOnAWidgetKeepsItUntouchableAndDiesWithIt) {
    bool touchableAtCall = false;
    int calls = 0;
    Form::delayExecute(m_widget, 0.5f, [&] {
        touchableAtCall = m_widget->isTouchEnabled();
        ++calls;
    });
    EXPECT_FALSE(m_widget->isTouchEnabled());
    m_driver.runFor(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(touchableAtCall);

    Form::delayExecute(m_widget, 0.5f, [&] { ++calls; });
    m_widget->removeFromParent();
    m_driver.runFor(1.0f);
    EXPECT_EQ(calls, 1);
}

// The first tap is at 0 seconds and the second at 3. At 7 seconds the dot is still hidden,
// although the first tap's five seconds ended at 5, so the second tap restarted the wait. It ends
// at 8, and the check at 8.05 finds the dot visible.
TEST_F(FormTimingTest, TheRedDotComesBackFiveSecondsAfterTheLastTap) {
    mv::Widget* dot = mv::Widget::create();
    dot->setName("Img_RedDot");
    m_widget->addChild(dot);
    Form::delayShowReddot(m_widget);
    EXPECT_FALSE(dot->isVisible());
    m_driver.runFor(3.0f);
    Form::delayShowReddot(m_widget);
    m_driver.runFor(4.0f);
    EXPECT_FALSE(dot->isVisible());
    m_driver.runFor(1.05f);
    EXPECT_TRUE(dot->isVisible());
}

TEST_F(FormTimingTest, DelayShowNodeTakesItsDelayPlusThreeStepsOfItsSpeed) {
    struct Case {
        FORM_SHOW_SPEED speed;
        float total;
    };
    for (const Case& c : {Case{FORM_SHOW_SPEED_FAST, 0.15f}, Case{FORM_SHOW_SPEED_NORMAL, 0.3f},
                          Case{FORM_SHOW_SPEED_SLOW, 0.45f}}) {
        SCOPED_TRACE(c.speed);
        Form::delayShowNode(m_widget, 1.0f, c.speed, false);
        EXPECT_FLOAT_EQ(m_widget->getScale(), 0.0f);
        // Checks 0.04 seconds before the end and 0.01 after it. The fast speed has steps of 0.05,
        // so three take 0.15 and the widget reaches full size at 1.15 seconds, between the checks
        // at 1.11 and 1.16.
        m_driver.runFor(1.0f + c.total - 0.04f);
        EXPECT_NE(m_widget->getScale(), 1.0f);
        m_driver.runFor(0.05f);
        EXPECT_FLOAT_EQ(m_widget->getScale(), 1.0f);
    }
}

TEST_F(FormTimingTest, RestoringAWidgetMovesItHomeAtOnceOrOverTime) {
    // The home position travels with the widget as text in its tag data. The restoring calls read
    // it from there, so it has to be set before the widget is moved.
    m_widget->setTagData(qel::QelUtils::pointToString({100, 50}));
    m_widget->setPosition({300, 300});
    Form::restoreWidgetPosition(m_widget, 0);
    EXPECT_EQ(m_widget->getPosition(), (mv::Vec2{100, 50}));

    m_widget->setPosition({300, 300});
    m_widget->setOpacity(40);
    m_widget->addChild(mv::Node::create(), 0, 1000);
    // With a duration the widget flies home and cannot be touched on the way. On arrival it is
    // touchable and opaque again, and the child with tag 1000 is gone.
    Form::restoreAndDisableWidget(m_widget, 0.5f, 7);
    EXPECT_FALSE(m_widget->isTouchEnabled());
    m_driver.runFor(0.55f);
    EXPECT_EQ(m_widget->getPosition(), (mv::Vec2{100, 50}));
    EXPECT_TRUE(m_widget->isTouchEnabled());
    EXPECT_EQ(m_widget->getOpacity(), 255);
    EXPECT_EQ(m_widget->getChildByTag(1000), nullptr);
}

TEST_F(FormTimingTest, APopupClosesOnceAndOnlyWithItsDialogWidget) {
    OfferingForm* form = OfferingForm::make(WINDOW_PHOTO);
    m_scene->addChild(form);
    mv::Node* root = mv::Node::create();
    form->addChild(root);
    mv::Node* dialog = mv::Node::create();
    dialog->setName("Img_Dialog");
    root->addChild(dialog);

    // A missing dialog widget makes the call return false and leave everything in place.
    // "Panel_Game" does not exist under this root either, yet the later call succeeds, so only the
    // dialog is required.
    EXPECT_FALSE(form->closeFormAction(root, true, "Panel_Game", "Img_Missing"));
    m_driver.runFor(0.5f);
    EXPECT_EQ(form->getParent(), m_scene) << "no dialog widget: not even the form goes";

    int calls = 0;
    EXPECT_TRUE(
        form->closeFormAction(root, true, "Panel_Game", "Img_Dialog", [&calls](mv::Node*) { ++calls; }));
    // The form is already closing, so this call is refused and its callback dropped. The single
    // count at the end comes from the first call, whose callback runs between 0.25 and 0.35
    // seconds later.
    EXPECT_FALSE(
        form->closeFormAction(root, true, "Panel_Game", "Img_Dialog", [&calls](mv::Node*) { ++calls; }));
    m_driver.runFor(0.25f);
    EXPECT_EQ(calls, 0);
    m_driver.runFor(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_PHOTO), nullptr);
}

}  // namespace
