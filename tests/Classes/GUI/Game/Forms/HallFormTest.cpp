/*
 * Plays the hall screen through a whole working day with simulated touches, from the time card to
 * the hand-over to the night. The helpers of the fixture each perform one stage of the morning and
 * wait out its animations, and openTheShop() chains them for tests that start with customers.
 * Order matters: the card must be punched before the floor can be wiped, and the floor wiped
 * before the desk task can end. Screens outside the hall are not played; their results are
 * imitated by a notification or a flag on Player.
 */
#include "GUI/Game/Forms/HallForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/SaveManage.h"
#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/ui/Widget.h"

namespace {

class HallFormTest : public ScreenTest {
protected:
    void SetUp() override {
        // Player is a singleton, so flags raised by one test would reach the next. They are
        // cleared before the scene starts and again in TearDown.
        Player::getInstance()->setShopClose(false);
        Player::getInstance()->setMatchFree(false);
        m_scene = startGameScene();
        m_hall = dynamic_cast<HallForm*>(m_scene->getHallForm());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use m_hall
        // without checking it.
        ASSERT_NE(m_hall, nullptr);
    }
    void TearDown() override {
        Player::getInstance()->setShopClose(false);
        Player::getInstance()->setMatchFree(false);
    }

    static int savedDay() { return SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0); }

    // Drags the time card down into the clock and waits for the card to close.
    void punchCard() {
        mv::Node* card = findShown("Img_CheckIn_Page");
        // Ends this helper only; the calling test goes on and reports its own failures.
        ASSERT_NE(card, nullptr);
        const mv::Vec2 from = centreOf(card);
        m_driver.drag(from, from - mv::Vec2(0, 150), 0.3f);
        // The three stages add up to 6.8 s, which leaves 0.4 s to spare.
        m_driver.runFor(7.2f);  // 5.5 s of stamping, 0.3 s of closing, 1 s of the tool sliding in
    }
    // One stroke of the cleaning tool over each piece of dirt of the morning's mode.
    void wipeFloor() {
        // The cleaning mode picks both the tool and the kind of dirt: mode 0 pairs Img_Mop with
        // Img_Laji_, any other mode Img_Cleaner with Img_Water_.
        mv::Node* tool = findShown(m_hall->getCleaningMode() == 0 ? "Img_Mop" : "Img_Cleaner");
        ASSERT_NE(tool, nullptr);
        const char* prefix = m_hall->getCleaningMode() == 0 ? "Img_Laji_" : "Img_Water_";
        // Pieces are numbered from 1, and the first number without a visible node ends the loop,
        // so a gap in the numbers would leave later pieces unwiped.
        for (int n = 1; mv::Node* item = findVisible(prefix + std::to_string(n)); ++n) {
            const mv::Vec2 home = centreOf(tool);
            const mv::Vec2 brush = centreOf(tool->getChildByName("Panel_Collision"));
            // The finger holds the tool by its centre but the brush must meet the dirt, so the
            // target is shifted by the distance between them. With the tool at (100, 100), its
            // brush at (80, 60) and the dirt at (300, 200), the finger goes to (320, 240).
            m_driver.drag(home, centreOf(item) + (home - brush), 0.3f);
            m_driver.runFor(0.3f);
        }
    }
    void tapClose() {
        m_driver.runFor(1.1f);  // the button pops in after 1 s
        tapWidget("Btn_Close");
        m_driver.runFor(0.4f);
    }
    bool boardShown() { return findVisible("Panel_Board") != nullptr; }
    void openTheShop() {
        punchCard();
        wipeFloor();
        m_driver.runFor(1.1f);
        // Stands in for playing the desk screen, which would report its end this way. The wait
        // before it lets the hall set the day's task first.
        mv::NotificationCenter::getInstance().postNotification(notify::kFinishPrepareDesk);
        m_driver.runFor(1.1f);
        tapClose();
    }

    GameScene* m_scene = nullptr;
    HallForm* m_hall = nullptr;
};

// The day as one table: each event, the state before and after it, and what the hall then shows.
TEST_F(HallFormTest, TheDayMovesFromTheCheckInToTheNight) {
    // The rows are steps of one day in one hall, not independent cases: each starts from the state
    // the row before it left, so they cannot be reordered or run alone.
    struct Row {
        const char* event;
        std::function<void()> act;
        int before;
        int after;
        std::function<bool()> shows;
    };
    const Row rows[] = {
        {"a new hall shows the time card", [] {}, 0, 0,
         [&] { return findShown("Img_CheckIn_Page") != nullptr; }},
        {"the punched card leads to the cleaning", [&] { punchCard(); }, 0, 0,
         [&] { return findVisible("Panel_Clearing") != nullptr && m_hall->getPopLayer() == nullptr; }},
        {"the clean floor brings the day's task and its tip", [&] { wipeFloor(), m_driver.runFor(1.1f); }, 0,
         1,
         [&] {
             // A task's tip carries the module id as its tag, which is how the tip is found here
             // and missed once the task is done.
             return m_hall->getPendingModules() == std::vector<int>{HallForm::kFrontDeskModule} &&
                    m_hall->getTipsPanel()->getChildByTag(HallForm::kFrontDeskModule) != nullptr;
         }},
        {"the desk screen's end opens the shop and shows the open board",
         [&] {
             mv::NotificationCenter::getInstance().postNotification(notify::kFinishPrepareDesk);
             m_driver.runFor(1.1f);
         },
         1, 2, [&] { return boardShown() && m_hall->getTipsPanel()->getChildByTag(5) == nullptr; }},
        {"closing the open board lets the customers in", [&] { tapClose(), m_driver.runFor(0.5f); }, 2, 2,
         [&] { return !boardShown() && m_hall->customersInHall() == 1; }},
        {"back from the free contest the close board counts the day",
         [&] {
             // Raising the flag and showing the hall again imitates the return from the contest.
             // The hall has to lower the flag itself, which the row checks along with the saved
             // day.
             Player::getInstance()->setShopClose(true);
             m_scene->showWinForm(WINDOW_HALL);
             m_driver.runFor(1.1f);
         },
         2, 3, [&] { return boardShown() && savedDay() == 2 && !Player::getInstance()->getShopClose(); }},
        {"closing the close board hands over to the night",
         [&] {
             tapClose();
             m_driver.runFor(1.0f);
         },
         3, 3, [&] { return UIManager::instance()->findForm(WINDOW_NIGHT_SCENE) != nullptr; }},
    };
    // Holds a reference because the last row replaces the hall with the night, and getShopState is
    // still called after that.
    mv::RefPtr<HallForm> keep(m_hall);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        EXPECT_EQ(m_hall->getShopState(), row.before);
        row.act();
        EXPECT_EQ(m_hall->getShopState(), row.after);
        EXPECT_TRUE(row.shows());
    }
}

