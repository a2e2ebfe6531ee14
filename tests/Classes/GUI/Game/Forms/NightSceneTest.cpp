/*
 * Replaces the running scene of play with the night and follows it until a new scene of play has
 * taken over. The fixture leaves the night on screen with its fade finished; the test then runs
 * the clock in stretches that end just before or after an expected change.
 */
#include "GUI/Game/Forms/NightScene.h"

#include <gtest/gtest.h>

#include "Classes/GUI/support/ScreenTest.h"
#include "GUI/Game/Forms/HallForm.h"
#include "GUI/GameScene.h"
#include "GUI/UIManager.h"
#include "engine/director/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

class NightSceneTest : public ScreenTest {
protected:
    void SetUp() override {
        startGameScene();
        // Half a second lets the scene of play settle, and 1.1 s then outlasts the one-second
        // fade.
        m_driver.runFor(0.5f);
        mv::Director::getInstance().replaceSceneWithFade(NightScene::scene(), 1.0f);
        m_driver.runFor(1.1f);
    }
};

TEST_F(NightSceneTest, TheNightIsSilentAndPlaysEveningThenMorningBeforeTheNextDay) {
    auto* night = dynamic_cast<NightSceneForm*>(UIManager::instance()->findForm(WINDOW_NIGHT_SCENE));
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(music(), "") << "the music stops with the night";
    ASSERT_NE(night->getHouse(), nullptr);
    m_driver.pressBack();
    m_driver.runFor(2.0f);
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_NIGHT_SCENE), nullptr) << "the back key does nothing";
    EXPECT_EQ(night->getHouse()->getCurrentAnimationName(), "baizhuanhei");
    EXPECT_EQ(GameScene::running(), nullptr) << "the next day waits for the morning";
    // This stretch ends 6.1 s after the fade began and the next at 7.3 s, so the hand-over must
    // fall between the two.
    m_driver.runFor(3.0f);
    EXPECT_EQ(GameScene::running(), nullptr);
    m_driver.runFor(1.2f);
    GameScene* next = GameScene::running();
    ASSERT_NE(next, nullptr);
    auto* hall = dynamic_cast<HallForm*>(next->getHallForm());
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->getShopState(), HallShopState_NotOpen) << "a new hall starts at the check-in";
    EXPECT_NE(findShown("Img_CheckIn_Page"), nullptr);
}

}  // namespace
