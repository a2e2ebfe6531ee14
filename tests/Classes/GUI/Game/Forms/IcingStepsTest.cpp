/*
 * Drives the icing part of the order through its screens: choosing a bottle, and for a locked one
 * adding the ingredients, cutting the fruit and stirring. What passes between the screens is
 * shared state, namely the FruitID and AssistID on Player and the bottle permissions, so the tests
 * prepare that state before a screen opens and read it back afterwards. Touches come from the
 * driver frame by frame, and waits are sized to let animations end. As the state sits in
 * singletons, tests that run several cases reset it between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/GUI/support/StepScreenTest.h"
#include "Common/Permission.h"
#include "Common/StateReport.h"
#include "Entity/Player.h"
#include "GUI/AlertDialog.h"
#include "GUI/Control/IcingBottle.h"
#include "GUI/Game/Forms/AddFruitForm.h"
#include "GUI/Game/Forms/AddIcingMaterialForm.h"
#include "GUI/Game/Forms/ChooseIcingForm.h"
#include "GUI/Game/Forms/StirIcingForm.h"
#include "GUI/GameScene.h"
#include "GUI/Item/ItemWidget.h"
#include "GUI/UIManager.h"
#include "Json/Icing.h"
#include "Json/ItemList.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGeometry.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/ImageView.h"

namespace {

// The icing step and the screens that make a locked icing, each shown by the scene of play as the
// chain shows it and played with the driver's touches.
class IcingStepsTest : public StepScreenTest {
protected:
    // The fruit step for the icing of that FruitID (set once the hall has started the order afresh).
    AddFruitForm* openFruit(int fruitID) {
        if (!m_scene)
            m_scene = startGameScene();
        // Has to be set before the screen opens, since the screen takes its icing from it: 4 leads
        // to the icing with id 4.
        Player::getInstance()->setFruitID(fruitID);
        return openStep<AddFruitForm>(WINDOW_ADD_FRUIT);
    }
    static const Icing* icing(int id) { return ItemList::getInstance()->getIcingByID(id); }
    // Grants directly what both cuts of the fruit would earn, so a test can start with a usable
    // bottle.
    static void openBottle(int id) {
        Permission::getInstance()->unlockItemPermission(icing(id)->getBottleKey());
    }
    // Asks the stored permission and not the bottle on the screen, so it also works after the
    // screen has gone.
    static bool bottleOpen(int id) {
        return Permission::getInstance()->getItemPermission(icing(id)->getBottleKey());
    }

    // Drags the bottle onto the piece and waits for its pour to have played out.
    void pourBottle(ChooseIcingForm* screen, IcingBottle* bottle) {
        m_driver.drag(centreOf(bottle->getTouchWidget()),
                      centreOf(screen->findDescendantByName("Panel_Collision")), 0.4f);
        // Gives the dropped bottle time to reach its pouring stage; without it the loop below
        // could find another stage and end at once.
        m_driver.runFor(1.1f);
        // Stops at 600 frames so that a pour which does not end fails the test's checks and does
        // not hang it. A locked bottle does not pour, so the loop is passed over.
        for (int frame = 0; frame < 600 && screen->getStage() == ChooseIcingForm::kPouring; ++frame)
            m_driver.step();
    }

    // One finger along a straight line over the point, a frame a point, then lifted.
    void strokeAcross(mv::Vec2 centre) {
        // The line runs 60 above the centre and is 240 long, covered in 20 moves of 12. Around
        // (480, 320) it goes from (360, 380) to (600, 380).
        const mv::Vec2 a = centre + mv::Vec2{-120, 60}, b = centre + mv::Vec2{120, 60};
        m_driver.touchBegan(a);
        for (int i = 1; i <= 20; ++i) {
            m_driver.step();
            m_driver.touchMoved(a + (b - a) * (static_cast<float>(i) / 20));
        }
        m_driver.step();
        m_driver.touchEnded(b);
        m_driver.step();
    }

    // One finger along the points, a few frames between each, then lifted.
    void path(const std::vector<mv::Vec2>& points) {
        // Needs at least one point, since the touch begins at the front of the list.
        m_driver.touchBegan(points.front());
        for (size_t i = 1; i < points.size(); ++i)
            for (int k = 1; k <= 6; ++k) {
                m_driver.step();
                // Six even moves per section, the sixth landing exactly on the point: from x = 0
                // to x = 60 the finger passes 10, 20, 30, 40, 50 and 60. Small moves let the
                // screen notice what the finger crosses on the way, which one jump would skip.
                m_driver.touchMoved(points[i - 1] +
                                    (points[i] - points[i - 1]) * (static_cast<float>(k) / 6));
            }
        m_driver.step();
        m_driver.touchEnded(points.back());
        m_driver.step();
    }
    // The knife taken over the top of the board and brought down onto the line.
    void cutAt(AddFruitForm* screen, const char* line) {
        const mv::Vec2 knife = centreOf(screen->findDescendantByName("Img_Knife"));
        const mv::Vec2 at = centreOf(screen->findDescendantByName(line));
        // The sideways part happens at height 600, so the knife comes down on the named line and
        // does not pass over the other one first.
        path({knife, {knife.x, 600}, {at.x, 600}, at});
        // Time for the cut to play out, so callers can read the step straight away.
        m_driver.runFor(2.0f);
    }
};

// Which bottles pour: none at first, the one made after its making, each making one pour.
TEST_F(IcingStepsTest, OnlyABottleWhoseIcingWasMadePoursAndALockedOneOffersTheMaking) {
    struct Case {
        const char* name;
        std::vector<int> made;  // icings made before the visit
        int touched;            // the icing id of the bottle touched
        bool pours;
    };
    // The last row unlocks the same bottle twice and still expects one pour to use it up: makings
    // are not counted, a bottle is either open or locked.
    const Case cases[] = {
        {"every bottle is locked on a first start", {}, 1, false},
        {"another icing's making opens only that bottle", {3}, 1, false},
        {"the icing made pours", {3}, 3, true},
        {"making it twice still opens it", {5, 5}, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Permissions outlast a case, so a bottle opened by an earlier row would otherwise still
        // be open here.
        for (const Icing* each : ItemList::getInstance()->getIcing())
            Permission::getInstance()->lockItemPermission(each->getBottleKey());
        for (int id : c.made)
            openBottle(id);
        auto* screen = openStep<ChooseIcingForm>(WINDOW_CHOOSE_ICING);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->getBottles().size(), ItemList::getInstance()->getIcing().size());
        // Icing ids start at 1 while bottles and their tags start at 0, so icing 3 is the bottle
        // at index 2 with tag 2.
        IcingBottle* bottle = screen->getBottles().at(static_cast<size_t>(c.touched - 1));
        EXPECT_EQ(bottle->getTag(), c.touched - 1);
        EXPECT_EQ(bottle->getCurrentAnimationName(),
                  icing(c.touched)
                      ->getBottleAniNames()[c.pours ? EIcingBottle_Action_Open : EIcingBottle_Action_Locked]);
        // Drops the sounds made while the screen opened, so the first effect found later belongs
        // to the touch.
        clearAudioCalls();
        // The colour may be left over from an earlier row, so a locked bottle is checked for
        // leaving it unchanged and not for some fixed value.
        const int colourBefore = Player::getInstance()->getAssistID();
        pourBottle(screen, bottle);
        // Set for locked bottles too, because the screens that make an icing learn from it which
        // one to make.
        EXPECT_EQ(Player::getInstance()->getFruitID(), c.touched) << "every touch names the bottle's icing";
        auto* dialog = dynamic_cast<AlertDialog*>(UIManager::instance()->findForm(WINDOW_ALERT_DIALOG));
        EXPECT_EQ(dialog != nullptr, !c.pours) << "a locked bottle asks to make its icing";
        if (c.pours) {
            EXPECT_EQ(Player::getInstance()->getAssistID(), c.touched);
            // The permission is withdrawn by pouring, so another pour needs another making.
            EXPECT_FALSE(bottleOpen(c.touched)) << "the pour spends the making";
            EXPECT_EQ(step(screen), "3");
        } else {
            EXPECT_EQ(Player::getInstance()->getAssistID(), colourBefore);
            EXPECT_EQ(step(screen), "0");
            EXPECT_EQ(effectsPlayed().front(), "sound/bottle_locked.ogg");
            // Left in place, the dialog would be found again in the next row and make a bottle
            // that pours look refused.
            dialog->removeFromParent();
        }
    }
}

TEST_F(IcingStepsTest, YesToTheMakingLeadsToTheIcingIngredientsAndNoLeavesTheShelfAsItWas) {
    auto* screen = openStep<ChooseIcingForm>(WINDOW_CHOOSE_ICING);
    ASSERT_NE(screen, nullptr);
    // The answer is passed straight to the handler, so no dialog has to be on the screen. The half
    // second after it would reveal a change of screen that comes late.
    screen->onClickedMakeIcing(AlertDialog_Closed);
    m_driver.runFor(0.5f);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_CHOOSE_ICING);
    screen->onClickedMakeIcing(AlertDialog_Yes);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_ADD_ICING_MATERIAL);
}

TEST_F(IcingStepsTest, APourThenTheSecondPieceOnTopShowsNext) {
    openBottle(2);
    auto* screen = openStep<ChooseIcingForm>(WINDOW_CHOOSE_ICING);
    ASSERT_NE(screen, nullptr);
    IcingBottle* chocolate = screen->getBottles().at(1);
    // A drop beside the piece brings the bottle home, still open.
    const mv::Vec2 home = chocolate->getPosition();
    // The corner at (60, 120) is away from the piece. The bottle must return without spending its
    // permission, or the real pour below would find it locked.
    m_driver.drag(centreOf(chocolate->getTouchWidget()), {60, 120}, 0.3f);
    m_driver.runFor(0.5f);
    EXPECT_EQ(chocolate->getPosition(), home);
    EXPECT_EQ(step(screen), "0");
    EXPECT_TRUE(bottleOpen(2));

    pourBottle(screen, chocolate);
    EXPECT_EQ(step(screen), "3");
    // Checked on all bottles, not just the one used, since a second colour must not be poured over
    // the first.
    for (IcingBottle* bottle : screen->getBottles())
        EXPECT_FALSE(bottle->isTouchEnabled()) << "one pour per visit";
    // Lets the screen move on from the pour to the two pieces before they are looked up and
    // dragged.
    m_driver.runFor(3.0f);
    mv::Node* cookie = screen->findDescendantByName("Img_Cookie");
    mv::Node* model = screen->findDescendantByName("Img_Model");
    // The pour alone is not the end of the step: Next waits until the second piece lies on top.
    EXPECT_FALSE(nextShown(screen));
    m_driver.drag(centreOf(cookie), centreOf(model), 0.4f);
    m_driver.runFor(0.6f);
    EXPECT_EQ(step(screen), "4");
    EXPECT_TRUE(screen->findDescendantByName("Img_ModelUp")->isVisible());
    EXPECT_TRUE(nextShown(screen));
    // Calls the Next button's handler directly, then waits for the change of screen.
    screen->showResultLayer(screen->getNextButton());
    m_driver.runFor(1.1f);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_DECORATE);
    // The colour has to survive the change of screen, as later steps need it.
    EXPECT_EQ(Player::getInstance()->getAssistID(), 2);
}

// Leaving the moment the pour is over keeps the colour: it is the order's as soon as the pour ends,
// not once the bottle is back on the shelf.
TEST_F(IcingStepsTest, TheColourIsTheOrdersTheMomentThePourEnds) {
    openBottle(6);
    auto* screen = openStep<ChooseIcingForm>(WINDOW_CHOOSE_ICING);
    ASSERT_NE(screen, nullptr);
    IcingBottle* grape = screen->getBottles().at(5);
    // The drag is written out because pourBottle() would run past the moment of interest and
    // return only when the pouring stage is over.
    m_driver.drag(centreOf(grape->getTouchWidget()),
                  centreOf(screen->findDescendantByName("Panel_Collision")), 0.4f);
    m_driver.runFor(1.1f);
    // The reference keeps the entry alive after the skeleton has moved on to another animation, so
    // isEnded can still be asked.
    mv::RefPtr<mv::TrackEntry> pour(grape->getCurrent(0));
    ASSERT_TRUE(pour);
    ASSERT_EQ(pour->getAnimationName(), icing(6)->getBottleAniNames()[EIcingBottle_Action_Pour]);
    // Advances one frame at a time in order to stop on the very frame the pour ends, with at most
    // 600 frames.
    for (int frame = 0; frame < 600 && !pour->isEnded(); ++frame)
        m_driver.step();
    // Tells a pour that ended from a loop that ran out of frames.
    ASSERT_TRUE(pour->isEnded());
    // No frame passes between the end of the pour and this change of screen, so a colour set by a
    // later callback would come too late.
    m_scene->showWinForm(WINDOW_FRY_DONUT);
    m_driver.runFor(0.5f);
    EXPECT_EQ(Player::getInstance()->getAssistID(), 6);
    EXPECT_TRUE(Player::getInstance()->isKnown(Player::OrderPart_Icing));
}

// ---- the icing's ingredients

TEST_F(IcingStepsTest, TheFourIngredientsPourInTheirOrderAndEachChangesTheBowl) {
    auto* screen = openStep<AddIcingMaterialForm>(WINDOW_ADD_ICING_MATERIAL);
    ASSERT_NE(screen, nullptr);
    mv::Node* bowl = screen->findDescendantByName("Panel_Bowl");
    auto* picture = dynamic_cast<mv::ImageView*>(screen->findDescendantByName("Img_Effect"));
    const auto& items = screen->getIngredients();
    // Fatal, since the loop indexes four pictures by the position of the ingredient.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(picture->isVisible()) << "the bowl starts empty";
    const char* const pictures[] = {"imgs/stir/ui_item_wan_daoru_1.png", "imgs/stir/ui_item_wan_daoru_2.png",
                                    "imgs/stir/ui_item_wan_daoru_3.png", "imgs/stir/ui_item_wan_daoru_4.png"};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Every later ingredient waits: dragged, it stays home.
        for (size_t later = i + 1; later < items.size(); ++later) {
            // Tried anew before each pour: three later ingredients are refused at first, then two,
            // then one.
            const mv::Vec2 home = centreOf(items[later]->getItemImage());
            m_driver.drag(home, centreOf(bowl), 0.3f);
            m_driver.runFor(0.5f);
            EXPECT_EQ(centreOf(items[later]->getItemImage()), home);
        }
        // The refused drags must not have counted, so the step still equals the number of
        // ingredients already poured.
        EXPECT_EQ(step(screen), std::to_string(i));
        m_driver.drag(centreOf(items[i]->getItemImage()), centreOf(bowl), 0.4f);
        m_driver.runFor(1.0f);
        // Dropping the ingredient is followed by a stroke over the bowl, and the result is judged
        // only after both and the 4 s in which the pour plays.
        strokeAcross(centreOf(bowl));
        m_driver.runFor(4.0f);
        EXPECT_TRUE(items[i]->getIsDirty());
        EXPECT_EQ(step(screen), std::to_string(i + 1));
        EXPECT_EQ(picture->getTextureName(), pictures[i]);
        // Full opacity shows that the new picture has finished fading in and was not merely
        // assigned.
        EXPECT_EQ(picture->getOpacity(), 255);
        // True for the last ingredient only: with four of them, i = 3 is the first pass in which
        // Next may appear.
        EXPECT_EQ(nextShown(screen), i + 1 == items.size());
    }
    screen->showResultLayer(screen->getNextButton());
    m_driver.runFor(1.1f);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_ADD_FRUIT);
}

TEST_F(IcingStepsTest, AnIngredientLetGoBesideTheBowlGoesHomeAndPoursNothing) {
    auto* screen = openStep<AddIcingMaterialForm>(WINDOW_ADD_ICING_MATERIAL);
    ASSERT_NE(screen, nullptr);
    // The first ingredient is the one whose turn it is, so it can only be refused for the place
    // where it was dropped.
    ItemWidget* essence = screen->getIngredients().at(0);
    const mv::Vec2 home = centreOf(essence->getItemImage());
    m_driver.drag(home, {480, 560}, 0.3f);
    m_driver.runFor(1.0f);
    EXPECT_EQ(centreOf(essence->getItemImage()), home);
    EXPECT_EQ(step(screen), "0");
    EXPECT_TRUE(essence->isEnabled()) << "it can be taken again";
}

// ---- the fruit

TEST_F(IcingStepsTest, BothCutsInEitherOrderOpenTheBottleOnlyAtTheSecond) {
    struct Case {
        const char* first;
        const char* second;
    };
    // Both orders are run because the icing must depend on the number of lines cut and not on
    // which came last.
    for (const Case& c : {Case{"Img_Line_Left", "Img_Line_Right"}, Case{"Img_Line_Right", "Img_Line_Left"}}) {
        SCOPED_TRACE(c.first);
        // The first pass ends with this bottle open, which would spoil the check after one cut in
        // the second pass.
        Permission::getInstance()->lockItemPermission(icing(4)->getBottleKey());
        auto* screen = openFruit(4);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->getIcing(), icing(4));
        EXPECT_EQ(
            dynamic_cast<mv::ImageView*>(screen->findDescendantByName("Img_Fruit_Left"))->getTextureName(),
            "imgs/fruit/apple_left.png");
        cutAt(screen, c.first);
        EXPECT_EQ(step(screen), "1");
        EXPECT_FALSE(bottleOpen(4)) << "one cut is not the making";
        EXPECT_FALSE(nextShown(screen));
        // The line already cut takes no second cut.
        cutAt(screen, c.first);
        EXPECT_EQ(step(screen), "1");
        cutAt(screen, c.second);
        EXPECT_EQ(step(screen), "2");
        // The second cut grants the permission itself, before Next is pressed, so leaving the
        // screen at that point keeps the making.
        EXPECT_TRUE(bottleOpen(4));
        EXPECT_TRUE(nextShown(screen));
        // Two ways of resting are accepted: the knife may be hidden, or be visible but refuse
        // touches.
        EXPECT_FALSE(screen->findDescendantByName("Img_Knife")->isVisible() &&
                     dynamic_cast<mv::Widget*>(screen->findDescendantByName("Img_Knife"))->isTouchEnabled())
            << "the knife rests once both are cut";
    }
}

TEST_F(IcingStepsTest, TheKnifeLetGoBeforeALineGoesHomeAndCutsNothing) {
    auto* screen = openFruit(1);
    ASSERT_NE(screen, nullptr);
    mv::Node* knife = screen->findDescendantByName("Img_Knife");
    const mv::Vec2 home = knife->getPosition();
    // Lifts the finger beside and above the knife's place, without coming down on a line.
    path({centreOf(knife), centreOf(knife) + mv::Vec2{40, 200}});
    m_driver.runFor(0.3f);
    EXPECT_EQ(knife->getPosition(), home);
    EXPECT_FALSE(screen->findDescendantByName("Img_Line_Left")->isVisible());
    EXPECT_EQ(step(screen), "0");
    // Leaving now keeps the icing locked.
    m_scene->showWinForm(WINDOW_ADD_ICING_MATERIAL);
    m_driver.runFor(0.5f);
    // The test does not lock bottle 1 itself, so it relies on the permission being absent when the
    // test starts.
    EXPECT_FALSE(bottleOpen(1));
}

// FruitID names the icing by its place in the table: 0 and a place past the end name none, and
// the screen says so instead of reading outside the table.
TEST_F(IcingStepsTest, AFruitIdOutsideTheTableIsRefusedAndOpensNoBottle) {
    // Valid ids run from 1 to the size of the table, so the list holds both neighbours of that
    // range and a negative one. With eight icings the middle value is 9.
    const int outside[] = {0, static_cast<int>(ItemList::getInstance()->getIcing().size()) + 1, -3};
    for (int fruitID : outside) {
        SCOPED_TRACE(fruitID);
        auto* screen = openFruit(fruitID);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getIcing(), nullptr);
        // With no icing there is nothing to cut, so the knife takes no touches and the cut tried
        // next moves nothing.
        EXPECT_FALSE(dynamic_cast<mv::Widget*>(screen->findDescendantByName("Img_Knife"))->isTouchEnabled());
        cutAt(screen, "Img_Line_Left");
        EXPECT_EQ(step(screen), "0");
        for (const Icing* each : ItemList::getInstance()->getIcing())
            EXPECT_FALSE(bottleOpen(each->getID()));
    }
}

TEST_F(IcingStepsTest, ThePageButtonsStepWithinTheThreePagesAndLeaveTheFruit) {
    auto* screen = openFruit(2);
    ASSERT_NE(screen, nullptr);
    auto* back = dynamic_cast<mv::Widget*>(screen->findDescendantByName("Btn_1"));
    auto* forward = dynamic_cast<mv::Widget*>(screen->findDescendantByName("Btn_2"));
    // Each row gives the page expected after the press. Back on page 0 and forward on page 2 stay
    // where they are, so the pages do not wrap round.
    const struct {
        mv::Widget* button;
        int page;
    } presses[] = {{back, 0}, {forward, 1}, {forward, 2}, {forward, 2}, {back, 1}};
    for (const auto& press : presses) {
        // Passes the button to the handler, which tells the direction from the button it is given.
        screen->onClickDirect(press.button);
        EXPECT_EQ(screen->getPageIndex(), press.page);
        // The marks are numbered from 1 and the pages from 0, so page 2 lights Img_Sel3.
        EXPECT_TRUE(screen->findDescendantByName("Img_Sel" + std::to_string(press.page + 1))->isVisible());
    }
    // Turning pages must not change which icing is being made.
    EXPECT_EQ(screen->getIcing(), icing(2));
}

// ---- stirring the icing

TEST_F(IcingStepsTest, ThePiecesFallThenOnlyMovesInsideTheBowlStirTheIcingToItsEnd) {
    if (!m_scene)
        m_scene = startGameScene();
    Player::getInstance()->setFruitID(7);
    // Shown directly and run for just 3.1 s, so that the first checks below still meet the fruit
    // in its fall.
    m_scene->showWinForm(WINDOW_STIR_ICING);
    m_driver.runFor(3.1f);
    auto* screen = dynamic_cast<StirIcingForm*>(UIManager::instance()->findForm(WINDOW_STIR_ICING));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getIcing(), icing(7));
    mv::Node* spoon = screen->getStirerPictures().at(0);
    mv::Node* bowl = screen->findDescendantByName("Panel_Bowl");
    const mv::Vec2 centre = centreOf(bowl);
    const auto stirFor = [&](mv::Vec2 around, int moves) {
        // The spoon's place is read at each call, since an earlier stir may have left it
        // elsewhere.
        m_driver.touchBegan(centreOf(spoon));
        for (int i = 0; i < moves; ++i) {
            m_driver.step();
            // The finger swings between 40 left and 40 right of the point, so after the first move
            // each one covers 80. Around (480, 300) it alternates between (440, 310) and (520,
            // 310).
            m_driver.touchMoved(around + mv::Vec2{(i % 2) ? 40.0f : -40.0f, 10});
        }
        m_driver.touchEnded(around);
        m_driver.step();
    };
    // While the fruit falls the tools wait.
    EXPECT_FALSE(screen->arePiecesIn());
    EXPECT_FALSE(dynamic_cast<mv::Widget*>(spoon)->isTouchEnabled());
    m_driver.runFor(4.5f);
    ASSERT_TRUE(screen->arePiecesIn());
    EXPECT_EQ(step(screen), "0.00");
    // The same movement as a real stir, only away from the bowl, which shows that the place counts
    // and not just the motion.
    stirFor(centre + mv::Vec2{-300, 200}, 30);
    EXPECT_EQ(step(screen), "0.00") << "outside the bowl nothing stirs";
    stirFor(centre, 60);
    EXPECT_NE(step(screen), "0.00");
    // Up to 30 more rounds of 60 moves. The limit keeps a stir that makes no progress from running
    // for ever, and the check after the loop then fails.
    for (int round = 0; round < 30 && !screen->isStirringDone(); ++round)
        stirFor(centre, 60);
    ASSERT_TRUE(screen->isStirringDone());
    // The step is the stirred share written with two decimals, from 0.00 to 1.00.
    EXPECT_EQ(step(screen), "1.00");
    m_driver.runFor(0.6f);
    EXPECT_TRUE(nextShown(screen));
    screen->showResultLayer(screen->getNextButton());
    m_driver.runFor(1.1f);
    // The chain closes where it began: the shelf is shown again, where the new icing can be
    // poured.
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_CHOOSE_ICING);
}

// The fruit bits of the stirring skeleton lie on the cream (inside the swirl's picture), as they land
// and while they are stirred in, for every icing.
TEST_F(IcingStepsTest, TheFruitBitsLieOnTheCreamAsTheyLandAndWhileTheyAreStirredIn) {
    // Returns an empty string when the visible bits all lie on the cream, otherwise the positions
    // of those outside. Having no visible bits gives a text too, so a skeleton that draws none
    // cannot pass.
    const auto bitsOutsideTheCream = [](const mv::SkeletonAnimation* skeleton) {
        mv::Rect cream;
        std::vector<mv::Vec2> bits;
        for (const mv::SkeletonQuad& quad : skeleton->collectQuads()) {
            // Opposite corners give the middle of the quad even when it is turned.
            const mv::Vec2 middle = (quad.corners[0] + quad.corners[2]) * 0.5f;
            if (quad.attachment->name == "swirl") {
                // The swirl may be turned as well, so its box is taken from the extremes of all
                // four corners. Corners (10, 0), (20, 10), (10, 20) and (0, 10) give a box from
                // (0, 0) with sides of 20.
                const float left =
                    std::min({quad.corners[0].x, quad.corners[1].x, quad.corners[2].x, quad.corners[3].x});
                const float right =
                    std::max({quad.corners[0].x, quad.corners[1].x, quad.corners[2].x, quad.corners[3].x});
                const float bottom =
                    std::min({quad.corners[0].y, quad.corners[1].y, quad.corners[2].y, quad.corners[3].y});
                const float top =
                    std::max({quad.corners[0].y, quad.corners[1].y, quad.corners[2].y, quad.corners[3].y});
                cream = {left, bottom, right - left, top - bottom};
            } else if (quad.attachment->name == "bit" && quad.color.a > 0.1f) {
                // Only collected here, because the swirl's quad may come after the bits in the
                // list. Bits with an alpha of 0.1 or less count as vanished and are left out.
                bits.push_back(middle);
            }
        }
        std::string outside;
        for (const mv::Vec2 bit : bits)
            if (!cream.containsPoint(bit))
                outside += "(" + std::to_string(bit.x) + ", " + std::to_string(bit.y) + ") ";
        return bits.empty() ? std::string("no bits") : outside;
    };
    for (int id = 1; id <= 8; ++id) {
        SCOPED_TRACE("icing " + std::to_string(id));
        if (!m_scene)
            m_scene = startGameScene();
        Player::getInstance()->setFruitID(id);
        m_scene->showWinForm(WINDOW_STIR_ICING);
        // The 3.1 s for the screen and the 4.5 s for the falling fruit, the same times as in the
        // stirring test above.
        m_driver.runFor(3.1f + 4.5f);
        auto* screen = dynamic_cast<StirIcingForm*>(UIManager::instance()->findForm(WINDOW_STIR_ICING));
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->getSkeleton(), nullptr);
        // Fatal, because bits still falling would be reported as lying outside the cream.
        ASSERT_TRUE(screen->arePiecesIn());
        EXPECT_EQ(bitsOutsideTheCream(screen->getSkeleton()), "") << "landed";
        // A second of stirring: the bits are on their way in, still to be seen.
        const mv::Vec2 centre = centreOf(screen->findDescendantByName("Panel_Bowl"));
        // The touch is held until after the second check, so the bits are judged in the middle of
        // a stir.
        m_driver.touchBegan(centreOf(screen->getStirerPictures().at(0)));
        for (int i = 0; i < 60; ++i) {
            m_driver.step();
            m_driver.touchMoved(centre + mv::Vec2{(i % 2) ? 40.0f : -40.0f, 10});
        }
        EXPECT_EQ(bitsOutsideTheCream(screen->getSkeleton()), "") << "stirred";
        m_driver.touchEnded(centre);
        m_driver.step();
    }
}

}  // namespace
