/*
 * Runs the simple dialog in its sell, result, reward and join modes over a live hall scene and
 * checks the visible panel, the value handed to the callback, and what a reward does to the saved
 * coins and the item locks. A test shows a dialog with show(), taps with answer(), and then
 * compares what recorder() gathered in m_answers. Reward tests must set the prize on Player before
 * they create the dialog, because createRewardDialog takes no prize argument. The save store,
 * Player and the notification counts are shared by the dialogs of one test, so a later step sees
 * what an earlier one left.
 */
#include "GUI/SimpleDialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "Entity/Player.h"
#include "GUI/GameNotifications.h"
#include "GUI/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace {

class SimpleDialogTest : public ScreenTest {
protected:
    void SetUp() override {
        startGameScene();
        // Counting begins after the scene has started, so posts made during the start are left
        // out. A name must be registered here before notificationCount can report it; otherwise it
        // returns -1.
        countNotification(notify::kRefreshCoin);
        countNotification(notify::kUnlockReward);
    }

    // The callback captures this fixture, so it must not be called after the test ends. Answers
    // are kept as int to compare directly with the table's answer column.
    SimpleDialog::Callback recorder() {
        return [this](SimpleDialogButtonEnum button) { m_answers.push_back(button); };
    }
    void show(SimpleDialog* dialog) {
        // A failed assertion leaves only this helper, before the null pointer is used; the test
        // that called it carries on.
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        m_driver.step();
    }
    void answer(const char* button) {
        tapWidget(button);
        // Gives the dialog time to finish closing, so that a following check can expect it to be
        // gone from UIManager.
        m_driver.runFor(0.35f);
    }
    std::string textOf(const char* name) {
        auto* text = dynamic_cast<mv::Text*>(findVisible(name));
        // A missing, hidden or non-text node gives this marker instead of a null dereference, and
        // the failed comparison then prints it.
        return text ? text->getString() : "(hidden)";
    }
    // Reads the saved balance rather than a label, so the checks cover what is really stored.
    static int coins() { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }
    static void setCoins(int coins) { SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, coins); }

    std::vector<int> m_answers;
};

// Each mode's panel, its buttons and the values they hand the callback.
struct ButtonCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; each call
    // builds a new dialog.
    SimpleDialog* (*make)(SimpleDialog::Callback);
    const char* panel;
    const char* button;
    int answer;
};

// A dialog closes on its first answer, so each button needs a row, and a dialog, of its own.
const ButtonCase kButtons[] = {
    {"sell yes",
     [](SimpleDialog::Callback f) { return SimpleDialog::createSellDialog(11, 30, std::move(f)); },
     "Panel_Sell", "Btn_Yes", SimpleDialog_Yes},
    {"sell no", [](SimpleDialog::Callback f) { return SimpleDialog::createSellDialog(11, 30, std::move(f)); },
     "Panel_Sell", "Btn_No", SimpleDialog_No},
    {"result again", [](SimpleDialog::Callback f) { return SimpleDialog::createResultDialog(std::move(f)); },
     "Panel_Result", "Btn_Again", SimpleDialog_Again},
    {"result continue",
     [](SimpleDialog::Callback f) { return SimpleDialog::createResultDialog(std::move(f)); }, "Panel_Result",
     "Btn_Continue", SimpleDialog_Continue},
    {"reward again", [](SimpleDialog::Callback f) { return SimpleDialog::createRewardDialog(std::move(f)); },
     "Panel_Reward", "Btn_Again", SimpleDialog_Again},
    {"reward continue",
     [](SimpleDialog::Callback f) { return SimpleDialog::createRewardDialog(std::move(f)); }, "Panel_Reward",
     "Btn_Continue", SimpleDialog_Continue},
    {"join ok", [](SimpleDialog::Callback f) { return SimpleDialog::createJoinGameDialog(12, std::move(f)); },
     "Panel_JoinGame", "Btn_Ok", SimpleDialog_Ok},
    {"join close",
     [](SimpleDialog::Callback f) { return SimpleDialog::createJoinGameDialog(12, std::move(f)); },
     "Panel_JoinGame", "Btn_Close", SimpleDialog_Close},
};

TEST_F(SimpleDialogTest, EachModeShowsItsPanelAndAnswersWithTheButtonsTag) {
    const char* panels[] = {"Panel_Sell", "Panel_Result", "Panel_Reward", "Panel_JoinGame"};
    for (const ButtonCase& entry : kButtons) {
        SCOPED_TRACE(entry.name);
        // The rows share one fixture: without this the second row would compare {Yes, No} with
        // {No}.
        m_answers.clear();
        SimpleDialog* dialog = entry.make(recorder());
        show(dialog);
        // Looked up in the dialog: the hall has a station of the same name as one of the panels.
        for (const char* panel : panels) {
            mv::Node* found = dialog->findDescendantByName(panel);
            // A panel that is not found counts as hidden. For "sell yes" the left side must be
            // true for Panel_Sell and false for the other three.
            EXPECT_EQ(found && found->isVisibleInTree(), std::string(panel) == entry.panel) << panel;
        }
        answer(entry.button);
        EXPECT_EQ(m_answers, std::vector<int>{entry.answer});
        EXPECT_EQ(UIManager::instance()->findForm(WINDOW_SIMPLE_DIALOG), nullptr);
    }
}