TEST_F(HallFormTest, TheTwoDesksStandForTheirOwnModules) {
    punchCard();
    wipeFloor();
    m_driver.runFor(1.1f);
    ASSERT_EQ(m_hall->getPendingModules(), std::vector<int>{HallForm::kFrontDeskModule});
    // The back desk is tried first, while the front desk's task is pending, so the refusal comes
    // from the module and not from a lack of tasks.
    tapWidget("Panel_Desk2");
    m_driver.runFor(1.1f);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_HALL) << "the back desk is not today's task";
    tapWidget("Panel_Desk1");
    m_driver.runFor(1.1f);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_WASH_DESK);
    EXPECT_EQ(m_hall->getPendingModules(), std::vector<int>{HallForm::kFrontDeskModule})
        << "pending until the screen reports its end";
}

TEST_F(HallFormTest, ACloseBoardCutShortByLeavingTheHallComesOnTheReturn) {
    openTheShop();
    // Fixes the starting point of the count: 0 is read as day 1, and closing once must save 2.
    SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, 0);
    Player::getInstance()->setShopClose(true);
    m_scene->showWinForm(WINDOW_HALL);
    // Shorter than the 1.1 s the other tests allow for the board, so the hall is left while the
    // board is still due.
    m_driver.runFor(0.5f);
    m_scene->showWinForm(WINDOW_ACTOR_AVATAR);  // the hall leaves before its board shows
    // Long past the moment the board was due, so one that came up in spite of the change of screen
    // would be seen.
    m_driver.runFor(3.2f);
    EXPECT_FALSE(boardShown());
    // The test does not raise the shop-close flag again; the interrupted closing has to be resumed
    // from what the hall kept.
    m_scene->showWinForm(WINDOW_HALL);
    m_driver.runFor(1.1f);
    EXPECT_EQ(m_hall->getShopState(), HallShopState_Closing);
    EXPECT_TRUE(boardShown());
    EXPECT_EQ(savedDay(), 2) << "a day stored as 0 is day 1, and the board counts it once";
}

TEST_F(HallFormTest, TheMorningHintsStayWhileTheHallLooksForCustomers) {
    auto* guide = dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_UI_GUIDE));
    m_driver.runFor(1.2f);
    ASSERT_TRUE(guide->getFinger()->isVisible()) << "the card's drag hint";
    // The looks for a customer run on a timer and find nobody this early. They must not take away
    // a hint that belongs to the morning.
    m_driver.runFor(4.5f);
    EXPECT_TRUE(guide->getFinger()->isVisible()) << "still shown after two looks for a standing customer";
    punchCard();
    m_driver.runFor(1.0f);
    EXPECT_TRUE(guide->getIndicator()->isVisible()) << "the cleaning's indicator";
    m_driver.runFor(4.5f);
    EXPECT_TRUE(guide->getIndicator()->isVisible());
}

TEST_F(HallFormTest, ACustomerWaitsIsTappedAndRefusedThenWalksOut) {
    openTheShop();
    // Time for a customer to come in, walk to a place and stand there; a tap is only tried on one
    // that stands.
    m_driver.runFor(20.0f);
    ASSERT_FALSE(m_hall->getCustomers().empty());
    RoleArmature* customer = m_hall->getCustomers().front();
    ASSERT_TRUE(customer->getIsStand());
    m_driver.tap(centreOf(customer->getBody()));
    m_driver.runFor(1.0f);
    EXPECT_EQ(Player::getInstance()->getCurrentRole(), customer);
    ASSERT_NE(UIManager::instance()->findForm(WINDOW_SELECT_MODEL), nullptr);
    // Taken before the refusal, so that the final check compares with the real number and not with
    // an assumed one.
    const int inHall = m_hall->customersInHall();
    tapWidget("Btn_Exit");
    m_driver.runFor(0.5f);
    EXPECT_EQ(Player::getInstance()->getCurrentRole(), nullptr);
    // A refused customer counts as a finished job too.
    EXPECT_EQ(m_hall->getJobsDone(), 1);
    // With the 0.5 s above, 1.6 s have passed since the exit, which is more than the second the
    // customer waits.
    m_driver.runFor(1.1f);
    EXPECT_TRUE(customer->getIsGoingBack()) << "it walks out a second after refusing";
    EXPECT_EQ(m_hall->customersInHall(), inHall - 1);
}

}  // namespace
