#include "GUI/Game/Forms/GradeShowForm.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/GTools.h"
#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/GameScene.h"
#include "GUI/PopupFactory.h"
#include "GUI/UIManager.h"
#include "Json/Role.h"
#include "Json/RoleList.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"

namespace {

TEST(GradeRule, ModelAndColourAreEachScoredAgainstTheWish) {
    struct Case {
        int madeModel, madeColour, wishedModel, wishedColour, stars, message;
    };
    const Case cases[] = {
        {3, 5, 3, 5, 3, 16},                       // made exactly as wished
        {4, 2, 3, 5, 3, 16},                       // one above and one below still gives three
        {4, 6, 3, 5, 3, 16},                       // both above
        {3, 2, 3, 5, 2, 15},                       // one equal, one below
        {1, 5, 3, 5, 2, 15}, {1, 2, 3, 5, 1, 14},  // both below
    };
    for (const Case& c : cases) {
        int stars = 0, message = 0;
        GradeShowForm::grade(c.madeModel, c.madeColour, c.wishedModel, c.wishedColour, stars, message);
        EXPECT_EQ(stars, c.stars) << c.madeModel << "." << c.madeColour << " for " << c.wishedModel << "."
                                  << c.wishedColour;
        EXPECT_EQ(message, c.message);
    }
}

class GradeShowFormTest : public ScreenTest {
protected:
    explicit GradeShowFormTest(mv::Size frame = {960, 640}) : ScreenTest(frame) {}
    void SetUp() override {
        startGameScene();
        m_customer = RoleArmature::create(RoleList::getInstance()->getRoleByID(0), 1.1f);
        ASSERT_NE(m_customer, nullptr);
        m_customer->setModelID(2);
        m_customer->setAssistID(3);
        Player::getInstance()->setCurrentRole(m_customer.get());
    }
    void TearDown() override { Player::getInstance()->setCurrentRole(nullptr); }

    void made(int model, int colour) {
        Player::getInstance()->setModelID(model);
        Player::getInstance()->setAssistID(colour);
    }
    GradeShowForm* shown() {
        return dynamic_cast<GradeShowForm*>(UIManager::instance()->findForm(WINDOW_GRADE_SHOW));
    }

    mv::RefPtr<RoleArmature> m_customer;
};

TEST_F(GradeShowFormTest, ThreeStarsFillBeforeTheCloseButtonTakesATapAndTheHallHearsOnce) {
    made(2, 3);
    int heard = 0, stars = -1;
    PopupFactory::showGrade([&](int given) {
        ++heard;
        stars = given;
    });
    m_driver.step();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getStars(), 3);

    m_driver.runFor(4.0f);  // the third star arrives at 4.2 s
    EXPECT_FALSE(shown()->isFinished());
    EXPECT_EQ(findShown("Btn_Close"), nullptr) << "not before the last star";
    tapWidget("Panel_Game");
    EXPECT_EQ(heard, 0);

    m_driver.runFor(0.5f);
    EXPECT_TRUE(shown()->isFinished());
    // The close button and the backdrop in one go: the hall's continuation runs once.
    tapWidget("Btn_Close");
    tapWidget("Panel_Game");
    m_driver.runFor(1.0f);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(shown(), nullptr) << "closed and gone";
}

TEST_F(GradeShowFormTest, OneStarCanBeClosedAfterItsOwnRun) {
    made(1, 1);
    int heard = 0;
    PopupFactory::showGrade([&](int given) {
        ++heard;
        EXPECT_EQ(given, 1);
    });
    m_driver.runFor(1.6f);
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(shown()->isFinished());
    tapWidget("Panel_Game");
    m_driver.runFor(1.0f);
    EXPECT_EQ(heard, 1);
}

TEST_F(GradeShowFormTest, AnOrderWithoutACustomerEndsUngraded) {
    Player::getInstance()->setCurrentRole(nullptr);
    int heard = -1;
    PopupFactory::showGrade([&](int given) { heard = given; });
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(shown(), nullptr);
}

// Every customer of the list, drawn twice its size, stands inside the window beside the board,
// clear of the praise text and of the stars, on the narrowest and a wide window.
class GradeShowFigureTest : public GradeShowFormTest, public ::testing::WithParamInterface<mv::Size> {
protected:
    GradeShowFigureTest() : GradeShowFormTest(GetParam()) {}
};

TEST_P(GradeShowFigureTest, TheCustomerFitsBesideThePraiseAndTheStars) {
    const mv::Size window = mv::Director::getInstance().getWinSize();
    for (const auto& [id, role] : RoleList::getInstance()->getRoles()) {
        mv::RefPtr<RoleArmature> customer = RoleArmature::create(role.get(), 1.1f);
        ASSERT_NE(customer, nullptr);
        Player::getInstance()->setCurrentRole(customer.get());
        made(1, 1);
        PopupFactory::showGrade([](int) {});
        m_driver.runFor(1.6f);
        GradeShowForm* popup = shown();
        ASSERT_NE(popup, nullptr) << "role " << id;
        const mv::Node* info = popup->findDescendantByName("Panel_Info");
        ASSERT_NE(info, nullptr);
        const RoleArmature* figure = nullptr;
        for (const mv::Node* child : info->getChildren())
            if (const auto* armature = dynamic_cast<const RoleArmature*>(child))
                figure = armature;
        ASSERT_NE(figure, nullptr) << "role " << id;
        // The rig stands on its origin, as wide and tall as its record's size.
        const mv::Size size = role->getSize();
        const mv::Vec2 lowerLeft = figure->convertToWorldSpace({-size.width / 2, 0});
        const mv::Vec2 upperRight = figure->convertToWorldSpace({size.width / 2, size.height});
        const mv::Rect box{lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
        EXPECT_GE(box.origin.x, 0) << "role " << id;
        EXPECT_GE(box.origin.y, 0) << "role " << id;
        EXPECT_LE(upperRight.x, window.width) << "role " << id;
        EXPECT_LE(upperRight.y, window.height) << "role " << id;
        for (const char* name : {"Text_1", "Img_StarSlot1", "Img_StarSlot2", "Img_StarSlot3"})
            EXPECT_FALSE(box.intersectsRect(GTools::toWorldRect(popup->findDescendantByName(name))))
                << "role " << id << " covers " << name;
        popup->removeFromParent();
        Player::getInstance()->setCurrentRole(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, GradeShowFigureTest,
                         ::testing::Values(mv::Size{960, 640}, mv::Size{1136, 640}),
                         [](const ::testing::TestParamInfo<mv::Size>& frame) {
                             return std::to_string(static_cast<int>(frame.param.width)) + "x" +
                                    std::to_string(static_cast<int>(frame.param.height));
                         });

}  // namespace
