/*
 * Plays the three preparation tasks (washing the desk, sorting the fruit, mending toys) with
 * simulated touches on a running game scene. Each test opens a form by its window id, drives it
 * through the touch driver, and reads progress from the step text the form reports. The tests that
 * complete a task also close the popup at its end and check that the finishing notification came
 * exactly once. Touches and waits share one simulated clock, so the pauses between actions are
 * part of the script: a drag begun before an animation has ended would start from the wrong point.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/GTools.h"
#include "Common/StateReport.h"
#include "GUI/Game/Forms/CleanFruitForm.h"
#include "GUI/Game/Forms/ToyForm.h"
#include "GUI/Game/Forms/ToyRepairForm.h"
#include "GUI/Game/Forms/WashDeskForm.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/Item/ItemWidget.h"
#include "GUI/UIManager.h"
#include "Json/ItemList.h"
#include "Json/Toy.h"
#include "engine/scene/Node.h"
#include "engine/storage/UserDefault.h"

namespace {

class PreparationTasksTest : public ScreenTest {
protected:
    // Counting starts here, before a form is opened, so a notification sent at any moment of a
    // test is included.
    void SetUp() override {
        m_scene = startGameScene();
        countNotification(notify::kFinishPrepareDesk);
        countNotification(notify::kFinishPrepareFruit);
        countNotification(notify::kFinishPrepareToy);
    }

    // Gives null both when no form is found under the id and when the form is of another type, so
    // callers assert on the result before using it. The id and T have to be chosen to match.
    template <typename T>
    T* open(int id) {
        m_scene->showWinForm(id);
        m_driver.runFor(3.5f);
        return dynamic_cast<T*>(UIManager::instance()->findForm(static_cast<WINDOW_ID>(id)));
    }

    // Reads progress the way an outside observer sees it, as text. Its shape depends on the form:
    // "0/3" for the desk, "12/0" for the fruit, a plain "3" for the toys.
    std::string step(const StateReporter& screen) {
        StateFields fields;
        screen.reportState(fields);
        return fields.get("step");
    }

    mv::Vec2 at(const mv::Node* node) { return GTools::toWorldPoint(node); }

    // Drags in small steps, as a finger does, so moves are reported on the way.
    void dragBy(mv::Vec2 from, mv::Vec2 to, int moves = 12) {
        m_driver.touchBegan(from);
        m_driver.step();
        // Counting from 1 to moves makes the last move land exactly on the target before the
        // release. With 12 moves, the third is a quarter of the way. The cast to float keeps the
        // division from rounding every fraction but the last down to zero.
        for (int i = 1; i <= moves; ++i) {
            m_driver.touchMoved(from + (to - from) * (static_cast<float>(i) / moves));
            m_driver.step();
        }
        m_driver.touchEnded(to);
        m_driver.step();
    }

    // Closes the well-done popup that the task ending shows.
    void closeWelldone() {
        // The popup needs time to appear before its button can be tapped, and the second wait lets
        // the closing finish before the caller looks at the current form.
        m_driver.runFor(3.0f);
        tapWidget("Btn_Close");
        m_driver.runFor(1.0f);
    }

    // Mends the toy of the open repair layer the way its kind asks.
    void repairOpenToy(ToyForm& corner) {
        // The repair layer must already be open. A failed ASSERT here leaves only this helper, and
        // the calling test goes on to its own checks.
        auto* layer = dynamic_cast<ToyRepairForm*>(UIManager::instance()->findForm(WINDOW_TOY_REPAIR));
        ASSERT_NE(layer, nullptr);
        const Toy* toy = ItemList::getInstance()->getToyByID(layer->getToyID());
        ASSERT_NE(toy, nullptr);
        // The toy's record names the part to mend, and that name is looked up under the toy
        // corner.
        mv::Node* part = corner.findDescendantByName(toy->getRepaireConfig());
        ASSERT_NE(part, nullptr);
        if (toy->getType() == 0) {
            // Needle and damage are looked up again for each of the three stitches, and the wait
            // lets one stitch play out before the next drag begins.
            for (int stitch = 0; stitch < 3; ++stitch) {
                mv::Node* needle = corner.findDescendantByName("Img_Neelde");
                dragBy(at(needle), at(part->getChildByName("Img_Repair_Damage1")));
                m_driver.runFor(3.5f);
            }
            m_driver.runFor(1.0f);
        } else if (toy->getType() == 1) {
            mv::Node* rag = corner.findDescendantByName("Img_Rag");
            // The area is taken in world coordinates because touches are given in them.
            const mv::Rect dirt = GTools::toWorldRect(part);
            m_driver.touchBegan(at(rag));
            m_driver.step();
            // One unbroken touch sweeps the whole area in rows 30 apart with points 20 apart. A
            // part 100 wide gets six points a row, at 0, 20, 40, 60, 80 and 100. Wider gaps could
            // leave dirt the rag never passes over.
            for (float y = dirt.getMinY(); y <= dirt.getMaxY(); y += 30)
                for (float x = dirt.getMinX(); x <= dirt.getMaxX(); x += 20) {
                    m_driver.touchMoved({x, y});
                    m_driver.step();
                }
            m_driver.touchEnded({dirt.getMidX(), dirt.getMidY()});
            m_driver.step();
            m_driver.runFor(1.0f);
        } else {
            for (int chip = 0; chip < 3; ++chip) {
                // Cleared on every pass, so a tray with no usable piece left fails the assert
                // below instead of dragging the previous piece again.
                ItemWidget* piece = nullptr;
                mv::Node* tray = corner.findDescendantByName("Img_Tray");
                // Pieces sit two levels below the tray. There is no early exit, so the last item
                // not marked dirty is taken. The loop counts on a placed piece no longer matching,
                // or it would be picked twice.
                for (mv::Node* child : tray->getChildren())
                    for (mv::Node* grand : child->getChildren())
                        if (auto* item = dynamic_cast<ItemWidget*>(grand); item && !item->getIsDirty())
                            piece = item;
                ASSERT_NE(piece, nullptr);
                dragBy(at(piece->getItemImage()), at(piece->getTargetWidget()));
                m_driver.runFor(1.0f);
            }
        }
    }

    GameScene* m_scene = nullptr;
};

TEST_F(PreparationTasksTest, TheDeskIsWashedRubbishFirstThenStainsAndTheHallHearsOfIt) {
    auto* desk = open<WashDeskForm>(WINDOW_WASH_DESK);
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(step(*desk), "0/3");

    // A piece dropped beside the bin goes home; one dropped in the bin is gone.
    mv::Node* bin = desk->findDescendantByName("Img_LajiTong")->getChildByName("Panel_Collision");
    mv::Node* piece1 = desk->findDescendantByName("Img_Dirty2_1");
    const mv::Vec2 home = at(piece1);
    dragBy(home, home + mv::Vec2{0, 200});
    m_driver.runFor(1.0f);
    EXPECT_EQ(step(*desk), "0/3");
    // The piece is compared with the position noted before the drag, within one unit, since the
    // return is an animation.
    EXPECT_NEAR(at(piece1).x, home.x, 1.0f);

    for (int n = 1; n <= 3; ++n) {
        mv::Node* piece = desk->findDescendantByName("Img_Dirty2_" + std::to_string(n));
        dragBy(at(piece), at(bin) + mv::Vec2{50, 25});
        m_driver.runFor(1.5f);
    }
    EXPECT_EQ(step(*desk), "3/3");
    // All the rubbish is gone, yet the stains remain: the step text counts only the rubbish, and
    // the stains are asked about separately.
    EXPECT_FALSE(desk->checkFinishBlot());

    // The rag slid in; rubbing each stain long enough clears it, and the last one ends the task.
    m_driver.runFor(1.0f);
    mv::Node* rag = desk->findDescendantByName("Img_Rag");
    for (int n = 1; n <= 3; ++n) {
        mv::Node* stain = desk->findDescendantByName("Img_Dirty1_" + std::to_string(n));
        const mv::Vec2 target = at(stain);
        m_driver.touchBegan(at(rag));
        m_driver.step();
        // The target shifts between 6 left and 6 right of the stain, so every move after the first
        // covers 12 units and counts as rubbing. The limit of 100 ends the loop if the stain never
        // fades, and the opacity check below then fails.
        for (int i = 0; i < 100 && stain->getOpacity() > 0; ++i) {
            m_driver.touchMoved(target + mv::Vec2{static_cast<float>(i % 2 ? 6 : -6), 0});
            m_driver.step();
        }
        m_driver.touchEnded(target);
        m_driver.step();
        EXPECT_EQ(stain->getOpacity(), 0) << "stain " << n;
    }
    // The last stain went at a release: the task ends at the next move of the rag.
    if (notificationCount(notify::kFinishPrepareDesk) == 0 && rag->isVisible()) {
        m_driver.runFor(0.5f);
        // Two moves are enough here: 5 units left, then 10.
        dragBy(at(rag), at(rag) + mv::Vec2{-10, 0}, 2);
    }
    closeWelldone();
    // An exact count also catches a task that announces its end twice.
    EXPECT_EQ(notificationCount(notify::kFinishPrepareDesk), 1);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_HALL);
}

TEST_F(PreparationTasksTest, SpoiledFruitGoesToItsSlotAndFreshFruitBackToItsHeap) {
    auto* fruit = open<CleanFruitForm>(WINDOW_CLEAN_FRUIT);
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(step(*fruit), "0/0");

    // One spoiled fruit is in every heap, and only it is an item.
    for (int i = 0; i < 12; ++i) {
        // Heaps are named from 1 but slots are tagged from 0, so i = 0 pairs Panel_Fruit1 with
        // slot 0.
        mv::Node* panel = fruit->findDescendantByName("Panel_Fruit" + std::to_string(i + 1));
        int items = 0;
        for (mv::Node* picture : panel->getChildren())
            for (mv::Node* child : picture->getChildren())
                items += dynamic_cast<ItemWidget*>(child) != nullptr;
        EXPECT_EQ(items, 1) << "heap " << i + 1;
    }

    // Returns the picture that holds the item, since that is what gets dragged. Only an enabled
    // item counts, and a heap without one gives null.
    auto spoiledOf = [&](int i) -> mv::Node* {
        mv::Node* panel = fruit->findDescendantByName("Panel_Fruit" + std::to_string(i + 1));
        for (mv::Node* picture : panel->getChildren())
            for (mv::Node* child : picture->getChildren())
                if (auto* item = dynamic_cast<ItemWidget*>(child); item && item->isEnabled())
                    return picture;
        return nullptr;
    };
    // A spoiled fruit dropped into another fruit's slot goes home.
    mv::Node* first = spoiledOf(0);
    ASSERT_NE(first, nullptr);
    // Fruit 0 is dropped on slot 5. The loop below finds it again through the same lookup, which
    // also shows that it is still enabled.
    dragBy(at(first), at(fruit->getBadPanelByTag(5)));
    m_driver.runFor(1.0f);
    EXPECT_EQ(step(*fruit), "0/0");

    for (int i = 0; i < 12; ++i) {
        mv::Node* spoiled = spoiledOf(i);
        ASSERT_NE(spoiled, nullptr) << i;
        dragBy(at(spoiled), at(fruit->getBadPanelByTag(i)));
        m_driver.runFor(0.8f);
    }
    EXPECT_TRUE(fruit->checkBadFruitFinish());
    // The first number counts spoiled fruit in their slots, the second fresh fruit put back.
    EXPECT_EQ(step(*fruit), "12/0");
    m_driver.runFor(2.0f);  // the row slides away and brings the fresh fruit

    for (int i = 0; i < 12; ++i) {
        mv::Node* from = fruit->findDescendantByName("Panel_Item" + std::to_string(i + 1) + "_0");
        mv::Node* panel = fruit->findDescendantByName("Panel_Fruit" + std::to_string(i + 1));
        // The place to fill is a picture that carries mark 1 and is hidden. It still has a
        // position, which serves as the drop point.
        mv::Node* gap = nullptr;
        for (mv::Node* picture : panel->getChildren())
            if (picture->getNodeMark() == 1 && !picture->isVisible())
                gap = picture;
        ASSERT_NE(gap, nullptr) << i;
        const mv::Vec2 start = GTools::toWorldPoint(from);
        dragBy(start, at(gap));
        m_driver.runFor(0.8f);
    }
    EXPECT_TRUE(fruit->checkFreshFruitFinish());
    EXPECT_EQ(step(*fruit), "12/12");
    closeWelldone();
    EXPECT_EQ(notificationCount(notify::kFinishPrepareFruit), 1);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_HALL);
}

TEST_F(PreparationTasksTest, ThreeToysOneOfEachPairAreMendedEachTheirOwnWay) {
    auto* corner = open<ToyForm>(WINDOW_TOY);
    ASSERT_NE(corner, nullptr);
    m_driver.runFor(2.0f);  // the toys turn broken
    const auto& toys = corner->getToysToMend();
    ASSERT_EQ(toys.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        const int id = toys[static_cast<size_t>(n)]->getTag();
        // Toy ids come in pairs: n = 0 allows 1 or 2, n = 1 allows 3 or 4, n = 2 allows 5 or 6.
        EXPECT_TRUE(id == 2 * n + 1 || id == 2 * n + 2) << "toy " << n << " is " << id;
    }
    EXPECT_EQ(step(*corner), "0");

    // The ids are copied before mending because each mended toy's tag becomes -1, and the saved
    // flags are looked up by id at the end.
    std::vector<int> ids;
    for (mv::Widget* toy : toys)
        ids.push_back(toy->getTag());
    for (mv::Widget* toy : toys) {
        m_driver.tap(at(toy));
        m_driver.runFor(2.5f);  // the toy flies in, the tray slides in
        repairOpenToy(*corner);
        m_driver.runFor(1.5f);  // the toy flies back
        EXPECT_EQ(toy->getTag(), -1);
    }
    EXPECT_EQ(step(*corner), "3");
    closeWelldone();
    EXPECT_EQ(notificationCount(notify::kFinishPrepareToy), 1);
    // The default is false, so a toy whose flag was never written fails as well.
    for (int id : ids)
        EXPECT_TRUE(mv::UserDefault::getInstance().getBoolForKey(
            ItemList::getInstance()->getToyByID(id)->getKey(), false));
}

TEST_F(PreparationTasksTest, ClosingTheRepairPutsTheToyBackBrokenAndTouchable) {
    auto* corner = open<ToyForm>(WINDOW_TOY);
    ASSERT_NE(corner, nullptr);
    m_driver.runFor(2.0f);
    mv::Widget* toy = corner->getToysToMend().front();
    const int id = toy->getTag();
    m_driver.tap(at(toy));
    m_driver.runFor(2.5f);
    EXPECT_FALSE(toy->isVisible());
    tapWidget("Btn_Close");
    m_driver.runFor(1.5f);
    EXPECT_TRUE(toy->isVisible());
    // A mended toy would carry -1, so the unchanged tag shows that the toy still counts as broken.
    EXPECT_EQ(toy->getTag(), id);
    EXPECT_EQ(corner->findDescendantByName("Panel_Tools"), nullptr) << "the repair layer is gone";
    // It can be opened again.
    m_driver.tap(at(toy));
    m_driver.runFor(2.5f);
    EXPECT_NE(corner->findDescendantByName("Panel_Tools"), nullptr);
    EXPECT_EQ(notificationCount(notify::kFinishPrepareToy), 0);
}

}  // namespace
