/*
 * Tests the cake-eating contest and the screens around it: the paid entry, the match itself, the
 * prize draw with its dialog, and the dressing of the avatar. The screens are put straight onto
 * the running scene and are driven by taps, while ranks, draws and sounds are also checked through
 * static functions. Coins, worn pieces and owned prizes live in the shared save and permission
 * stores, so each test sets what it relies on before it creates a screen. Two tests replace a
 * catalogue with a few records of their own to reach cases such as gaps in the ids or a class
 * without free pieces.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Classes/GUI/support/FixtureCatalogue.h"
#include "Classes/GUI/support/ScreenTest.h"
#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "Entity/Player.h"
#include "GUI/Game/Forms/ActorAvatarForm.h"
#include "GUI/Game/Forms/MatchGameForm.h"
#include "GUI/Game/Forms/MedalGivingForm.h"
#include "GUI/Game/Forms/PrepareMatchForm.h"
#include "GUI/GameScene.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIManager.h"
#include "Json/ItemList.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Starts a game scene for each test and offers helpers for adding screens and for setting which
// prizes are owned.
class ContestTest : public ScreenTest {
protected:
    void SetUp() override { startGameScene(); }
    static int coins() { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }
    template <typename T>
    T* addScreen(T* screen) {
        // The screen joins whichever scene is running, and one step is taken so that it is in
        // place before the test touches it. The scene holds the screen from here on.
        mv::Director::getInstance().getRunningScene()->addChild(screen, 1);
        m_driver.step();
        return screen;
    }
    // Touches only records with get type 1, the contest prizes. The record named by except is
    // skipped, not set the other way, so it keeps the state it had before the call.
    static void ownContestPrizes(bool owned, int except = 0) {
        for (const Rewards* record : ItemList::getInstance()->getRewards())
            if (record->getGetType() == 1 && record->getID() != except) {
                if (owned)
                    Permission::getInstance()->unlockItemPermission(record->getKey());
                else
                    Permission::getInstance()->lockItemPermission(record->getKey());
            }
    }
};

// The rows sit on both sides of each limit: 60 taps give rank 3, 75 give rank 2 and 100 give rank
// 1. Below 60 the rank is 0, and taps beyond 100 do not change the result.
TEST_F(ContestTest, TheTapsGiveTheRank) {
    const std::pair<int, int> table[] = {{0, 0},  {59, 0}, {60, 3},  {74, 3},
                                         {75, 2}, {99, 2}, {100, 1}, {130, 1}};
    for (const auto& [taps, rank] : table)
        EXPECT_EQ(MatchGameForm::rankForTaps(taps), rank) << taps << " taps";
}

TEST_F(ContestTest, AContestRunsItsMinuteAndTheHundredthTapEndsItAtOnce) {
    MatchGameForm* idle = addScreen(MatchGameForm::createInst());
    // Six seconds cover the count-in, sixty the contest, and the extra half second puts the check
    // safely past the end.
    m_driver.runFor(6.0f + 60.5f);
    EXPECT_TRUE(idle->isEnded()) << "no tap: the clock ends it";
    EXPECT_EQ(idle->getRank(), 0);
    EXPECT_EQ(idle->getCakesEaten(1), 5);
    EXPECT_EQ(idle->getCakesEaten(3), 10);
    EXPECT_EQ(Player::getInstance()->getLastMatchRank(), 0);
    // The finished match is taken away before the second one is added, so the following taps can
    // only reach the new screen.
    idle->removeFromParent();
    m_driver.step();

    MatchGameForm* match = addScreen(MatchGameForm::createInst());
    mv::Node* panel = match->findDescendantByName("Panel_Game");
    // This tap falls into the count-in and must not be counted. Otherwise the hundred taps below
    // would end the match one tap early.
    m_driver.tap(centreOf(panel));
    m_driver.step();
    EXPECT_EQ(match->getTaps(), 0) << "no taps during the count-in";
    m_driver.runFor(6.0f);
    // One step per tap lets each touch be handled by itself. The hundredth ends the match at once,
    // with more than 50 of the 60 seconds left.
    for (int i = 0; i < 100; ++i) {
        m_driver.tap(centreOf(panel));
        m_driver.step();
    }
    EXPECT_TRUE(match->isEnded());
    EXPECT_EQ(match->getTaps(), 100);
    EXPECT_EQ(match->getRank(), 1);
    EXPECT_EQ(match->getCakesEaten(2), 9);
    EXPECT_GT(match->getTimeLeft(), 50) << "the clock stopped";
    EXPECT_TRUE(match->findDescendantByName("Img_Star3")->isVisible());
}

TEST_F(ContestTest, ThePrizeDrawGivesOnlyUnownedContestPrizesOrCoinsInTheRanksRange) {
    // drawPrize takes its random source as an argument. Here it gets the game's own generator, so
    // the checks allow for each possible draw and do not expect a fixed sequence.
    auto random = [](int a, int n) { return GTools::random(a, n); };
    ownContestPrizes(false);
    std::set<int> types;
    for (int i = 0; i < 200; ++i) {
        const MedalGivingForm::Prize prize = MedalGivingForm::drawPrize(3, random);
        // Type 0 means coins and is no record id, so it must not be looked up in the catalogue.
        // For rank 3 the amount lies between 20 and 50.
        if (prize.type == 0) {
            EXPECT_GE(prize.count, 20);
            EXPECT_LE(prize.count, 50);
            continue;
        }
        const Rewards* record = ItemList::getInstance()->getRewardsByID(prize.type);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getGetType(), 1);
        types.insert(prize.type);
    }
    // With about one draw in five giving a prize, 200 draws without any have a chance of roughly
    // 0.8 to the power of 200, which is practically zero.
    EXPECT_FALSE(types.empty()) << "rank 3 gives a prize about one draw in five";

    // All contest prizes were locked above, and 19 is skipped here, so it is the only one left to
    // win. A draw can then give 19 or coins, nothing else.
    ownContestPrizes(true, 19);
    for (int i = 0; i < 50; ++i) {
        const MedalGivingForm::Prize prize = MedalGivingForm::drawPrize(1, random);
        EXPECT_TRUE(prize.type == 0 || prize.type == 19) << prize.type;
    }
    // With every contest prize owned the draw has to fall back to coins, here in the range of rank
    // 2, 50 to 90.
    ownContestPrizes(true);
    EXPECT_TRUE(MedalGivingForm::checkUnlockAll());
    for (int i = 0; i < 50; ++i) {
        const MedalGivingForm::Prize prize = MedalGivingForm::drawPrize(2, random);
        EXPECT_EQ(prize.type, 0) << "every contest prize owned: coins";
        EXPECT_GE(prize.count, 50);
        EXPECT_LE(prize.count, 90);
    }
}

TEST_F(ContestTest, ThePrizeDrawOverIdsWithGapsDrawsOnlyTheUnownedPrizesInItsRangeAndOtherwiseEndsInCoins) {
    // Four records, ids 1, 3, 7 and 8: the draw runs over ids 1 to 4, so of the contest prizes
    // it can give only 3 (1 is owned, 2 and 4 name nothing, 7 is out of its range).
    auto prize = [](int id, const char* key, int getType) {
        return "{\"ID\": " + std::to_string(id) + R"(, "Key": ")" + key +
               R"(", "New": "", "Type": 1, "Name": "", "Icon1": 5011,
                 "Icon2": 5011, "GetType": )" +
               std::to_string(getType) + R"(, "ClearCost": 0, "AniFileName": "Node_Reward_Teddy.csb"})";
    };
    const FixtureCatalogue prizes("config/Rewards.json", "[" + prize(1, "Fixture_Owned", 1) + "," +
                                                             prize(3, "Fixture_InRange", 1) + "," +
                                                             prize(7, "Fixture_OutOfRange", 1) + "," +
                                                             prize(8, "Fixture_Free", 0) + "]");
    Permission::getInstance()->unlockItemPermission("Fixture_Owned");
    auto random = [](int a, int n) { return GTools::random(a, n); };
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(MedalGivingForm::drawPrize(1, random).type);
    // The sets must be equal, so both outcomes have to turn up within the hundred draws, and an id
    // from a gap or from beyond the range would fail the test.
    EXPECT_EQ(drawn, (std::set<int>{0, 3})) << "coins or the one prize in range";

    Permission::getInstance()->unlockItemPermission("Fixture_InRange");
    // checkUnlockAll looks at all contest prizes, the draw only at those in its range. A false
    // answer here therefore does not promise that a draw can find a prize, and the draw needs an
    // end of its own.
    EXPECT_FALSE(MedalGivingForm::checkUnlockAll()) << "7 is still to be won";
    for (int i = 0; i < 50; ++i) {
        const MedalGivingForm::Prize coins = MedalGivingForm::drawPrize(1, random);
        EXPECT_EQ(coins.type, 0) << "nothing left in range: the draw ends in coins";
        EXPECT_GE(coins.count, 90);
        EXPECT_LE(coins.count, 120);
    }
}

TEST_F(ContestTest, TheNextButtonOpensThePrizeDialogOnceAndItCreditsThePrize) {
    ownContestPrizes(true);
    // The rank has to be set before the screen is created, because the prize is already fixed when
    // createInst returns. With all prizes owned it is coins, so the amount can be compared with
    // the purse later.
    Player::getInstance()->setMatchRank(2);
    MedalGivingForm* medals = addScreen(MedalGivingForm::createInst());
    EXPECT_EQ(medals->getRewardType(), 0);
    const int prize = medals->getRewardCount();
    m_driver.runFor(1.2f);
    mv::Node* next = findShown("Btn_Next");
    ASSERT_NE(next, nullptr);
    m_driver.tap(centreOf(next));
    // The second tap comes before the first has had time to play out. It must not open a second
    // dialog, which would credit the prize again.
    m_driver.tap(centreOf(next));
    m_driver.runFor(0.5f);
    EXPECT_EQ(coins(), prize) << "credited once";
}

TEST_F(ContestTest, ThePaidEntryTakesThirtyCoinsAndTooFewCoinsTakeNothing) {
    Player::getInstance()->setMatchFree(false);
    // Pairs of coins before and after: 29 is one too few and stays untouched, 30 is just enough
    // and leaves 0, 45 leaves 15.
    const std::pair<int, int> table[] = {{29, 29}, {30, 0}, {45, 15}};
    for (const auto& [before, after] : table) {
        SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, before);
        PrepareMatchForm* entrance = addScreen(PrepareMatchForm::createInst());
        // Calls the dialog's answer handler directly with a yes, so no confirmation has to be
        // tapped.
        entrance->showResultLayer(SimpleDialog_Yes);
        EXPECT_EQ(coins(), after) << before << " coins";
        // An alert left open by one row would still be there for the next, so it is removed
        // together with the entrance.
        if (Form* dialog = UIManager::instance()->findForm(WINDOW_ALERT_DIALOG))
            dialog->removeFromParent();
        entrance->removeFromParent();
        m_driver.step();
    }
    Player::getInstance()->setMatchFree(true);
    PrepareMatchForm* entrance = addScreen(PrepareMatchForm::createInst());
    entrance->showResultLayer(SimpleDialog_Yes);
    EXPECT_FALSE(Player::getInstance()->getMatchFree()) << "the free contest is taken";
    EXPECT_TRUE(Player::getInstance()->getShopClose());
    // The 15 coins remain from the last row of the table: the free contest costs nothing but uses
    // up the free entry.
    EXPECT_EQ(coins(), 15);
}

TEST_F(ContestTest, TheRandomDressUsesOnlyPiecesThatWereNeverLockedAndTheClothSoundFollowsTheDraw) {
    // The draw from 0 to 99 is split into three bands, each with its own sound. The rows hold the
    // first and last value of each band, so a limit that moves by one is noticed.
    const std::pair<int, int> sounds[] = {{0, 1022},  {32, 1022}, {33, 1023},
                                          {65, 1023}, {66, 1024}, {99, 1024}};
    for (const auto& [draw, sound] : sounds)
        EXPECT_EQ(ActorAvatarForm::clothSoundFor(draw), sound) << draw;
    // Whatever getUnlockItemsByClass lists must have a lock value of 0 in the catalogue. The free
    // set built below relies on that.
    for (int c = 0; c < ActorAvatarForm::kClassCount; ++c)
        for (int id : ActorAvatarForm::getUnlockItemsByClass(c))
            EXPECT_EQ(ItemList::getInstance()->getAvatarByID(id)->getIsLock(), 0);

    // The overlay as the scene of play sets it for this screen: no menu.
    GameScene::running()->getNavForm()->showNoneMenu();
    ActorAvatarForm* dressing = addScreen(ActorAvatarForm::createInst());
    mv::Node* random = findShown("Btn_Random");
    ASSERT_NE(random, nullptr);
    // The free pieces of all classes go into one set, so the checks below show that a piece is
    // free but not that it belongs to the right class.
    std::set<int> free;
    for (int c = 0; c < ActorAvatarForm::kClassCount; ++c)
        for (int id : ActorAvatarForm::getUnlockItemsByClass(c))
            free.insert(id);
    bool sawSuit = false;
    bool sawCoat = false;
    for (int i = 0; i < 30; ++i) {
        m_driver.tap(centreOf(random));
        m_driver.runFor(0.35f);
        // A random dress is either a suit or a coat with pants, and the unused kind is saved as 0.
        // A positive suit id therefore tells which of the two was drawn.
        const int suit = SaveManage::instance()->getIntSave(SAVE_ID_INT_AVATAR_SUITID, 0);
        const int coat = SaveManage::instance()->getIntSave(SAVE_ID_INT_AVATAR_COATID, 0);
        const int pants = SaveManage::instance()->getIntSave(SAVE_ID_INT_AVATAR_PANTSID, 0);
        if (suit > 0) {
            sawSuit = true;
            EXPECT_TRUE(free.count(suit));
            EXPECT_EQ(coat + pants, 0) << "a suit alone";
        } else {
            sawCoat = true;
            EXPECT_TRUE(free.count(coat) && free.count(pants));
        }
        EXPECT_TRUE(free.count(SaveManage::instance()->getIntSave(SAVE_ID_INT_AVATAR_CATID, 0)));
        EXPECT_TRUE(free.count(SaveManage::instance()->getIntSave(SAVE_ID_INT_AVATAR_ITEMID, 0)));
    }
    // Both kinds must have come up in the thirty draws, or one branch above would have gone
    // unchecked.
    EXPECT_TRUE(sawSuit && sawCoat);
    (void)dressing;
}

TEST_F(ContestTest, AClassOfTwoPiecesLeavesFourSlotsEmptyAndARandomDressKeepsAPieceWithoutAFreeChoice) {
    // Coats: two free pieces. Head pieces: only locked ones. Held items: none at all.
    auto piece = [](int id, int classId, int index, const char* picture, int locked) {
        const std::string name = picture;
        return "{\"AvatarID\": " + std::to_string(id) + ", \"ClassID\": " + std::to_string(classId) +
               ", \"Index\": " + std::to_string(index) + R"(, "Name": "", "UIIcon": "imgs/avatar/ui_)" +
               name + R"(.png", "AniIcon": "imgs/avatar/ani_)" + name + R"(.png", "IsLock": )" +
               std::to_string(locked) + R"(, "ItemKey": "Fixture_)" + name + R"(", "Price": 30})";
    };
    // The class ids are 0 for the suit, 1 for the coats, 2 for the pants and 3 for the head
    // pieces. No record belongs to a class for held items, so that list is empty.
    const FixtureCatalogue pieces(
        "config/Avatar.json", "[" + piece(1, 0, 1, "suit_1", 0) + "," + piece(11, 1, 1, "coat_1", 0) + "," +
                                  piece(12, 1, 2, "coat_2", 0) + "," + piece(21, 2, 1, "pants_1", 0) + "," +
                                  piece(33, 3, 1, "hat_3", 1) + "," + piece(34, 3, 2, "hat_4", 1) + "]");
    // The avatar starts with a locked head piece and no held item. Both values must still be there
    // after the random dressing, as neither class has a free piece to offer.
    SaveManage::instance()->setIntSave(SAVE_ID_INT_AVATAR_CATID, 34);
    SaveManage::instance()->setIntSave(SAVE_ID_INT_AVATAR_ITEMID, 0);
    GameScene::running()->getNavForm()->showNoneMenu();
    ActorAvatarForm* dressing = addScreen(ActorAvatarForm::createInst());
    m_driver.runFor(0.6f);
    // The tool bar and the board both have children named Img_Item_ with a number, so each search
    // starts from its own parent. Number 2 in the tool bar opens class 1, the coats.
    mv::Node* coats = dressing->findDescendantByName("Img_Tools_Bg")->findDescendantByName("Img_Item_2");
    ASSERT_NE(coats, nullptr);
    m_driver.tap(centreOf(coats));
    m_driver.runFor(1.0f);
    ASSERT_TRUE(dressing->isBoardOpen());
    mv::Node* board = dressing->findDescendantByName("Img_Item_Bg");
    for (int j = 1; j <= ActorAvatarForm::kSlotCount; ++j) {
        SCOPED_TRACE("slot " + std::to_string(j));
        auto* slot = dynamic_cast<mv::Widget*>(board->findDescendantByName("Img_Item_" + std::to_string(j)));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->isTouchEnabled(), j <= 2);
        // A filled slot carries the id of its piece as its tag: slot 1 has 11 and slot 2 has 12.
        // The other slots are reset to 0 and do not take touches.
        EXPECT_EQ(slot->getTag(), j <= 2 ? 10 + j : 0);
        EXPECT_FALSE(slot->findDescendantByName("Img_Lock")->isVisible());
    }
    // Slot 4 has no piece. A tap on it must leave the saved coat at 0 and not store the empty
    // slot's tag as a choice.
    m_driver.tap(centreOf(board->findDescendantByName("Img_Item_4")));
    m_driver.runFor(0.3f);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_AVATAR_COATID, 0), 0)
        << "an empty slot wears nothing";
    m_driver.tap(centreOf(board->findDescendantByName("Img_Item_2")));
    m_driver.runFor(0.3f);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_AVATAR_COATID, 0), 12);
    // The board is closed again before the button for the random dress is looked up.
    m_driver.tap(centreOf(board->findDescendantByName("Btn_Close")));
    m_driver.runFor(1.0f);

    mv::Node* random = findShown("Btn_Random");
    ASSERT_NE(random, nullptr);
    for (int i = 0; i < 12; ++i) {
        m_driver.tap(centreOf(random));
        m_driver.runFor(0.35f);
        EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_AVATAR_CATID, 0), 34)
            << "no free head piece";
        EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_AVATAR_ITEMID, 0), 0)
            << "no held item at all";
        const int suit = SaveManage::instance()->getIntSave(SAVE_ID_INT_AVATAR_SUITID, 0);
        const int coat = SaveManage::instance()->getIntSave(SAVE_ID_INT_AVATAR_COATID, 0);
        // Suit 1 is the only free suit, and coats 11 and 12 are the only free coats, so each
        // random dress has to contain one of these three.
        EXPECT_TRUE(suit == 1 || coat == 11 || coat == 12) << suit << " " << coat;
    }
}

}  // namespace
