/*
 * Checks the till from the price calculation up to the end of an order. The price and layout tests
 * need no scene. The others open the checkout form for a customer with a fixed wish, then drag the
 * money into its boxes and the receipt to the customer. The order of play matters throughout: the
 * money must be laid out before it can be dragged, the coins are credited with the last piece, and
 * the receipt can be handed over only after it is printed.
 */
#include "GUI/Game/Forms/CheckoutForm.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/SaveManage.h"
#include "Common/StateReport.h"
#include "Entity/OrderScore.h"
#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/UIManager.h"
#include "Json/RoleList.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutCheck.h"

namespace {

// Each row compares the made cake with the wished one and turns the score into a share of the
// output: 2, 1.5, 1 or 0.8. In the last row the model is above the wish and the colour equal, so
// an output of 5 gives 7.5. The text drops the fraction and pads to two digits: "07.00".
TEST(TillPrice, TheOrderScoreSetsTheShareOfTheModelsOutput) {
    struct Case {
        int madeModel, madeColour, wishedModel, wishedColour, output;
        float price;
        const char* text;
    };
    const Case cases[] = {
        {4, 6, 3, 5, 10, 20.0f, "20.00"},  // both above the wish: twice the output
        {3, 6, 3, 5, 10, 15.0f, "15.00"},  // one equal, one above
        {3, 5, 3, 5, 12, 12.0f, "12.00"},  // as wished
        {4, 4, 3, 5, 10, 10.0f, "10.00"},  // one above, one below
        {3, 4, 3, 5, 10, 8.0f, "08.00"},   // one equal, one below
        {2, 4, 3, 5, 10, 8.0f, "08.00"},   // both below
        {4, 5, 3, 5, 5, 7.5f, "07.00"},    // the till shows the whole coins only
    };
    for (const Case& c : cases) {
        const int score = order_score::of(c.madeModel, c.madeColour, c.wishedModel, c.wishedColour);
        const float price = CheckoutForm::priceFor(score, c.output);
        EXPECT_FLOAT_EQ(price, c.price)
            << c.madeModel << "." << c.madeColour << " for " << c.wishedModel << "." << c.wishedColour;
        EXPECT_EQ(CheckoutForm::priceText(price), c.text);
    }
}

// Looks the names up in the layout itself, so a widget renamed or removed there is reported here
// by name and not as a failed lookup in a running till.
TEST(TillLayout, HoldsEveryWidgetTheTillLooksUp) {
    const std::vector<std::string_view> names = {
        "Img_Bg",          "Img_Desk",    "Img_Desk2",         "Img_Desk3",   "Img_Flower",  "Img_Dot_2",
        "Panel_Container", "Panel_Hero",  "Panel_Hero_Target", "Panel_Box",   "Panel_Paper", "Panel_Coin",
        "Panel_Box_1",     "Panel_Box_2", "Panel_Box_3",       "Panel_Box_4", "Img_Checker", "Label_Price",
        "Img_Ticket",      "Img_Dot1",    "Img_Dot2",          "Img_Dot3",    "Img_Dot4"};
    const mv::LayoutCheckResult result = mv::checkLayoutNames("ui/UI_Checkout.csb", names);
    EXPECT_TRUE(result.loaded);
    // The message is evaluated only when the check fails, and then the list has at least one
    // entry, so front() is valid.
    EXPECT_TRUE(result.missing.empty()) << result.missing.front();
}

// The till as the garland step leads to it, with a customer of role 0 wishing model 2 in colour 3.
class CheckoutFormTest : public ScreenTest {
protected:
    void SetUp() override {
        m_scene = startGameScene();
        m_customer = RoleArmature::create(RoleList::getInstance()->getRoleByID(0), 1.1f);
        ASSERT_NE(m_customer, nullptr);
        m_customer->setModelID(2);
        m_customer->setAssistID(3);
        // The player is given a plain pointer. The fixture's own reference in m_customer is what
        // keeps the customer alive during the test.
        Player::getInstance()->setCurrentRole(m_customer.get());
    }
    // Clears the player's pointer before m_customer is released with the fixture, so the player is
    // not left pointing at a destroyed customer.
    void TearDown() override { Player::getInstance()->setCurrentRole(nullptr); }

    // The made cake has to be set before the form is shown, since the till takes its price from
    // it. The result is null if the form did not open, so callers check it first.
    CheckoutForm* openTill(int model, int colour) {
        Player::getInstance()->setModelID(model);
        Player::getInstance()->setAssistID(colour);
        m_scene->showWinForm(WINDOW_CHECKOUT);
        m_driver.runFor(3.1f);
        return dynamic_cast<CheckoutForm*>(UIManager::instance()->findForm(WINDOW_CHECKOUT));
    }
    // Waits until the drawer is open and the money is laid out.
    void waitForTheMoney() { m_driver.runFor(3.0f); }
    // The tag of a piece names its box, so changing the tag sends the piece to another box.
    void dragIntoItsBox(CheckoutForm* till, mv::Widget* piece, float seconds = 0.3f) {
        m_driver.drag(centreOf(piece), centreOf(till->boxOf(piece->getTag())), seconds);
    }
    int coins() const { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }
    // Reads the form's own state report, filled afresh on each call, and so gives the value of
    // this moment.
    static std::string state(const CheckoutForm* till, const char* key) {
        StateFields fields;
        till->reportState(fields);
        return fields.get(key);
    }

