/*
 * Tests the cake screen on three levels: the win and loss rules as plain functions, the widget
 * names in its layout, and the running form driven by taps and simulated time. The fixture opens
 * the form in a game scene, and the tests follow it through reportState, which gives the step, the
 * time and the taps as text. From the choose step, Btn_Eat leads to a game against the clock and
 * Btn_Play to one of blowing out candles. The tests take both to a won or lost step and check that
 * the button panel is then shown.
 */
#include "GUI/Game/Forms/EnjoyCakeForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/StateReport.h"
#include "Entity/Player.h"
#include "GUI/GameScene.h"
#include "GUI/UIManager.h"
#include "engine/layout/LayoutCheck.h"
#include "engine/render/RenderTexture.h"

namespace {

// A win is judged before a loss in both rules. Ten taps win even with 31 misses, while nine taps
// lose at 30 misses; an eaten cake wins even with 0 s left.
TEST(CakeEatingRules, EveryPairOfCountsPastAThresholdHasOneOutcome) {
    using O = EnjoyCakeForm::Outcome;
    struct Blow {
        int taps, misses;
        O outcome;
    };
    const Blow blows[] = {
        {9, 29, O::kUndecided}, {10, 0, O::kWon},  {10, 30, O::kWon}, {10, 31, O::kWon},  // ten flames win
        {11, 40, O::kWon},      {9, 30, O::kLost}, {0, 33, O::kLost},
    };
    for (const Blow& b : blows)
        EXPECT_EQ(EnjoyCakeForm::blowOutcome(b.taps, b.misses), b.outcome) << b.taps << " taps " << b.misses;
    struct Eat {
        bool eaten;
        float timeLeft;
        O outcome;
    };
    // An unfinished cake is already lost at 0.4 s but still undecided at 1.2 s, so the loss does
    // not wait for the clock to reach zero.
    const Eat eats[] = {
        {true, 5.0f, O::kWon},   {true, 0.4f, O::kWon},  // eaten in the last second
        {true, 0.0f, O::kWon},                           // time ran out just after the last bite
        {false, 0.4f, O::kLost}, {false, 0.0f, O::kLost}, {false, 1.2f, O::kUndecided},
    };
    for (const Eat& e : eats)
        EXPECT_EQ(EnjoyCakeForm::eatOutcome(e.eaten, e.timeLeft), e.outcome)
            << e.eaten << " at " << e.timeLeft;
}

TEST(CakeEatingLayout, HoldsEveryWidgetTheScreenLooksUp) {
    const std::vector<std::string_view> names = {
        "Panel_Button",    "Btn_Next",       "Img_Bg",         "Img_Desk",    "Img_Saucer",
        "Img_Number_Back", "Img_Tips",       "LoadingBar",     "Img_Number",  "Img_Rotate",
        "Img_Cake",        "Img_Dot1",       "Btn_Eat",        "Btn_Play",    "Panel_Eat",
        "Panel_Cake",      "Panel_Role",     "Img_Percent",    "Loading_Bar", "Img_Candle1",
        "Img_Candle5",     "Particle_Fire1", "Particle_Fire5", "Panel_Fire1", "Panel_Fire5"};
    const mv::LayoutCheckResult result = mv::checkLayoutNames("ui/UI_Enjoy_Cake.csb", names);
    EXPECT_TRUE(result.loaded);
    // googletest evaluates the streamed part only when the expectation fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(result.missing.empty()) << result.missing.front();
}

class EnjoyCakeFormTest : public ScreenTest {
protected:
    // When the ASSERT at the end fails, googletest skips the test body, which is why the tests use
    // m_screen without a null check of their own.
    void SetUp() override {
        m_scene = startGameScene();
        Player::getInstance()->setModelID(1);
        Player::getInstance()->setAssistID(1);
        m_scene->showWinForm(WINDOW_ENJOY_CAKE);
        m_driver.runFor(3.1f);
        m_screen = dynamic_cast<EnjoyCakeForm*>(UIManager::instance()->findForm(WINDOW_ENJOY_CAKE));
        ASSERT_NE(m_screen, nullptr);
    }
    // Asks the form afresh on each call, so a string kept by a test stays as it was while the
    // clock moves on.
    std::string state(const char* key) const {
        StateFields fields;
        m_screen->reportState(fields);
        return fields.get(key);
    }
    // Bites over the whole cake, a grid of taps; with `leaveLast` a bite's worth round the spot
    // (0, 100) is left for later.
    void biteAllOver(bool leaveLast = false) {
        // The grid is 7 by 7 spots, 50 apart. With leaveLast, spots nearer than 125 to (0, 100)
        // are skipped: (0, 0) is 100 away and left out, (100, 0) is about 141 away and bitten.
        for (int dx = -150; dx <= 150; dx += 50)
            for (int dy = -150; dy <= 150; dy += 50)
                if (!leaveLast || std::hypot(dx, dy - 100) >= 125)
                    m_driver.tap(spot(dx, dy));
    }
    mv::Vec2 spot(int dx, int dy) const {
        return centreOf(m_screen->findDescendantByName("Img_Cake")) +
               mv::Vec2{static_cast<float>(dx), static_cast<float>(dy)};
    }
    // A screen without a button panel counts as not shown; the null test has to come first.
    bool nextShown() const { return m_screen->getButtonPanel() && m_screen->getButtonPanel()->isVisible(); }

