#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/Permission.h"
#include "Common/StateReport.h"
#include "Entity/Player.h"
#include "GUI/AlertDialog.h"
#include "GUI/Control/IcingBottle.h"
#include "GUI/Game/Forms/ChooseIcingForm.h"
#include "GUI/GameScene.h"
#include "GUI/UIManager.h"
#include "Json/Icing.h"
#include "Json/ItemList.h"
#include "engine/skeleton/TrackEntry.h"

namespace {

// The icing step and the screens that make a locked icing, each shown by the scene of play as the
// chain shows it and played with the driver's touches.
class IcingStepsTest : public ScreenTest {
protected:
    template <typename T>
    T* openStep(int windowId, int model = 1) {
        if (!m_scene)
            m_scene = startGameScene();
        Player::getInstance()->setModelID(model);
        m_scene->showWinForm(windowId);
        m_driver.runFor(3.1f);
        auto* screen = dynamic_cast<T*>(UIManager::instance()->findForm(static_cast<WINDOW_ID>(windowId)));
        EXPECT_NE(screen, nullptr) << "window " << windowId;
        return screen;
    }
    std::string step(const StateReporter* screen) const {
        StateFields fields;
        screen->reportState(fields);
        return fields.get("step");
    }
    bool nextShown(const StepForm* screen) const {
        return screen->getButtonPanel() && screen->getButtonPanel()->isVisible();
    }
    static const Icing* icing(int id) { return ItemList::getInstance()->getIcingByID(id); }
    static void openBottle(int id) {
        Permission::getInstance()->unlockItemPermission(icing(id)->getBottleKey());
    }
    static bool bottleOpen(int id) {
        return Permission::getInstance()->getItemPermission(icing(id)->getBottleKey());
    }

    // Drags the bottle onto the piece and waits for its pour to have played out.
    void pourBottle(ChooseIcingForm* screen, IcingBottle* bottle) {
        m_driver.drag(centreOf(bottle->getTouchWidget()),
                      centreOf(screen->findDescendantByName("Panel_Collision")), 0.4f);
        m_driver.runFor(1.1f);
        for (int frame = 0; frame < 600 && screen->getStage() == ChooseIcingForm::kPouring; ++frame)
            m_driver.step();
    }

    GameScene* m_scene = nullptr;
};

// Which bottles pour: none at first, the one made after its making, each making one pour.
TEST_F(IcingStepsTest, OnlyABottleWhoseIcingWasMadePoursAndALockedOneOffersTheMaking) {
    struct Case {
        const char* name;
        std::vector<int> made;  // icings made before the visit
        int touched;            // the icing id of the bottle touched
        bool pours;
    };
    const Case cases[] = {
        {"every bottle is locked on a first start", {}, 1, false},
        {"another icing's making opens only that bottle", {3}, 1, false},
        {"the icing made pours", {3}, 3, true},
        {"making it twice still opens it", {5, 5}, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Icing* each : ItemList::getInstance()->getIcing())
            Permission::getInstance()->lockItemPermission(each->getBottleKey());
        for (int id : c.made)
            openBottle(id);
        auto* screen = openStep<ChooseIcingForm>(WINDOW_CHOOSE_ICING);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->getBottles().size(), ItemList::getInstance()->getIcing().size());
        IcingBottle* bottle = screen->getBottles().at(static_cast<size_t>(c.touched - 1));
        EXPECT_EQ(bottle->getTag(), c.touched - 1);
        EXPECT_EQ(bottle->getCurrentAnimationName(),
                  icing(c.touched)
                      ->getBottleAniNames()[c.pours ? EIcingBottle_Action_Open : EIcingBottle_Action_Locked]);
        clearAudioCalls();
        const int colourBefore = Player::getInstance()->getAssistID();
        pourBottle(screen, bottle);
        EXPECT_EQ(Player::getInstance()->getFruitID(), c.touched) << "every touch names the bottle's icing";
        auto* dialog = dynamic_cast<AlertDialog*>(UIManager::instance()->findForm(WINDOW_ALERT_DIALOG));
        EXPECT_EQ(dialog != nullptr, !c.pours) << "a locked bottle asks to make its icing";
        if (c.pours) {
            EXPECT_EQ(Player::getInstance()->getAssistID(), c.touched);
            EXPECT_FALSE(bottleOpen(c.touched)) << "the pour spends the making";
            EXPECT_EQ(step(screen), "3");
        } else {
            EXPECT_EQ(Player::getInstance()->getAssistID(), colourBefore);
            EXPECT_EQ(step(screen), "0");
            EXPECT_EQ(effectsPlayed().front(), "sound/bottle_locked.ogg");
            dialog->removeFromParent();
        }
    }
}

TEST_F(IcingStepsTest, YesToTheMakingLeadsToTheIcingIngredientsAndNoLeavesTheShelfAsItWas) {
    auto* screen = openStep<ChooseIcingForm>(WINDOW_CHOOSE_ICING);
    ASSERT_NE(screen, nullptr);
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
    m_driver.drag(centreOf(chocolate->getTouchWidget()), {60, 120}, 0.3f);
    m_driver.runFor(0.5f);
    EXPECT_EQ(chocolate->getPosition(), home);
    EXPECT_EQ(step(screen), "0");
    EXPECT_TRUE(bottleOpen(2));

    pourBottle(screen, chocolate);
    EXPECT_EQ(step(screen), "3");
    for (IcingBottle* bottle : screen->getBottles())
        EXPECT_FALSE(bottle->isTouchEnabled()) << "one pour per visit";
    m_driver.runFor(3.0f);
    mv::Node* cookie = screen->findDescendantByName("Img_Cookie");
    mv::Node* model = screen->findDescendantByName("Img_Model");
    EXPECT_FALSE(nextShown(screen));
    m_driver.drag(centreOf(cookie), centreOf(model), 0.4f);
    m_driver.runFor(0.6f);
    EXPECT_EQ(step(screen), "4");
    EXPECT_TRUE(screen->findDescendantByName("Img_ModelUp")->isVisible());
    EXPECT_TRUE(nextShown(screen));
    screen->showResultLayer(screen->getNextButton());
    m_driver.runFor(1.1f);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_DECORATE);
    EXPECT_EQ(Player::getInstance()->getAssistID(), 2);
}

// Leaving the moment the pour is over keeps the colour: it is the order's as soon as the pour ends,
// not once the bottle is back on the shelf.
TEST_F(IcingStepsTest, TheColourIsTheOrdersTheMomentThePourEnds) {
    openBottle(6);
    auto* screen = openStep<ChooseIcingForm>(WINDOW_CHOOSE_ICING);
    ASSERT_NE(screen, nullptr);
    IcingBottle* grape = screen->getBottles().at(5);
    m_driver.drag(centreOf(grape->getTouchWidget()),
                  centreOf(screen->findDescendantByName("Panel_Collision")), 0.4f);
    m_driver.runFor(1.1f);
    mv::RefPtr<mv::TrackEntry> pour(grape->getCurrent(0));
    ASSERT_TRUE(pour);
    ASSERT_EQ(pour->getAnimationName(), icing(6)->getBottleAniNames()[EIcingBottle_Action_Pour]);
    for (int frame = 0; frame < 600 && !pour->isEnded(); ++frame)
        m_driver.step();
    ASSERT_TRUE(pour->isEnded());
    m_scene->showWinForm(WINDOW_FRY_DONUT);
    m_driver.runFor(0.5f);
    EXPECT_EQ(Player::getInstance()->getAssistID(), 6);
    EXPECT_TRUE(Player::getInstance()->isKnown(Player::OrderPart_Icing));
}

}  // namespace
