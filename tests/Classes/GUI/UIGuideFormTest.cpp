/*
 * Checks the guide overlay's hints against game time: where the finger is at chosen moments of a
 * slide or a stir, that a new hint replaces the old one, and that touches reach the widget below.
 * The form comes from UIManager once the hall has started, so SetUp must run the scene before
 * looking it up. The runFor calls in a test add up, so changing one moves every later sample.
 */
#include "GUI/UIGuideForm.h"

#include <gtest/gtest.h>

#include "Classes/GUI/support/ScreenTest.h"
#include "GUI/GameScene.h"
#include "GUI/UIManager.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/Widget.h"

namespace {

class UIGuideFormTest : public ScreenTest {
protected:
    void SetUp() override {
        m_scene = startGameScene();
        m_guide = dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_UI_GUIDE));
        ASSERT_NE(m_guide, nullptr);
        // The hall's check-in card shows its own drag hint 1 s after the start; the tests begin after
        // it, with every hint hidden.
        m_driver.runFor(1.1f);
        // Without this the hall's own hint would still be showing, and the first test expects
        // hidden hints.
        m_guide->autoHideGuide();
    }
    mv::Node& finger() { return *m_guide->getFinger(); }

    GameScene* m_scene = nullptr;
    UIGuideForm* m_guide = nullptr;
};

TEST_F(UIGuideFormTest, EachHintHoldsItsLoopingAnimation) {
    for (mv::Node* hint : {m_guide->getFinger(), m_guide->getTapMarker(), m_guide->getIndicator()}) {
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->isVisible());
        ASSERT_EQ(hint->getChildrenCount(), 1u);
        // The looping animation runs on the hint's only child, even while the hint is hidden; the
        // hint node itself is left free for the movement.
        EXPECT_EQ(hint->getChildren().front()->getNumberOfRunningActions(), 1u);
    }
}

TEST_F(UIGuideFormTest, ASlideMovesAtFourHundredPointsASecondThenRestsOneSecond) {
    m_guide->showSlideGuide({100, 100}, {300, 100});
    EXPECT_TRUE(finger().isVisible());
    m_driver.runFor(0.25f);
    // 200 points at 400 a second take 0.5 s, so halfway through, at 0.25 s, the finger is at 100 +
    // 100 = 200.
    EXPECT_NEAR(finger().getPositionX(), 200, 2);
    m_driver.runFor(0.25f);
    EXPECT_NEAR(finger().getPositionX(), 300, 1);
    m_driver.runFor(0.9f);
    EXPECT_NEAR(finger().getPositionX(), 300, 1) << "resting";
    m_driver.runFor(0.2f);
    // The samples are now at 1.6 s. Move and rest end at 1.5 s, so the second pass has been under
    // way for 0.1 s.
    EXPECT_LT(finger().getPositionX(), 300) << "starting over from the first point";
}

TEST_F(UIGuideFormTest, AStirPassLastsSixAndAHalfSecondsAndEndsWhereItBegan) {
    m_guide->showRoll({100, 100}, {400, 300});
    m_driver.runFor(0.5f);
    EXPECT_NEAR(finger().getPositionX(), 400, 1);
    m_driver.runFor(0.3f);
    EXPECT_NEAR(finger().getPositionX(), 300, 1);
    m_driver.runFor(5.6f);
    // 0.5 + 0.3 + 5.6 makes 6.4 s; the expected x is about 433.3, beyond the second point's 400.
    EXPECT_NEAR(finger().getPositionX(), 400 + 100.0f / 3, 3) << "the last swing heads back at 6.4 s";
    m_driver.runFor(0.117f);
    // At 6.517 s the next pass may already have begun. It covers 300 points in its first 0.5 s,
    // about 10 in 0.017 s, which the tolerance of 15 allows.
    EXPECT_NEAR(finger().getPositionX(), 100, 15) << "back on the start point at 6.5 s";
}

TEST_F(UIGuideFormTest, ShowingAHintHidesTheOthers) {
    m_guide->showSlideGuide({100, 100}, {300, 100});
    m_guide->showClick({500, 200});
    EXPECT_FALSE(finger().isVisible());
    // Hiding must also stop the movement, or the old slide would go on running on the hidden
    // finger.
    EXPECT_EQ(finger().getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(m_guide->getTapMarker()->isVisible());
    EXPECT_EQ(m_guide->getTapMarker()->getPosition(), (mv::Vec2{500, 200}));
    m_guide->showIndicator({10, 10});
    EXPECT_FALSE(m_guide->getTapMarker()->isVisible());
    EXPECT_TRUE(m_guide->getIndicator()->isVisible());
    m_guide->autoHideGuide();
    EXPECT_FALSE(m_guide->getIndicator()->isVisible());
}

TEST_F(UIGuideFormTest, TouchesPassThroughTheOverlayWithOrWithoutAHint) {
    mv::Widget* target = mv::Widget::create();
    target->setContentSize({100, 100});
    target->setPosition({450, 290});
    target->setTouchEnabled(true);
    int ended = 0;
    target->addTouchEventListener(
        [&ended](mv::Ref*, mv::TouchEventType type) { ended += type == mv::TouchEventType::Ended; });
    m_scene->getCurrentScreen()->addChild(target);
    m_driver.tap({500, 340});
    m_guide->showClick({500, 340});
    m_driver.tap({500, 340});
    // One tap without a hint and one with the hint right on the tapped point; 2 means that neither
    // was swallowed.
    EXPECT_EQ(ended, 2);
}

}  // namespace
