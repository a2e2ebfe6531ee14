/*
 * Plays the dough-making screens from fetching ingredients to baking with simulated touches, and
 * checks the state each screen reports. A test opens its screen through openStep, sends touches
 * through m_driver, runs the clock forward and then reads the screen's getters or its step text.
 * Time moves only when the driver is run, so the waits are part of each scenario: a wait that is
 * too short reads a state before it has changed, and one too long can pass through a timed zone.
 * The frying and baking fixtures add helpers that bring the screen to the point where its timing
 * can be tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GUI/support/StepScreenTest.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "Common/StateReport.h"
#include "Entity/Player.h"
#include "GUI/Game/Forms/AddMaterialForm.h"
#include "GUI/Game/Forms/BakeCookieForm.h"
#include "GUI/Game/Forms/FryDonutForm.h"
#include "GUI/Game/Forms/GetMaterialForm.h"
#include "GUI/Game/Forms/RollingForm.h"
#include "GUI/Game/Forms/StirMaterialForm.h"
#include "GUI/Game/Forms/UnlockItemForm.h"
#include "GUI/GameScene.h"
#include "GUI/Item/ItemWidget.h"
#include "GUI/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"

namespace {

// The making steps, each shown by the scene of play as the chain shows it, and played with the
// driver's touches.
class DoughStepsTest : public StepScreenTest {
protected:
    mv::Vec2 at(const mv::Node* node) const { return centreOf(node); }
    // Both ends are worked out before the finger goes down, so a target that moves during the drag
    // is not followed.
    void dragTo(const mv::Node* from, const mv::Node* to, float seconds = 0.4f) {
        m_driver.drag(at(from), at(to), seconds);
    }
    // One finger along the points, a frame a point, then lifted.
    void stroke(const std::vector<mv::Vec2>& points) {
        // The list must hold at least one point, since front() and back() are undefined on an
        // empty vector. A single point gives a press and a lift with no move between.
        m_driver.touchBegan(points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            m_driver.step();
            m_driver.touchMoved(points[i]);
        }
        m_driver.step();
        m_driver.touchEnded(points.back());
        m_driver.step();
    }
    // A straight stroke of `count` frames from a to b, as the recogniser sees a line.
    static std::vector<mv::Vec2> line(mv::Vec2 a, mv::Vec2 b, int count = 20) {
        std::vector<mv::Vec2> points;
        // Both ends are included, so the default count of 20 gives 21 points. From x = -120 to x =
        // 120 that is 12 units a frame. The cast keeps the division in floats; in whole numbers
        // the points would stay at a until the last one. A count of 0 would divide zero by zero.
        for (int i = 0; i <= count; ++i)
            points.push_back(a + (b - a) * (static_cast<float>(i) / count));
        return points;
    }
};

// ---- fetching

TEST_F(DoughStepsTest, TheFridgeOpensOnlyOnACompletedTapAndThenTheNeededFiveFillTheBar) {
    auto* screen = openStep<GetMaterialForm>(WINDOW_GET_MATERIAL);
    ASSERT_NE(screen, nullptr);
    mv::Node* door = screen->findDescendantByName("Img_IceBoxDoor1");
    for (ItemWidget* item : screen->getFridgeItems())
        EXPECT_FALSE(item->isEnabled()) << "nothing in the closed fridge can be touched";
    // The touch goes down on the door and is then cancelled instead of lifted, so opening on the
    // press alone would be caught here.
    m_driver.touchBegan(at(door));
    m_driver.step();
    m_driver.touchCancelled(at(door));
    EXPECT_FALSE(screen->isFridgeOpen()) << "a cancelled touch does not open it";
    m_driver.tap(at(door));
    EXPECT_TRUE(screen->isFridgeOpen());
    EXPECT_TRUE(screen->getFridgeItems().at(0)->isEnabled());

    // A wrong ingredient answers and goes home; a needed one lands on its place.
    clearAudioCalls();
    // Index 6 lies beyond the needed ingredients, which the loop below takes from indexes 0 to 4.
    // Clearing the recorded audio first leaves the mango's own two sounds to be counted.
    ItemWidget* mango = screen->getFridgeItems().at(6);
    mv::Node* desk = screen->findDescendantByName("Img_Desk");
    dragTo(mango->getItemImage(), desk->findDescendantByName("Img_Item1"));
    m_driver.runFor(1.0f);
    EXPECT_EQ(screen->getPlacedCount(), 0);
    EXPECT_EQ(effectsPlayed().size(), 2u) << "sounds 151 and 1017";
    auto* bar = dynamic_cast<mv::LoadingBar*>(screen->findDescendantByName("Loading_Bar"));
    // Places are numbered from 1 and fridge items from 0: for n = 3, item 2 goes to Img_Item3 and
    // the bar must read 60. Next has to stay hidden for n = 1 to 4.
    for (int n = 1; n <= GetMaterialForm::kNeeded; ++n) {
        ItemWidget* item = screen->getFridgeItems().at(static_cast<size_t>(n - 1));
        dragTo(item->getItemImage(), desk->findDescendantByName("Img_Item" + std::to_string(n)));
        m_driver.runFor(1.0f);
        EXPECT_EQ(screen->getPlacedCount(), n);
        EXPECT_FLOAT_EQ(bar->getPercent(), 20.0f * n);
        EXPECT_FALSE(item->getItemImage()->isVisible()) << "a placed ingredient leaves the fridge";
        EXPECT_EQ(nextShown(screen), n == GetMaterialForm::kNeeded);
    }
    EXPECT_EQ(step(screen), "5");
}

// ---- pouring

TEST_F(DoughStepsTest, IngredientsPourInTheirFixedOrderEachWithItsGesture) {
    auto* screen = openStep<AddMaterialForm>(WINDOW_ADD_MATERIAL);
    ASSERT_NE(screen, nullptr);
    mv::Node* bowl = screen->findDescendantByName("Panel_Bowl");
    const auto& items = screen->getIngredients();
    ASSERT_EQ(items.size(), 5u);
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_FALSE(items[i]->isEnabled()) << "only the water can be moved first";
    // Water, flour and sugar pour with a stroke over the bowl; the egg and the butter with a tap.
    const bool strokes[] = {true, true, false, false, true};
    // The flags follow the pouring order, not the order in the sentence above: the egg is at index
    // 2 and the butter at index 3.
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // All but the first item were disabled at the start, so passing here for a later item
        // means that the pour before it has enabled it. The test stops otherwise, because the
        // gestures below would have nothing to act on.
        ASSERT_TRUE(items[i]->isEnabled());
        // The drag only brings the ingredient to the bowl; the pour needs its own gesture
        // afterwards.
        dragTo(items[i]->getItemImage(), bowl);
        m_driver.runFor(1.0f);
        const mv::Vec2 centre = at(bowl);
        if (strokes[i])
            stroke(line(centre + mv::Vec2{-120, 60}, centre + mv::Vec2{120, 60}));
        else
            m_driver.tap(centre);
        m_driver.runFor(4.0f);
        EXPECT_TRUE(items[i]->getIsDirty());
        EXPECT_EQ(step(screen), std::to_string(i + 1));
        EXPECT_EQ(bowl->getTag(), 1) << "the bowl takes one pour of the next";
    }
    EXPECT_TRUE(nextShown(screen));
}

TEST_F(DoughStepsTest, AnIngredientOutOfTurnCannotBeMoved) {
    auto* screen = openStep<AddMaterialForm>(WINDOW_ADD_MATERIAL);
    ASSERT_NE(screen, nullptr);
    ItemWidget* egg = screen->getIngredients().at(2);
    // Taken before the drag, because at() reads where the picture is at the moment of the call.
    const mv::Vec2 home = at(egg->getItemImage());
    m_driver.drag(home, at(screen->findDescendantByName("Panel_Bowl")), 0.4f);
    m_driver.runFor(1.0f);
    EXPECT_EQ(at(egg->getItemImage()), home);
    EXPECT_EQ(step(screen), "0");
}

// ---- stirring

TEST_F(DoughStepsTest, TheSpoonStirsOnlyWhileItMovesInsideTheBowl) {
    auto* screen = openStep<StirMaterialForm>(WINDOW_STIR_MATERIAL);
    ASSERT_NE(screen, nullptr);
    mv::Node* spoon = screen->getStirerPictures().at(0);
    mv::Node* bowl = screen->findDescendantByName("Panel_Bowl");
    const mv::Vec2 centre = at(bowl);
    // Outside the bowl the dough does not move.
    m_driver.touchBegan(at(spoon));
    // The target alternates between x = -300 and x = -280, so the finger does move on each frame.
    // Only its place outside the bowl can explain why the progress stays at 0.00.
    for (int i = 0; i < 30; ++i) {
        m_driver.step();
        m_driver.touchMoved(centre + mv::Vec2{-300.0f + (i % 2) * 20, 200});
    }
    m_driver.touchEnded(centre + mv::Vec2{-300, 200});
    m_driver.runFor(0.3f);
    EXPECT_EQ(step(screen), "0.00");
    // Circles inside the bowl move it on; holding still stops it.
    m_driver.touchBegan(at(spoon));
    // The finger jumps 80 units from side to side on each frame, between x = -40 and x = 40, and
    // stays near the bowl's centre.
    for (int i = 0; i < 60; ++i) {
        m_driver.step();
        m_driver.touchMoved(centre + mv::Vec2{(i % 2) ? 40.0f : -40.0f, 10});
    }
    const std::string moving = step(screen);
    EXPECT_NE(moving, "0.00");
    // The finger is still down during this half second and is lifted only after the check, so the
    // stop has to come from the lack of movement and not from the end of the touch.
    m_driver.runFor(0.5f);
    EXPECT_FALSE(screen->isAnimationRunning()) << "holding still stops the dough within 0.1 s";
    m_driver.touchEnded(centre);
    // Stir on to the end: the bar fills and Next shows half a second after.
    for (int round = 0; round < 20 && !screen->isStirringDone(); ++round) {
        // At most 20 rounds of 60 moves are played, 1200 in all, and the loop ends early once
        // stirring is done. Without the bound, a screen that never finished would hang the test
        // instead of failing it.
        m_driver.touchBegan(at(spoon));
        for (int i = 0; i < 60; ++i) {
            m_driver.step();
            m_driver.touchMoved(centre + mv::Vec2{(i % 2) ? 40.0f : -40.0f, 10});
        }
        m_driver.touchEnded(centre);
        m_driver.step();
    }
    ASSERT_TRUE(screen->isStirringDone());
    EXPECT_EQ(step(screen), "1.00");
    EXPECT_FLOAT_EQ(dynamic_cast<mv::LoadingBar*>(screen->findDescendantByName("Loading_Bar"))->getPercent(),
                    100);
    m_driver.runFor(0.6f);
    EXPECT_TRUE(nextShown(screen));
}

TEST_F(DoughStepsTest, ALockedToolOpensOneUnlockPopupPerPressAndNeverMoves) {
    auto* screen = openStep<StirMaterialForm>(WINDOW_STIR_MATERIAL);
    ASSERT_NE(screen, nullptr);
    mv::Node* whisk = screen->getStirerPictures().at(1);
    const mv::Vec2 home = at(whisk);
    EXPECT_TRUE(whisk->getParent()->findDescendantByName("Img_Lock")->isVisible());
    m_driver.touchBegan(home);
    // One press sends ten moves, from 0 to 90 units, and is lifted at 100. A popup opened on each
    // move instead of once per press would show in the count below.
    for (int i = 0; i < 10; ++i) {
        m_driver.step();
        m_driver.touchMoved(home + mv::Vec2{10.0f * i, 0});
    }
    m_driver.touchEnded(home + mv::Vec2{100, 0});
    m_driver.runFor(0.3f);
    int popups = 0;
    // The scene's children are counted because findForm returns a single form and could not reveal
    // a second popup.
    for (mv::Node* child : m_scene->getChildren())
        popups += dynamic_cast<UnlockItemForm*>(child) ? 1 : 0;
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(at(whisk), home);
    auto* popup = dynamic_cast<UnlockItemForm*>(UIManager::instance()->findForm(WINDOW_UNLOCK_ITEM));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getType(), 5);
    // Bought, the lock goes and the whisk works.
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 50);
    m_driver.runFor(0.6f);
    tapWidget("Img_Unlock_Item");
    m_driver.runFor(0.5f);
    // This tap dismisses the item-obtained overlay; the lock is read after that.
    m_driver.tap({480, 320});
    m_driver.runFor(0.6f);
    EXPECT_FALSE(whisk->getParent()->findDescendantByName("Img_Lock")->isVisible());
}

// ---- rolling and cutting

TEST_F(DoughStepsTest, OnlyAnUpwardSwipeRollsTheDoughOnAndThePieceGoesToTheDish) {
    auto* screen = openStep<RollingForm>(WINDOW_ROLLING, 3);
    ASSERT_NE(screen, nullptr);
    m_driver.runFor(1.0f);
    mv::Node* panel = screen->findDescendantByName("Panel_Rolling");
    const mv::Vec2 centre = at(panel);
    struct Swipe {
        const char* what;
        mv::Vec2 by;
    };
    // The wrong swipes come first on the same screen, each as long as a right one at 120 units, so
    // direction is what sets them apart.
    for (const Swipe& wrong : {Swipe{"sideways", {120, 0}}, Swipe{"downwards", {0, -120}}}) {
        SCOPED_TRACE(wrong.what);
        m_driver.drag(centre, centre + wrong.by, 0.3f);
        m_driver.runFor(2.5f);
        // kRolling is the step the screen is in, while isRolling() tells whether a pass is under
        // way. A refused swipe keeps the first and never starts the second.
        EXPECT_EQ(screen->getStep(), RollingForm::kRolling);
        EXPECT_FALSE(screen->isRolling());
    }
    // Two upward passes, each from 60 below the centre to 60 above it, lead to the cutting step.
    // The 3 s wait keeps the second swipe from falling into the first pass.
    for (int pass = 0; pass < 2; ++pass) {
        m_driver.drag(centre + mv::Vec2{0, -60}, centre + mv::Vec2{0, 60}, 0.3f);
        m_driver.runFor(3.0f);
    }
    ASSERT_EQ(screen->getStep(), RollingForm::kCutting);
    ASSERT_EQ(screen->getCutters().size(), 1u);
    ItemWidget* cutter = screen->getCutters().front();
    EXPECT_EQ(cutter->getItemID(), 104) << "the heart's cutter";
    mv::Node* dough = screen->findDescendantByName("Panel_Collision");
    // Cutting takes two actions: the cutter is dragged onto the dough, and then a tap there
    // presses it.
    dragTo(cutter->getItemImage(), dough);
    m_driver.runFor(1.0f);
    m_driver.tap(at(dough));
    m_driver.runFor(3.0f);
    ASSERT_EQ(screen->getStep(), RollingForm::kMovingPiece);
    dragTo(screen->getPieceWidget()->getItemImage(), screen->findDescendantByName("Panel_DishCollision"));
    m_driver.runFor(1.5f);
    EXPECT_TRUE(screen->isPieceOnDish());
    EXPECT_TRUE(nextShown(screen));
    EXPECT_EQ(step(screen), "4");
}

// ---- frying

class FryDonutTest : public DoughStepsTest {
protected:
    // Returns null when the screen did not open, so callers assert on the result. The state after
    // the pull is not checked here; the cord's own test covers that.
    FryDonutForm* plugIn() {
        FryDonutForm* screen = openStep<FryDonutForm>(WINDOW_FRY_DONUT);
        if (!screen)
            return nullptr;
        m_driver.runFor(1.1f);
        mv::Node* cord = screen->findDescendantByName("Img_Pot0");
        m_driver.drag(at(cord) + mv::Vec2{60, 0}, at(cord) + mv::Vec2{-60, 0}, 0.3f);
        return screen;
    }
    // The tap goes to Panel_BtnTouch and not to Btn_Power. What a press does depends on the state:
    // it starts the frying, takes out a golden piece, or sends an underdone or burned one back.
    void pressPower(FryDonutForm* screen) {
        m_driver.tap(at(screen->findDescendantByName("Panel_BtnTouch")));
    }
};

TEST_F(FryDonutTest, TheCordPlugsInOnlyWithAPullToTheLeft) {
    FryDonutForm* screen = openStep<FryDonutForm>(WINDOW_FRY_DONUT);
    ASSERT_NE(screen, nullptr);
    m_driver.runFor(1.1f);
    mv::Node* cord = screen->findDescendantByName("Img_Pot0");
    m_driver.tap(at(cord));
    // This pull covers the same 120 units as the right one below, only the other way, so the
    // direction alone decides. The tap and this pull share one check, since neither may change the
    // state.
    m_driver.drag(at(cord) + mv::Vec2{-60, 0}, at(cord) + mv::Vec2{60, 0}, 0.3f);
    EXPECT_EQ(screen->getFryState(), FryDonutForm::kUnplugged);
    m_driver.drag(at(cord) + mv::Vec2{60, 0}, at(cord) + mv::Vec2{-60, 0}, 0.3f);
    EXPECT_EQ(screen->getFryState(), FryDonutForm::kPluggedIn);
}

TEST_F(FryDonutTest, UnderdoneAndBurnedStartAgainAndGoldenComesOut) {
    FryDonutForm* screen = plugIn();
    ASSERT_NE(screen, nullptr);
    pressPower(screen);
    // The sum is 8.7 s, with 0.2 s to spare so that the state is read after the change and not on
    // its edge.
    m_driver.runFor(6.0f + 2.5f + 0.2f);  // preheating, then the basket goes down
    ASSERT_EQ(screen->getFryState(), FryDonutForm::kUnderdone);
    pressPower(screen);
    EXPECT_EQ(screen->getFryState(), FryDonutForm::kPreheated) << "underdone: the tip, then frying again";
    auto* tip = dynamic_cast<mv::ImageView*>(screen->findDescendantByName("Img_Tip"));
    EXPECT_TRUE(tip->isVisible());
    m_driver.runFor(1.1f);
    // The oil is already hot, so this press goes straight to kUnderdone with no second preheating.
    pressPower(screen);
    EXPECT_EQ(screen->getFryState(), FryDonutForm::kUnderdone);
    // Counted from the last press, the piece is underdone for 5 s and golden for 4 s, so 9.3 s
    // ends just inside burning.
    m_driver.runFor(5.0f + 4.0f + 0.3f);  // through the golden zone, into burning
    ASSERT_EQ(screen->getFryState(), FryDonutForm::kBurned);
    // A burned piece has to wait for the press. Had the screen gone back to kPreheated by itself
    // in these 6 s, the press would have started the frying and given kUnderdone.
    m_driver.runFor(6.0f);
    pressPower(screen);
    EXPECT_EQ(screen->getFryState(), FryDonutForm::kPreheated) << "burned: frying again from the raw piece";
    m_driver.runFor(1.1f);
    pressPower(screen);
    // Lands 0.2 s into the golden zone, which lasts from 5 s to 9 s after the press.
    m_driver.runFor(5.2f);
    ASSERT_EQ(screen->getFryState(), FryDonutForm::kGolden);
    pressPower(screen);
    EXPECT_EQ(screen->getFryState(), FryDonutForm::kOutOfOil);
    m_driver.runFor(2.2f);
    mv::ImageView* piece = screen->getDraggedPiece();
    ASSERT_TRUE(piece->isTouchEnabled());
    dragTo(piece, screen->findDescendantByName("Panel_Donut"), 0.5f);
    EXPECT_TRUE(screen->isPiecePlaced());
    EXPECT_TRUE(nextShown(screen));
    EXPECT_EQ(step(screen), "7");
}

TEST_F(FryDonutTest, APieceTakenAgainWhileItReturnsStaysInTheFingerAlone) {
    FryDonutForm* screen = plugIn();
    ASSERT_NE(screen, nullptr);
    pressPower(screen);
    // 8.7 s covers preheating and lowering the basket, and 5.2 s more brings the piece just into
    // the golden zone.
    m_driver.runFor(8.7f + 5.2f);
    ASSERT_EQ(screen->getFryState(), FryDonutForm::kGolden);
    pressPower(screen);
    m_driver.runFor(2.2f);
    mv::ImageView* piece = screen->getDraggedPiece();
    // The one piece has two pictures, one lying in the basket and one that follows the finger. At
    // each check below exactly one of them may be seen.
    mv::Node* basketPiece = screen->findDescendantByName("Img_Model");
    const mv::Vec2 home = at(piece);
    m_driver.drag(home, home + mv::Vec2{-150, 150}, 0.2f);
    m_driver.runFor(0.25f);
    EXPECT_TRUE(basketPiece->isVisible()) << "released, the piece is back in the basket";
    // The finger's picture is made transparent, not taken away, and the touch at home below must
    // be able to pick it up again.
    EXPECT_EQ(piece->getOpacity(), 0);
    // Taken again at once, the returning piece stays in the finger and the basket stays empty.
    m_driver.touchBegan(home);
    m_driver.step();
    m_driver.touchMoved(home + mv::Vec2{-40, 40});
    // The earlier return was over within 0.25 s, so half a second of holding outlasts it. If the
    // end of that return still ran, it would show the basket's piece while the finger holds the
    // other.
    m_driver.runFor(0.5f);
    EXPECT_FALSE(basketPiece->isVisible());
    EXPECT_EQ(piece->getOpacity(), 255);
    m_driver.touchEnded(home + mv::Vec2{-40, 40});
    m_driver.runFor(0.5f);
    EXPECT_TRUE(basketPiece->isVisible());
    EXPECT_EQ(piece->getOpacity(), 0);
}

// ---- baking

class BakeCookieTest : public DoughStepsTest {
protected:
    // One bake, switched off after `onSeconds` with the oven on; returns the result.
    int bake(BakeCookieForm* screen, float onSeconds) {
        // The order counts: the window is tapped before the dough goes in and again before the
        // oven is switched on. The closing taps dismiss the tip and touch the window once more, so
        // that the next call can start from the same place.
        m_driver.runFor(1.2f);
        tapWidget("Img_Window_Close");
        dragTo(screen->findDescendantByName("Img_Material"), screen->findDescendantByName("Img_Cookie"));
        tapWidget("Img_Window_Open");
        tapWidget("Btn_On");
        m_driver.runFor(onSeconds);
        tapWidget("Btn_Off");
        // Read straight after switching off, before the taps that lead on to the next bake.
        const int result = screen->getBakeResult();
        tapWidget("Panel_Tip");
        tapWidget("Img_Window_Close");
        return result;
    }
};

TEST_F(BakeCookieTest, TheHeatTagDecidesTheResultAndTwoGreatBakesShowNext) {
    BakeCookieForm* screen = openStep<BakeCookieForm>(WINDOW_BAKE_COOKIE);
    ASSERT_NE(screen, nullptr);
    struct Bake {
        const char* what;
        float onSeconds;
        int result;
        // Running total after this bake, not the bake's own share: the burned one leaves it at 1
        // and does not reset it.
        int greatCount;
    };
    // The legs: 6 s not baked, 5 s great, then burned.
    const Bake bakes[] = {
        {"switched off on the first leg", 3.0f, BakeCookieForm::kNotBaked, 0},
        {"in the good zone", 8.0f, BakeCookieForm::kGreat, 1},
        {"left on too long", 13.0f, BakeCookieForm::kBurned, 1},
        {"in the good zone again", 7.0f, BakeCookieForm::kGreat, 2},
    };
    // With the legs ending at 6 s and 11 s, 3 s is not baked, 7 s and 8 s are great and 13 s is
    // burned. The rows share one screen, so their order matters to the totals.
    for (const Bake& b : bakes) {
        SCOPED_TRACE(b.what);
        EXPECT_EQ(bake(screen, b.onSeconds), b.result);
        EXPECT_EQ(screen->getGreatCount(), b.greatCount);
        // Done must be false after the first three bakes and turn true exactly with the second
        // great one.
        EXPECT_EQ(screen->isDone(), b.greatCount == 2);
        m_driver.runFor(2.0f);
    }
    EXPECT_TRUE(nextShown(screen));
    EXPECT_EQ(step(screen), "6");
    tapWidget("Btn_Next");
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_CHOOSE_ICING) << "at once, without the press's delay";
}

TEST_F(BakeCookieTest, TheSwitchesIgnoreTapsOutOfTurn) {
    BakeCookieForm* screen = openStep<BakeCookieForm>(WINDOW_BAKE_COOKIE);
    ASSERT_NE(screen, nullptr);
    m_driver.runFor(1.2f);
    m_driver.tap(at(screen->findDescendantByName("Btn_On")));
    // The wait is the same as the one bake() makes before its first tap, so this is the state in
    // which a player would begin, and the switch has not moved it on.
    EXPECT_EQ(screen->getOvenState(), BakeCookieForm::kBoxArriving);
    EXPECT_EQ(step(screen), "0");
}

// ---- every step's Next

TEST_F(DoughStepsTest, NextSwitchesToTheFollowingStepASecondAfterThePress) {
    auto* screen = openStep<GetMaterialForm>(WINDOW_GET_MATERIAL);
    ASSERT_NE(screen, nullptr);
    // The panel is shown by hand so that Next can be pressed without playing the whole step.
    screen->getButtonPanel()->setVisible(true);
    tapWidget("Btn_Next");
    // The two checks stand on either side of the one-second delay, at 0.9 s and 1.1 s after the
    // press.
    m_driver.runFor(0.9f);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_GET_MATERIAL);
    m_driver.runFor(0.2f);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_ADD_MATERIAL);
}

}  // namespace

namespace {

TEST_F(DoughStepsTest, AStepWhoseModelRecordIsMissingFailsToBuild) {
    m_scene = startGameScene();
    // No record exists for model 99. It is set before the screens are created because the lookup
    // happens while they are built.
    Player::getInstance()->setModelID(99);
    EXPECT_EQ(RollingForm::createInst(), nullptr);
    EXPECT_EQ(FryDonutForm::createInst(), nullptr);
    EXPECT_EQ(BakeCookieForm::createInst(), nullptr);
    // The scene of play skips a screen it could not make: nothing is shown, nothing crashes.
    m_scene->showWinForm(WINDOW_ROLLING);
    // The decorating tests find their form after the same 3.1 s, so a null result here means that
    // no form was made, not that it is still on its way.
    m_driver.runFor(3.1f);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ROLLING), nullptr);
}

}  // namespace
