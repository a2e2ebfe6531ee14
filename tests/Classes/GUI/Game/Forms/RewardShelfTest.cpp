/*
 * Checks that the reward shelf and its miniature agree with what is saved: nine places, a title
 * and a border. The tests write the saved state first and then create the view that shows it. The
 * full shelf is worked by taps and drags and the saved state is read back, while the miniature is
 * inspected straight after its creation. Simulated time has to run between touches so that the
 * shelf can settle.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "GUI/Game/Forms/RewardShelfDrawing.h"
#include "GUI/Game/Forms/RewardShowForm.h"
#include "GUI/Game/Forms/RewardShowRender.h"
#include "GUI/GameScene.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"

namespace {

using Places = std::array<int, 9>;

// Saved places are indexed 0 to 8, while the shelf's panels are named 1 to 9, so index 4 is
// Panel_Item5. A 0 means an empty place, and a shorter initialiser leaves the remaining places
// empty.
class RewardShelfTest : public ScreenTest {
protected:
    void SetUp() override { startGameScene(); }

    static void save(const Places& places) {
        // All nine places are written, zeros included, so nothing from an earlier case stays
        // behind.
        for (int k = 0; k < 9; ++k)
            RewardShelfDrawing::savePlace(k, places[k]);
    }
    static Places saved() {
        Places places{};
        for (int k = 0; k < 9; ++k)
            places[k] = RewardShelfDrawing::savedPlace(k);
        return places;
    }
    RewardShowForm* openShelf() {
        // The overlay as the scene of play sets it for the shelf: the game menu, no advert panel.
        if (NavMenuForm* nav = GameScene::running()->getNavForm()) {
            nav->showGameMenu();
            nav->hideAdPanel();
        }
        // The form is added to the running scene directly and not opened through the window
        // manager, so the caller removes it when several are opened in one test.
        RewardShowForm* shelf = RewardShowForm::createInst();
        mv::Director::getInstance().getRunningScene()->addChild(shelf, 1);
        m_driver.runFor(0.8f);
        return shelf;
    }
    // Searches depth first, starting with the root itself, and needs both name and tag to match:
    // the icons share one name and differ only by the record id in their tag. Hidden nodes are
    // found too. Gives null when nothing matches.
    static mv::Node* findTagged(mv::Node* root, const std::string& name, int tag) {
        if (root->getName() == name && root->getTag() == tag)
            return root;
        for (mv::Node* child : root->getChildren())
            if (mv::Node* found = findTagged(child, name, tag))
                return found;
        return nullptr;
    }
    // Here k is the panel number, 1 to 9, not the index into the saved places.
    mv::Vec2 placeCentre(RewardShowForm* shelf, int k) {
        return centreOf(shelf->findDescendantByName("Panel_Item" + std::to_string(k)));
    }
    // Takes the object of that record onto the dish and drags it onto place k.
    void putOnPlace(RewardShowForm* shelf, int rewardId, int k) {
        mv::Node* icon = findTagged(shelf, "Img_Icon", rewardId);
        ASSERT_NE(icon, nullptr);
        m_driver.tap(centreOf(icon));
        m_driver.runFor(0.6f);
        // The object on the dish is recognised as an image that is a direct child of the shelf;
        // images deeper in the tree are not considered. If there were several, the last would be
        // taken.
        mv::Node* held = nullptr;
        for (mv::Node* child : shelf->getChildren())
            if (dynamic_cast<mv::ImageView*>(child))
                held = child;
        ASSERT_NE(held, nullptr);
        ASSERT_TRUE(held->isVisible()) << "the object waits on the dish";
        m_driver.drag(held->getPosition(), placeCentre(shelf, k), 0.3f);
        m_driver.runFor(0.8f);
    }
    // Both the place dragged from and the one dragged to are panel numbers for the caller, but the
    // target arrives as a point, so a drop off the shelf can be expressed too.
    void dragPlace(RewardShowForm* shelf, int from, mv::Vec2 to) {
        m_driver.drag(placeCentre(shelf, from), to, 0.3f);
        m_driver.runFor(0.8f);
    }
};

TEST_F(RewardShelfTest, PlacingMovingSwappingAndRemovingChangeTheSavedPlaces) {
    enum Op { Put, Drag };
    struct Case {
        const char* name;
        Places before;
        Op op;
        int a;  // the record put, or the place dragged from
        int b;  // the place put on or dragged to (0: off the shelf)
        Places after;
    };
    // In the swap case, place 5 holds 11 and place 2 holds 12. Dragging 5 onto 2 leaves 11 at
    // index 1 and 12 at index 4. In the case that puts 11 elsewhere, its old place must become 0,
    // as an object stands in one place at a time.
    const Case cases[] = {
        {"a free object onto an empty place", {}, Put, 11, 5, {0, 0, 0, 0, 11, 0, 0, 0, 0}},
        {"an object on the shelf put elsewhere moves", {0, 0, 0, 0, 11}, Put, 11, 1, {11, 0, 0, 0, 0}},
        {"onto an occupied place replaces its object", {0, 0, 0, 0, 12}, Put, 11, 5, {0, 0, 0, 0, 11}},
        {"a placed object dragged to an empty place",
         {0, 0, 0, 0, 11},
         Drag,
         5,
         9,
         {0, 0, 0, 0, 0, 0, 0, 0, 11}},
        {"a placed object dragged onto another swaps them", {0, 12, 0, 0, 11}, Drag, 5, 2, {0, 11, 0, 0, 12}},
        {"a placed object dragged off the shelf leaves it", {0, 12, 0, 0, 11}, Drag, 5, 0, {0, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved before the shelf is created, so that it opens with these objects.
        save(c.before);
        RewardShowForm* shelf = openShelf();
        if (c.op == Put)
            putOnPlace(shelf, c.a, c.b);
        else
            dragPlace(shelf, c.a, c.b ? placeCentre(shelf, c.b) : mv::Vec2{900, 600});
        EXPECT_EQ(saved(), c.after);
        // Without this, the next case would open its shelf on top of this one. The step lets a
        // frame pass after the removal.
        shelf->removeFromParent();
        m_driver.step();
    }
}

TEST_F(RewardShelfTest, AContestPrizeNotWonOffersTheContestAndAFreeObjectLosesItsNewBadgeWhenPlaced) {
    RewardShowForm* shelf = openShelf();
    mv::Node* duck = findTagged(shelf, "Img_Icon", 13);
    ASSERT_NE(duck, nullptr);
    m_driver.tap(centreOf(duck));
    m_driver.runFor(0.5f);
    EXPECT_NE(findVisible("Panel_JoinGame"), nullptr) << "the contest is offered, not the coin unlock";
    // Tapping a prize that is not won must leave all nine places empty.
    EXPECT_EQ(saved(), Places{});
    // The dialog is taken away by hand so that the touches which follow reach the shelf.
    UIManager::instance()->findForm(WINDOW_SIMPLE_DIALOG)->removeFromParent();
    m_driver.step();

    // The cell and its icon carry the same record id in their tags, so the name decides which one
    // is found.
    mv::Node* teddyCell = findTagged(shelf, "Img_ItemBg", 11);
    ASSERT_NE(teddyCell, nullptr);
    EXPECT_TRUE(teddyCell->findDescendantByName("Img_New")->isVisible());
    putOnPlace(shelf, 11, 3);
    EXPECT_FALSE(teddyCell->findDescendantByName("Img_New")->isVisible());
    // That the object is no longer new is recorded as a permission, so the badge is not merely
    // hidden on this screen.
    EXPECT_TRUE(Permission::getInstance()->getItemPermission("Reward_Teddy_New"));
}

TEST_F(RewardShelfTest, ARefreshAppliesATitleUnlockedMeanwhileButNeverOpensTheUnlockPopupByItself) {
    RewardShowForm* shelf = openShelf();
    mv::Node* title = findTagged(shelf, "Img_Icon", 7);
    ASSERT_NE(title, nullptr);
    // The list holding the titles is shown directly, without going through its tab, so that the
    // title can be tapped.
    shelf->findDescendantByName("ListView_3")->setVisible(true);
    m_driver.tap(centreOf(title));
    m_driver.runFor(0.5f);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_REWARDSHOW_TITLE, 0), 0) << "still locked";
    // Counted after the tap, so whatever the tap itself opened is already included and only the
    // refresh can change the number.
    const int formsBefore =
        static_cast<int>(mv::Director::getInstance().getRunningScene()->getChildren().size());

    shelf->refresh(nullptr);
    m_driver.runFor(0.5f);
    EXPECT_EQ(static_cast<int>(mv::Director::getInstance().getRunningScene()->getChildren().size()),
              formsBefore)
        << "nothing opens on its own";

    // The tapped title is remembered while locked. Once its permission is granted, the next
    // refresh saves 7 with no second tap. The check follows at once, so the change has to happen
    // within the refresh call.
    Permission::getInstance()->unlockItemPermission("Reward_CakeStar");
    shelf->refresh(nullptr);
    EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_REWARDSHOW_TITLE, 0), 7)
        << "applied without a tap";
}

TEST_F(RewardShelfTest, TheMiniatureDrawsTheSavedObjectsTitleAndBorderAndNothingElse) {
    struct Case {
        const char* name;
        Places places;
        int title;
        int border;
        std::string titlePicture;
        std::string borderPicture;
        int filled;
    };
    // A title or border of 0 gives the default pictures. In the second case places 1 and 3 are
    // filled, hence 2. In the third, 6 is a title's id and 999 belongs to no record, so neither
    // place gets a picture.
    const Case cases[] = {
        {"nothing saved", {}, 0, 0, "imgs/rewards/title_sweet_shop.png", "imgs/rewards/border_wood.png", 0},
        {"objects, a title and a border",
         {11, 0, 17},
         8,
         3,
         "imgs/rewards/title_little_baker.png",
         "imgs/rewards/border_flowers.png",
         2},
        {"a title saved on a place and an unknown id stay empty",
         {6, 999},
         0,
         0,
         "imgs/rewards/title_sweet_shop.png",
         "imgs/rewards/border_wood.png",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save(c.places);
        // Title and border are written for every case, because the 8 and 3 of the second would
        // otherwise carry over into the third.
        SaveManage::instance()->setIntSave(SAVE_ID_INT_REWARDSHOW_TITLE, c.title);
        SaveManage::instance()->setIntSave(SAVE_ID_INT_REWARDSHOW_BORDER, c.border);
        // Created only after all the state is saved, and read without running a frame: the drawing
        // must be complete when create returns.
        RewardShowRender* mini = RewardShowRender::create();
        ASSERT_NE(mini, nullptr);
        int filled = 0;
        // A place counts as filled when its panel has at least one child; the comparison adds 1 or
        // 0.
        for (int k = 1; k <= 9; ++k)
            filled += !mini->findDescendantByName("Panel_Item" + std::to_string(k))->getChildren().empty();
        EXPECT_EQ(filled, c.filled);
        auto* title = dynamic_cast<mv::ImageView*>(mini->findDescendantByName("Img_Title"));
        auto* border = dynamic_cast<mv::ImageView*>(mini->findDescendantByName("Img_Box"));
        EXPECT_EQ(title->getTextureName(), c.titlePicture);
        EXPECT_EQ(border->getTextureName(), c.borderPicture);
        EXPECT_LT(mini->getScale(), 1.0f) << "drawn small";
    }
}

}  // namespace
