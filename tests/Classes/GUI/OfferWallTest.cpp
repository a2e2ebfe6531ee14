#include <gtest/gtest.h>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/SaveManage.h"
#include "GUI/GameScene.h"
#include "GUI/Loading/HomeForm.h"
#include "GUI/UIManager.h"
#include "SDK/QelHostCallback.h"

namespace {

class OfferWallTest : public ScreenTest {
protected:
    int coins() const { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }
    bool obtainedPopupShown() const { return UIManager::instance()->findForm(WINDOW_BUY_SUCCESS) != nullptr; }
    // The host reports a finished offer; the popup comes half a second later.
    void finishOffer(int amount) {
        QelHostCallback::finishgift(amount);
        m_driver.runFor(0.6f);
    }
};

// The two screens that open the offer wall pay its rewards, each exactly once, while they show.
TEST_F(OfferWallTest, TheScreensThatOpenTheOfferWallPayItsReward) {
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 20);
    m_driver.run(HomeForm::scene());
    m_driver.step();
    finishOffer(100);
    EXPECT_EQ(coins(), 120) << "the home screen";
    EXPECT_TRUE(obtainedPopupShown());

    startGameScene();
    m_driver.step();
    ASSERT_EQ(UIManager::instance()->findForm(WINDOW_HOME), nullptr) << "the home screen has gone";
    finishOffer(35);
    EXPECT_EQ(coins(), 155) << "the hall's menu, once";
    EXPECT_TRUE(obtainedPopupShown());
}

TEST_F(OfferWallTest, AZeroOrNegativeRewardNeverLowersTheCoins) {
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 50);
    startGameScene();
    for (int amount : {0, -1, -50, -2147483647 - 1}) {
        finishOffer(amount);
        EXPECT_EQ(coins(), 50) << amount;
        EXPECT_FALSE(obtainedPopupShown()) << amount;
    }
}

}  // namespace