TEST_F(SimpleDialogTest, TheSellPanelShowsThePriceOrHidesItWhenFree) {
    show(SimpleDialog::createSellDialog(11, 30, {}));
    EXPECT_EQ(textOf("Label_Content"), "Join the cake-eating contest?");
    EXPECT_EQ(textOf("Text_Gold"), "30");
    EXPECT_NE(findVisible("Img_Gold"), nullptr);
    answer("Btn_No");

    // The first dialog had an empty callback, so m_answers holds only this one's answer. A price
    // of 0 must hide both the number and the coin picture.
    show(SimpleDialog::createSellDialog(17, 0, recorder()));
    EXPECT_EQ(findVisible("Text_Gold"), nullptr);
    EXPECT_EQ(findVisible("Img_Gold"), nullptr);
    answer("Btn_Yes");
    EXPECT_EQ(m_answers, std::vector<int>{SimpleDialog_Yes});
}

TEST_F(SimpleDialogTest, ACoinPrizeIsPaidWhenTheDialogShowsAndNeverBelowZero) {
    struct Case {
        int balance, prize, expected;
    };
    // 10 + 50 gives 60, while 10 - 100 would give -90 and must stop at 0.
    for (const Case& c : {Case{10, 50, 60}, Case{10, -100, 0}}) {
        SCOPED_TRACE(c.prize);
        setCoins(c.balance);
        Player::getInstance()->setRewardType(0);
        Player::getInstance()->setRewardCount(c.prize);
        Player::getInstance()->setMatchRank(2);
        // Read after setCoins and just before the dialog shows, because the counter keeps running
        // across both cases; only the payment's own post may raise it.
        const int posted = notificationCount(notify::kRefreshCoin);
        show(SimpleDialog::createRewardDialog({}));
        EXPECT_EQ(coins(), c.expected) << "before any button";
        EXPECT_EQ(notificationCount(notify::kRefreshCoin), posted + 1);
        auto* medal = dynamic_cast<mv::ImageView*>(findVisible("Img_Medal"));
        ASSERT_NE(medal, nullptr);
        // The medal picture follows the match rank: rank 2 gives 2.png.
        EXPECT_EQ(medal->getTextureName(), "imgs/watchgame/2.png");
        auto* count = dynamic_cast<mv::TextAtlas*>(findVisible("TextAtlas_Count"));
        ASSERT_NE(count, nullptr);
        answer("Btn_Continue");
        // The button must not pay again: a second payment would make the first case 110. The
        // second case cannot reveal that, since it stays at 0 either way.
        EXPECT_EQ(coins(), c.expected) << "paid once";
    }
}

TEST_F(SimpleDialogTest, AnItemPrizeUnlocksItsKeysOrNothingWhenTheRecordIsMissing) {
    Permission* locks = Permission::getInstance();
    Player::getInstance()->setRewardType(2);
    show(SimpleDialog::createRewardDialog({}));
    // One item prize opens two keys, the item's own and its _New one, but posts a single
    // notification.
    EXPECT_TRUE(locks->getItemPermission("Reward_Candy"));
    EXPECT_TRUE(locks->getItemPermission("Reward_Candy_New"));
    EXPECT_EQ(notificationCount(notify::kUnlockReward), 1);
    EXPECT_EQ(findVisible("TextAtlas_Count"), nullptr);
    answer("Btn_Again");

    Player::getInstance()->setRewardType(9999);
    const int coinsBefore = coins();
    show(SimpleDialog::createRewardDialog({}));
    // Still the 1 from the first dialog: a reward type without a record posts nothing, and the
    // coin check shows that it does not turn into a coin prize either.
    EXPECT_EQ(notificationCount(notify::kUnlockReward), 1);
    EXPECT_EQ(coins(), coinsBefore);
    answer("Btn_Again");
}

TEST_F(SimpleDialogTest, TheFirstButtonWins) {
    show(SimpleDialog::createResultDialog(recorder()));
    // Looked up before the first tap, because tapWidget would fail if that tap had already hidden
    // or disabled the button. The second tap then goes to the same place with no runFor between
    // them, and must add no answer.
    mv::Node* cont = findShown("Btn_Continue");
    tapWidget("Btn_Again");
    m_driver.tap(centreOf(cont));
    m_driver.runFor(0.4f);
    EXPECT_EQ(m_answers, std::vector<int>{SimpleDialog_Again});
}

}  // namespace