    GameScene* m_scene = nullptr;
    mv::RefPtr<RoleArmature> m_customer;
};

// Follows one complete order. The cake matches the wish, so the share is 1 and the 12 coins are
// the plain output.
TEST_F(CheckoutFormTest, TheMoneyGoesIntoItsBoxesTheCoinsAreCreditedOnceAndTheReceiptEndsTheOrder) {
    countNotification(notify::kFinishJob);
    CheckoutForm* till = openTill(2, 3);
    ASSERT_NE(till, nullptr);
    EXPECT_FLOAT_EQ(till->getPrice(), 12.0f) << "the star cake's output, as wished";
    EXPECT_EQ(state(till, "price"), "12");
    waitForTheMoney();
    ASSERT_EQ(till->getMoneyPieces().size(), 8u);
    int notes = 0;
    // Tags up to kNoteSecond are notes and the higher ones are coins.
    for (const mv::Widget* piece : till->getMoneyPieces())
        notes += piece->getTag() <= CheckoutForm::kNoteSecond ? 1 : 0;
    EXPECT_EQ(notes, 4) << "four notes and four coins";

    // A piece let go away from its box flies home and stays to be taken.
    mv::Widget* first = till->getMoneyPieces().front();
    const mv::Vec2 home = first->getPosition();
    m_driver.drag(centreOf(first), centreOf(first) + mv::Vec2{0, 80}, 0.2f);
    m_driver.runFor(0.3f);
    EXPECT_TRUE(first->isTouchEnabled());
    // The drag went straight up, so the height alone shows whether the piece is home again.
    EXPECT_FLOAT_EQ(first->getPositionY(), home.y);

    ASSERT_NE(till->getTicket(), nullptr);
    for (mv::Widget* piece : till->getMoneyPieces()) {
        dragIntoItsBox(till, piece);
        // A dropped piece flies for half a second, so 0.6 seconds lets each one land before the
        // next is taken.
        m_driver.runFor(0.6f);
        EXPECT_TRUE(till->isPaid() || coins() == 0) << "no coins before the last piece";
    }
    EXPECT_EQ(till->getPiecesInTill(), 8);
    EXPECT_TRUE(till->isPaid());
    EXPECT_EQ(coins(), 12);
    EXPECT_FALSE(till->getTicket()->isTouchEnabled()) << "not before the receipt is printed";
    m_driver.runFor(2.0f);
    ASSERT_TRUE(till->getTicket()->isTouchEnabled());
    EXPECT_EQ(state(till, "step"), "9");

    mv::Node* target = till->findDescendantByName("Panel_Hero_Target");
    m_driver.drag(centreOf(till->getTicket()), centreOf(target), 0.4f);
    EXPECT_FALSE(till->getTicket()->isVisible());
    EXPECT_EQ(state(till, "step"), "10");
    // Long enough for the well-done popup to appear. The job counts as finished only when the
    // player closes that popup, which also leads back to the hall.
    m_driver.runFor(4.5f);
    EXPECT_EQ(notificationCount(notify::kFinishJob), 0) << "only once the well-done popup is closed";
    tapWidget("Btn_Close");
    m_driver.runFor(0.5f);
    EXPECT_EQ(notificationCount(notify::kFinishJob), 1);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_HALL);
    EXPECT_EQ(coins(), 12) << "credited once";
}

TEST_F(CheckoutFormTest, TwoPiecesDroppedInQuickSuccessionTakeTwoPlacesOfTheirBox) {
    CheckoutForm* till = openTill(1, 1);
    ASSERT_NE(till, nullptr);
    waitForTheMoney();
    // The first note is of the first kind; the second is sent to the same box.
    mv::Widget* a = till->getMoneyPieces()[0];
    mv::Widget* b = till->getMoneyPieces()[1];
    ASSERT_EQ(a->getTag(), CheckoutForm::kNoteFirst);
    // The new tag makes both notes belong to one box, so they compete for its places.
    b->setTag(CheckoutForm::kNoteFirst);
    // The second reaches the box well within the half second of the first one's flight.
    dragIntoItsBox(till, a, 0.1f);
    dragIntoItsBox(till, b, 0.1f);
    m_driver.runFor(0.7f);
    int shown = 0;
    for (int n = 1; n <= CheckoutForm::kPlacesPerBox; ++n)
        if (mv::Node* slot =
                till->boxOf(CheckoutForm::kNoteFirst)->getChildByName("Img_Dot" + std::to_string(n)))
            shown += slot->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 2) << "each piece has a place of its own";
    EXPECT_EQ(till->getPiecesInTill(), 2);
}

TEST_F(CheckoutFormTest, TheReceiptCannotBeHandedBeforeItIsPrinted) {
    CheckoutForm* till = openTill(1, 1);
    ASSERT_NE(till, nullptr);
    EXPECT_FLOAT_EQ(till->getPrice(), 8.0f) << "both below the wish";
    waitForTheMoney();
    mv::Node* target = till->findDescendantByName("Panel_Hero_Target");
    m_driver.drag(centreOf(till->getTicket()), centreOf(target), 0.3f);
    EXPECT_EQ(state(till, "step"), "0");
    EXPECT_FALSE(till->isPaid());
    EXPECT_EQ(coins(), 0);
}

}  // namespace
