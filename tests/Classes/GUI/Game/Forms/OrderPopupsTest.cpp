/*
 * Plays the order popup, the coin unlock popup and the day tip with simulated touches. Results are
 * read from the open forms, the saved day and coins, the player's chosen model and the
 * notifications posted. The first fixture opens the order popup and records what its listener
 * receives; the second extends it with the unlock popup and a log of posts. Tests set the saved
 * day and coins they depend on and then run the clock past the popups' delays, since taps made
 * during a block or a closing animation are ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "Entity/Player.h"
#include "GUI/Game/Forms/SelectModelForm.h"
#include "GUI/Game/Forms/UnlockItemForm.h"
#include "GUI/Game/Forms/UnlockTipForm.h"
#include "GUI/Game/Forms/UnlockableItem.h"
#include "GUI/GameNotifications.h"
#include "GUI/UIManager.h"
#include "Json/DonutModel.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/ui/Text.h"

namespace {

using Slot = SelectModelForm::SlotState;

// Builds a one-off model record through the same JSON constructor the game data uses. The key is
// pasted in unescaped, so it must hold no quotes or backslashes. ID and price are fixed at 9 and
// 60, because the slot rules tested with it turn on the day, the lock flag and the key.
DonutModel modelRecord(int clearDay, int isLock, const char* key) {
    const std::string json = std::string("{\"ID\": 9, \"Key\": \"") + key +
                             "\", \"Icons\": \"{1000}\", \"IsLock\": " + std::to_string(isLock) +
                             ", \"ClearCost\": 60, \"ClearDay\": " + std::to_string(clearDay) + "}";
    rapidjson::Document document;
    document.Parse(json.c_str());
    return DonutModel(document);
}

class OrderPopupsTest : public ScreenTest {
protected:
    void setDay(int day) { SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, day); }
    void setCoins(int coins) { SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, coins); }
    // A save without a coin entry reads as 0.
    int coins() const { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }

    // Opens the popup ready for taps. The listener is set before the popup is shown, and 0.6 s is
    // run because the model pictures take no touch during the first half second. The listener
    // captures the fixture, so the popup must not report after the test has ended.
    SelectModelForm* openOrderPopup() {
        SelectModelForm* popup = SelectModelForm::createInst();
        popup->setResultListener([this](int result) {
            m_results.push_back(result);
            // Taken inside the callback, since a check made after the run could not tell whether
            // the popup was still registered when the listener was called.
            m_modelButtonsAtResult = UIManager::instance()->findForm(WINDOW_SELECT_MODEL) != nullptr;
        });
        popup->show();
        m_driver.runFor(0.6f);
        return popup;
    }
    // The marks of a model's slot: day badge, lock, price.
    std::string marks(SelectModelForm* popup, int model) {
        // Model numbers are part of the widget names, so model 4 is looked up as Img_Item4. The
        // inner lookups start from that item because the slots share the same child names.
        mv::Node* item = popup->findDescendantByName("Img_Item" + std::to_string(model));
        std::string shown;
        // The order of the names fixes the order of the digits: a slot that shows a price alone
        // gives "001".
        for (const char* name : {"Img_DayBg", "Img_Lock", "Img_GoldBg"})
            shown += item->findDescendantByName(name)->isVisible() ? "1" : "0";
        return shown;
    }
    // Sends a touch to the middle of the picture instead of calling a handler, so a blocked
    // picture ignores it as it would ignore a player. No time is run here; callers step or wait
    // themselves.
    void tapModel(SelectModelForm* popup, int model) {
        mv::Node* item = popup->findDescendantByName("Img_Item" + std::to_string(model));
        m_driver.tap(centreOf(item->findDescendantByName("Img_Mode")));
    }

    // Every code the listener has received, in order, so a second report shows up as an extra
    // element.
    std::vector<int> m_results;
    // True when the order popup could still be found by its window id during the latest listener
    // call.
    bool m_modelButtonsAtResult = false;
};

// A table over the saved day, the opening day, the lock flag and earlier ownership. The day is
// compared first: day 1 against opening day 5 gives DayLocked even for a bought model, while day 4
// against 4 is already open and gives Priced. With the lock flag at 0 the permission ends up
// granted, even where the day still locks the slot.
TEST_F(OrderPopupsTest, TheModelSlotRulesCountTheDayFirstThenOwnershipThenPrice) {
    struct Case {
        const char* what;
        int savedDay, clearDay, isLock;
        bool ownedBefore;
        Slot expected;
        bool ownedAfter;
    };
    const Case cases[] = {
        {"no saved day counts as day 1", 0, 1, 0, false, Slot::Owned, true},
        {"a free model still waits for its day, and is granted meanwhile", 0, 2, 0, false, Slot::DayLocked,
         true},
        {"a priced model after its day", 3, 2, 1, false, Slot::Priced, false},
        {"a bought model", 3, 2, 1, true, Slot::Owned, true},
        {"a bought model before its day is day-locked", 1, 5, 1, true, Slot::DayLocked, true},
        {"on its very day", 4, 4, 1, false, Slot::Priced, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case text makes the key unique, so a permission granted in one row cannot leak into
        // the next.
        const std::string key = std::string("Test_Model_") + c.what;
        if (c.ownedBefore)
            Permission::getInstance()->unlockItemPermission(key);
        setDay(c.savedDay);
        const DonutModel model = modelRecord(c.clearDay, c.isLock, key.c_str());
        // The state is asked for before the permission is read, so a grant made along the way is
        // seen by the second check.
        EXPECT_EQ(SelectModelForm::slotState(model, SelectModelForm::currentGameDay()), c.expected);
        EXPECT_EQ(Permission::getInstance()->getItemPermission(key), c.ownedAfter);
    }
}

TEST_F(OrderPopupsTest, TheSlotsShowDayLockAndPriceByTheRules) {
    startGameScene();
    setDay(2);
    SelectModelForm* popup = openOrderPopup();
    EXPECT_EQ(marks(popup, 1), "000") << "free from day 1";
    EXPECT_EQ(marks(popup, 3), "001") << "priced from day 2";
    // A day-locked slot keeps its price mark, so the marks are not exclusive. Saved day 2 is one
    // short of model 4's day 3.
    EXPECT_EQ(marks(popup, 4), "111") << "day 3: day, lock and price all show";
    const auto* day =
        dynamic_cast<mv::Text*>(popup->findDescendantByName("Img_Item4")->findDescendantByName("Atlas_Day"));
    ASSERT_NE(day, nullptr);
    // The badge prints the opening day itself and not the days left, which would be 1 here.
    EXPECT_EQ(day->getString(), "3");
}

TEST_F(OrderPopupsTest, ModelButtonsWaitHalfASecondAndEveryTapBlocksThemForASecond) {
    startGameScene();
    SelectModelForm* popup = SelectModelForm::createInst();
    popup->show();
    // One step brings the popup up while its half-second wait is still running.
    m_driver.step();
    auto* first = dynamic_cast<mv::Widget*>(popup->findDescendantByName("Img_Mode"));
    EXPECT_FALSE(first->isTouchEnabled());
    // Just over the half second, so the pictures have come alive.
    m_driver.runFor(0.55f);
    EXPECT_TRUE(first->isTouchEnabled());
    setDay(1);
    // Clears the calls recorded so far, so that the count below covers the tap alone.
    clearAudioCalls();
    tapModel(popup, 4);  // day-locked: the tip
    EXPECT_EQ(effectsPlayed().size(), 1u) << "the tap sound";
    // The tap went to slot 4 and the check looks at the first picture found by name, which shows
    // that the block reaches beyond the tapped slot.
    EXPECT_FALSE(first->isTouchEnabled()) << "all six are blocked";
    m_driver.runFor(1.05f);
    EXPECT_TRUE(first->isTouchEnabled());
}

// One popup is taken through the three outcomes of a tap at saved day 2: model 5 opens on day 4
// and gives the tip, model 3 is open but priced and gives the unlock popup, model 2 is free and is
// chosen. Only the last one closes the order popup.
TEST_F(OrderPopupsTest, TappingAModelOpensTheTipTheUnlockPopupOrChoosesIt) {
    startGameScene();
    setDay(2);
    SelectModelForm* popup = openOrderPopup();

    tapModel(popup, 5);
    m_driver.step();
    auto* tip = dynamic_cast<UnlockTipForm*>(UIManager::instance()->findForm(WINDOW_UNLOCK_TIP));
    ASSERT_NE(tip, nullptr) << "a model of day 4 opens the day tip";
    EXPECT_EQ(tip->getID(), 5);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_UNLOCK_ITEM), nullptr);
    auto* dayText = dynamic_cast<mv::Text*>(tip->findDescendantByName("Text_Day"));
    EXPECT_EQ(dayText->getString(), "4");
    m_driver.runFor(0.3f);
    tapWidget("Btn_Close");
    m_driver.runFor(0.4f);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_UNLOCK_TIP), nullptr);

    // The tip took 0.7 s to open and close, which is less than the one-second block after a tap.
    // Without this extra second the next tap would be ignored.
    m_driver.runFor(1.0f);
    tapModel(popup, 3);
    m_driver.step();
    auto* unlock = dynamic_cast<UnlockItemForm*>(UIManager::instance()->findForm(WINDOW_UNLOCK_ITEM));
    ASSERT_NE(unlock, nullptr) << "a priced model opens the coin unlock popup";
    EXPECT_EQ(unlock->getType(), UnlockableItem::kDonutModel);
    EXPECT_EQ(unlock->getItemID(), 3);
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_SELECT_MODEL), nullptr) << "the order popup stays";
    // Takes the unlock popup away directly, without its closing animation, so that it does not lie
    // over the pictures for the next tap.
    unlock->removeFromParent();

    m_driver.runFor(1.0f);
    tapModel(popup, 2);
    // The choice is stored at the tap, ahead of the listener, so a listener can already read the
    // model from the player.
    EXPECT_EQ(Player::getInstance()->getModelID(), 2);
    EXPECT_TRUE(Player::getInstance()->isModelChosen());
    EXPECT_TRUE(m_results.empty()) << "the listener waits for the closing animation";
    m_driver.runFor(0.4f);
    EXPECT_EQ(m_results, std::vector<int>{SelectModelForm::kModelChosen});
    EXPECT_TRUE(m_modelButtonsAtResult) << "the listener runs before the popup removes itself";
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_SELECT_MODEL), nullptr);
}

// The first tap starts the closing, and two more touches arrive while it runs. Model pictures are
// blocked for a second after a tap anyway, so it is the touch on Btn_Exit that shows the rest of
// the popup is dead as well. Had either got through, the model would be 2 or the results would
// hold a second code.
TEST_F(OrderPopupsTest, WhileClosingNoButtonTakesATouchAndTheListenerRunsOnce) {
    startGameScene();
    SelectModelForm* popup = openOrderPopup();
    tapModel(popup, 1);
    m_driver.step();
    tapModel(popup, 2);
    m_driver.tap(centreOf(popup->findDescendantByName("Btn_Exit")));
    m_driver.runFor(0.5f);
    EXPECT_EQ(m_results, std::vector<int>{SelectModelForm::kModelChosen});
    EXPECT_EQ(Player::getInstance()->getModelID(), 1);
}

TEST_F(OrderPopupsTest, CloseAndRefuseReportTheirCodes) {
    startGameScene();
    // Closing reports -1 and refusing reports 0, so a listener can tell both from a chosen model,
    // which is 1.
    for (const auto& [button, code] : {std::pair{"Btn_Close", -1}, std::pair{"Btn_Exit", 0}}) {
        SCOPED_TRACE(button);
        // Both rounds share one fixture, so the first code must be dropped before the second popup
        // reports.
        m_results.clear();
        openOrderPopup();
        tapWidget(button);
        m_driver.runFor(0.4f);
        EXPECT_EQ(m_results, std::vector<int>{code});
        EXPECT_EQ(UIManager::instance()->findForm(WINDOW_SELECT_MODEL), nullptr);
        EXPECT_FALSE(Player::getInstance()->isModelChosen());
    }
}

TEST_F(OrderPopupsTest, ClosingBeforeTheCustomerShowsLeavesNothingBehind) {
    startGameScene();
    SelectModelForm* popup = SelectModelForm::createInst();
    popup->setResultListener([this](int result) { m_results.push_back(result); });
    popup->show();
    // At 0.1 s the model pictures are still waiting for their half second, yet the close button
    // already works.
    m_driver.runFor(0.1f);
    tapWidget("Btn_Close");
    // Runs well past the half second, so a delayed step left over from the opening would come due
    // here, after the popup has closed.
    m_driver.runFor(1.0f);
    EXPECT_EQ(m_results, std::vector<int>{-1});
}

// Buying and choosing are separate: the purchase leaves the order popup open, and the model is
// chosen by another tap on its slot. Model 3 costs 60 and the save holds exactly 60, which also
// covers the edge of the price check.
TEST_F(OrderPopupsTest, ABoughtModelIsChosenWithTheNextTap) {
    startGameScene();
    setDay(2);
    setCoins(60);
    SelectModelForm* popup = openOrderPopup();
    tapModel(popup, 3);
    m_driver.runFor(0.5f);
    tapWidget("Img_Unlock_Item");
    EXPECT_EQ(coins(), 0) << "coins equal to the price are enough";
    EXPECT_EQ(marks(popup, 3), "001") << "the slot waits for the overlay to be tapped";
    m_driver.runFor(0.5f);
    m_driver.tap({480, 320});  // anywhere on the item-obtained overlay
    m_driver.runFor(0.5f);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_UNLOCK_ITEM), nullptr);
    EXPECT_EQ(marks(popup, 3), "000");
    // Lets the touch block run out before the slot is tapped again.
    m_driver.runFor(1.0f);
    tapModel(popup, 3);
    m_driver.runFor(0.4f);
    EXPECT_EQ(m_results, std::vector<int>{1});
    EXPECT_EQ(Player::getInstance()->getModelID(), 3);
}

// Adds the unlock popup and a log of notifications to the order fixture, whose save helpers it
// reuses. The tests declared on the base fixture are not run again for this one.
class UnlockItemFormTest : public OrderPopupsTest {
protected:
    // Kind and id are set before the popup is shown, because together they decide which item and
    // price it displays. The 0.8 s run lets it finish opening before a test touches it.
    UnlockItemForm* openUnlock(int type, int id) {
        UnlockItemForm* popup = UnlockItemForm::createInst();
        popup->setItemID(id);
        popup->setType(type);
        popup->show();
        m_driver.runFor(0.8f);
        return popup;
    }
    bool popupOpen() const { return UIManager::instance()->findForm(WINDOW_UNLOCK_ITEM) != nullptr; }
    // The order of the posts this test listens for.
    std::vector<std::string> m_posts;
    // Logs each post of the named notification, ignoring its argument. The callback keeps the bare
    // pointer, so the name must outlive the test's registrations; the notify constants do.
    void listen(const char* name) {
        mv::NotificationCenter::getInstance().addObserver(
            &m_listener, name, [this, name](mv::Ref*) { m_posts.push_back(name); });
    }
    // An empty object whose address identifies this test's registrations, so that all of them can
    // be removed with one call.
    struct Listener : mv::Ref {
    } m_listener;
    // The notification centre is shared and outlives the test. The callbacks capture the fixture,
    // so they must be gone before its members are destroyed; the destructor body runs ahead of
    // that.
    ~UnlockItemFormTest() override { mv::NotificationCenter::getInstance().removeAllObservers(&m_listener); }
};

TEST_F(UnlockItemFormTest, ThePopupShowsThePriceOfEachKindOfItem) {
    startGameScene();
    struct Case {
        int type, id;
        const char* price;
    };
    // The last two rows have no matching item, one through an unknown id and one through an
    // unknown kind, and both show a price of 0.
    for (const Case& c : {Case{UnlockableItem::kDonutModel, 6, "120"}, Case{UnlockableItem::kStirer, 2, "50"},
                          Case{UnlockableItem::kDonutModel, 99, "0"}, Case{42, 1, "0"}}) {
        SCOPED_TRACE(c.type * 1000 + c.id);
        UnlockItemForm* popup = openUnlock(c.type, c.id);
        EXPECT_EQ(dynamic_cast<mv::Text*>(popup->findDescendantByName("Label_Price"))->getString(), c.price);
        // Removed at once so that the next round starts without an older unlock popup on screen.
        popup->removeFromParent();
    }
}

// Stirrer 2 costs 50, so 75 coins leave 25. Coins and permission are saved at the tap, while the
// two posts wait until the overlay is tapped away, with the coin refresh first. Observers can
// therefore read the new values from the save when they are called.
TEST_F(UnlockItemFormTest, UnlockWithEnoughCoinsSpendsThemAndPostsAfterTheOverlay) {
    startGameScene();
    setCoins(75);
    listen(notify::kRefreshCoin);
    listen(notify::kUnlockStirer);
    openUnlock(UnlockableItem::kStirer, 2);
    tapWidget("Img_Unlock_Item");
    EXPECT_EQ(coins(), 25);
    EXPECT_TRUE(Permission::getInstance()->getItemPermission("Stirer_Whisk"));
    EXPECT_TRUE(m_posts.empty()) << "nothing is posted before the overlay is tapped";
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_BUY_SUCCESS), nullptr);
    m_driver.runFor(0.5f);
    m_driver.tap({480, 320});
    m_driver.runFor(0.5f);
    EXPECT_EQ(m_posts, (std::vector<std::string>{notify::kRefreshCoin, notify::kUnlockStirer}));
    EXPECT_FALSE(popupOpen());
}

TEST_F(UnlockItemFormTest, TooFewCoinsShowTheMessageWhoseOkLeadsToTheShop) {
    startGameScene();
    // One coin short of model 3's price of 60, the closest amount that must be refused.
    setCoins(59);
    listen(notify::kShowShop);
    openUnlock(UnlockableItem::kDonutModel, 3);
    tapWidget("Img_Unlock_Item");
    m_driver.runFor(0.3f);
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_ALERT_DIALOG), nullptr) << "message 3";
    EXPECT_EQ(coins(), 59);
    EXPECT_FALSE(Permission::getInstance()->getItemPermission("Model_Heart"));
    tapWidget("Btn_OK");
    // Covers the closing of both the message and the unlock popup; the request for the shop has
    // been posted by the end of it.
    m_driver.runFor(0.8f);
    EXPECT_EQ(m_posts, std::vector<std::string>{notify::kShowShop});
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(coins(), 59);
}

TEST_F(UnlockItemFormTest, GetMoreCoinsAndCloseBothCloseThePopup) {
    startGameScene();
    setCoins(500);
    listen(notify::kShowShop);
    openUnlock(UnlockableItem::kDonutModel, 3);
    tapWidget("Img_GetMoreCoin");
    // The shop is asked for once the popup has closed, not at the tap.
    EXPECT_TRUE(m_posts.empty());
    m_driver.runFor(0.6f);
    EXPECT_EQ(m_posts, std::vector<std::string>{notify::kShowShop});
    EXPECT_FALSE(popupOpen());

    openUnlock(UnlockableItem::kDonutModel, 3);
    tapWidget("Btn_Close");
    m_driver.runFor(0.6f);
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(coins(), 500) << "closing spends nothing";
    // The log is not cleared between the two halves, so a size of 1 means that plain closing
    // posted nothing.
    EXPECT_EQ(m_posts.size(), 1u);
}

// Id 99 has no record and shows a price of 0. Ten coins would cover that, so a comparison of coins
// with price is not enough on its own: a price of 0 has to be refused separately, and the popup
// stays open.
TEST_F(UnlockItemFormTest, APriceOfNothingUnlocksNothing) {
    startGameScene();
    setCoins(10);
    openUnlock(UnlockableItem::kDonutModel, 99);
    tapWidget("Img_Unlock_Item");
    m_driver.runFor(0.6f);
    EXPECT_TRUE(popupOpen());
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_BUY_SUCCESS), nullptr);
}

TEST_F(UnlockItemFormTest, TheBackKeyClosesTheUnlockPopupButNotTheDayTip) {
    startGameScene();
    openUnlock(UnlockableItem::kDonutModel, 3);
    m_driver.pressBack();
    m_driver.runFor(0.5f);
    EXPECT_FALSE(popupOpen());

    UnlockTipForm* tip = UnlockTipForm::createInst();
    tip->setType(UnlockTipForm::kTypeDonutModel);
    // Model 6 opens on day 5, the number the tip must still be showing after the back key was
    // ignored.
    tip->setID(6);
    tip->show();
    m_driver.runFor(0.3f);
    m_driver.pressBack();
    m_driver.runFor(0.5f);
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_UNLOCK_TIP), nullptr);
    EXPECT_EQ(dynamic_cast<mv::Text*>(tip->findDescendantByName("Text_Day"))->getString(), "5");
}

}  // namespace