    GameScene* m_scene = nullptr;
    EnjoyCakeForm* m_screen = nullptr;
};

TEST_F(EnjoyCakeFormTest, AWholeCakeEatenInTimeIsASuccessAndNextLeadsToTheTill) {
    EXPECT_EQ(state("step"), "choose");
    ASSERT_NE(m_screen->getEatenPicture(), nullptr) << "the cake shows from the start of eat mode";
    EXPECT_FALSE(m_screen->checkEatFinish());
    tapWidget("Btn_Eat");
    EXPECT_EQ(state("step"), "eat");
    m_driver.runFor(1.3f);
    EXPECT_EQ(state("time"), "9");
    biteAllOver();
    EXPECT_TRUE(m_screen->checkEatFinish());
    EXPECT_EQ(state("step"), "won");
    EXPECT_TRUE(nextShown());
    const std::string left = state("time");
    m_driver.runFor(2.0f);
    EXPECT_EQ(state("time"), left) << "the clock stops at the success";
    tapWidget("Btn_Next");
    m_driver.runFor(4.2f);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_CHECKOUT);
}

TEST_F(EnjoyCakeFormTest, ACakeLeftWhenTheTimeRunsOutIsAFailureWithItsNext) {
    tapWidget("Btn_Eat");
    // The clock starts about 1.2 s after the tap, so 9.5 s of play leaves roughly half a second of
    // the ten. That is under the limit for a loss, yet the step stays at eat until a bite is
    // judged.
    m_driver.runFor(1.2f + 9.5f);
    EXPECT_EQ(state("step"), "eat") << "the last second still runs";
    // One bite that ends with most of the cake left, in the last second: the failure comes now.
    mv::Node* cake = m_screen->findDescendantByName("Img_Cake");
    m_driver.tap(centreOf(cake));
    EXPECT_EQ(state("step"), "lost");
    EXPECT_TRUE(nextShown());
    m_driver.runFor(1.0f);
    EXPECT_EQ(state("step"), "lost") << "one outcome only";
}

TEST_F(EnjoyCakeFormTest, ACakeEatenAsTheTimeRunsOutIsASuccessNotAStuckScreen) {
    tapWidget("Btn_Eat");
    m_driver.runFor(1.2f + 6.0f);
    biteAllOver(true);
    EXPECT_FALSE(m_screen->checkEatFinish()) << "a last bit of the cake is left";
    // Waits for the clock to show 0 instead of for a fixed time, since the bites before it may use
    // up time too. The loop gives up after 240 frames, and the two ASSERTs then stop the test.
    for (int frame = 0; frame < 60 * 4 && state("time") != "0"; ++frame)
        m_driver.step();
    ASSERT_EQ(state("time"), "0") << "the last second";
    ASSERT_EQ(state("step"), "eat");
    // The last bite goes down in the last second and the time is up before the finger lifts.
    m_driver.touchBegan(spot(0, 100));
    // The finger stays down for this whole second, so the win has to come from the clock running
    // out on an eaten cake and not from the end of the touch.
    m_driver.runFor(1.0f);
    EXPECT_EQ(state("step"), "won");
    EXPECT_TRUE(nextShown());
    m_driver.touchEnded(spot(0, 100));
    m_driver.step();
    EXPECT_EQ(state("step"), "won") << "one outcome only";
}

TEST_F(EnjoyCakeFormTest, TenFlamesWinAndTapsPastThemCountForNothing) {
    tapWidget("Btn_Play");
    EXPECT_EQ(state("step"), "blow");
    EXPECT_FALSE(findShown("Btn_Eat")) << "the choice is made once";
    // Calls the click handler directly, without waiting for flames to rise; the remainder keeps
    // the index below kCandles. Calls eleven and twelve must leave the count at 10.
    for (int n = 0; n < 12; ++n)
        m_screen->onClickBlowCandle(n % EnjoyCakeForm::kCandles);
    EXPECT_EQ(m_screen->getTaps(), 10);
    m_driver.runFor(0.5f);
    EXPECT_EQ(state("step"), "won");
    EXPECT_EQ(state("taps"), "10");
    EXPECT_TRUE(nextShown());
}

TEST_F(EnjoyCakeFormTest, CandlesLeftToSinkThirtyTimesLoseAndStopRising) {
    tapWidget("Btn_Play");
    // Tapping real flames as they come: a candle's rise shows its flame panel.
    int tapped = 0;
    // Taps three flames at most, far from the ten that win, so the long wait below can only end in
    // a loss.
    for (int frame = 0; frame < 60 * 8 && tapped < 3; ++frame) {
        if (mv::Node* flame = findShown("Panel_Fire1")) {
            m_driver.tap(centreOf(flame));
            ++tapped;
        }
        m_driver.step();
    }
    EXPECT_EQ(m_screen->getTaps(), tapped);
    m_driver.runFor(60.0f);
    EXPECT_GE(m_screen->getMisses(), EnjoyCakeForm::kMissesToLose);
    EXPECT_EQ(state("step"), "lost");
    EXPECT_TRUE(nextShown());
    // The loss may come with more misses than the limit, so what is checked is that the count
    // stands still afterwards.
    const int misses = m_screen->getMisses();
    m_driver.runFor(10.0f);
    EXPECT_EQ(m_screen->getMisses(), misses) << "no candle rises after the end";
}

}  // namespace
