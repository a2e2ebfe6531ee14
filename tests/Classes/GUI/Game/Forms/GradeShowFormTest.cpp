/*
 * Tests the grading popup shown for a finished product: the rule that turns model and colour into
 * stars, the timing of the stars and the close, and the placing of its parts. The fixture puts a
 * customer with a wish into Player, made() sets what the player produced, and
 * PopupFactory::showGrade compares the two and later hands the stars to a callback. The clearance
 * tests repeat the layout checks on four window sizes. Player holds only what the tests give it,
 * so the customer must be set before the popup opens and cleared before it is destroyed.
 */
#include "GUI/Game/Forms/GradeShowForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/GTools.h"
#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/GameScene.h"
#include "GUI/PopupFactory.h"
#include "GUI/UIManager.h"
#include "Json/Message.h"
#include "Json/MessageList.h"
#include "Json/Role.h"
#include "Json/RoleList.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/render/Label.h"
#include "engine/skeleton/SkeletonGeometry.h"
#include "engine/ui/Text.h"

namespace {

// Each row is one made and one wished pair. Being above the wish in one respect outweighs falling
// short in the other: 4.2 for a wish of 3.5 earns three stars, while 3.2 for the same wish earns
// two. In these rows the message id is the stars plus 13.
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
        // Both results are reset for each case, so a value that grade() does not write shows as 0
        // and not as the previous case's answer.
        int stars = 0, message = 0;
        GradeShowForm::grade(c.madeModel, c.madeColour, c.wishedModel, c.wishedColour, stars, message);
        EXPECT_EQ(stars, c.stars) << c.madeModel << "." << c.madeColour << " for " << c.wishedModel << "."
                                  << c.wishedColour;
        EXPECT_EQ(message, c.message);
    }
}

// The frame size is a constructor argument because the window must have its size before SetUp
// starts the scene; tests that do not choose get 960 by 640.
class GradeShowFormTest : public ScreenTest {
protected:
    explicit GradeShowFormTest(mv::Size frame = {960, 640}) : ScreenTest(frame) {}
    void SetUp() override {
        startGameScene();
        m_customer = RoleArmature::create(RoleList::getInstance()->getRoleByID(0), 1.1f);
        ASSERT_NE(m_customer, nullptr);
        // The wish is model 2 and colour 3, so made(2, 3) earns three stars and made(1, 1), below
        // in both, earns one.
        m_customer->setModelID(2);
        m_customer->setAssistID(3);
        Player::getInstance()->setCurrentRole(m_customer.get());
    }
    // Player outlives the test but m_customer does not, so the pointer is taken back before the
    // fixture is destroyed.
    void TearDown() override { Player::getInstance()->setCurrentRole(nullptr); }

    void made(int model, int colour) {
        Player::getInstance()->setModelID(model);
        Player::getInstance()->setAssistID(colour);
    }
    // Null when the popup is not open, which the tests use both to wait for it and to prove that
    // it has gone.
    GradeShowForm* shown() {
        return dynamic_cast<GradeShowForm*>(UIManager::instance()->findForm(WINDOW_GRADE_SHOW));
    }

    mv::RefPtr<RoleArmature> m_customer;
};

TEST_F(GradeShowFormTest, ThreeStarsFillBeforeTheCloseButtonTakesATapAndTheHallHearsOnce) {
    made(2, 3);
    // The counter and the stars are captured by reference, so a second run of the callback would
    // show as heard being 2.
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
    // The backdrop closes the popup too, so it must ignore a tap while the stars are still
    // filling.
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
    // The wait depends on the stars earned: one star is finished by 1.6 s, while three are still
    // filling at 4 s.
    m_driver.runFor(1.6f);
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(shown()->isFinished());
    tapWidget("Panel_Game");
    m_driver.runFor(1.0f);
    EXPECT_EQ(heard, 1);
}

TEST_F(GradeShowFormTest, AnOrderWithoutACustomerEndsUngraded) {
    Player::getInstance()->setCurrentRole(nullptr);
    // Starts at -1 because 0 is the expected answer. The callback has to run inside showGrade, as
    // no frame is stepped before the check.
    int heard = -1;
    PopupFactory::showGrade([&](int given) { heard = given; });
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(shown(), nullptr);
}

// The popup on the narrowest, the default and wider windows, with every customer of the list drawn
// at twice its size: the customer stands whole inside the window beside the board; the wish, the
// product made, the praise and the row of stars each keep their own place on the board; the close
// button lies clear of them all, and every praise line fits its box on one line.
class GradeClearanceTest : public GradeShowFormTest, public ::testing::WithParamInterface<mv::Size> {
protected:
    // googletest sets the parameter before it builds the fixture, so GetParam() can already be
    // read here.
    GradeClearanceTest() : GradeShowFormTest(GetParam()) {}

    // Smallest rectangle round both. An empty a gives b unchanged, so a loop can start from a
    // default rectangle without pulling the result towards the origin.
    static mv::Rect unite(const mv::Rect& a, const mv::Rect& b) {
        if (a.size.width <= 0 && a.size.height <= 0)
            return b;
        const float left = std::min(a.getMinX(), b.getMinX()), bottom = std::min(a.getMinY(), b.getMinY());
        return {left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left,
                std::max(a.getMaxY(), b.getMaxY()) - bottom};
    }
    // What the figure draws now, in world space: its pictures, not the size its record claims.
    static mv::Rect drawnBox(const RoleArmature& figure) {
        mv::Rect box;
        for (const mv::SkeletonQuad& quad : figure.collectQuads())
            for (const mv::Vec2& corner : quad.corners) {
                const mv::Vec2 at = figure.convertToWorldSpace(corner);
                // Each corner gets a tiny size because unite() takes a first rectangle of zero
                // size as empty and would drop it. Corners (100, 200) and (300, 250) give a box
                // from (100, 200) that is 200.01 wide and 50.01 high.
                box = unite(box, {at.x, at.y, 0.01f, 0.01f});
            }
        return box;
    }
    // Looks only at direct children and returns the first armature, or null when there is none.
    static const RoleArmature* figureOn(const mv::Node* info) {
        for (const mv::Node* child : info->getChildren())
            if (const auto* armature = dynamic_cast<const RoleArmature*>(child))
                return armature;
        return nullptr;
    }
    // Shared edges count as inside, so a part may touch the border of the board or window.
    static bool inside(const mv::Rect& inner, const mv::Rect& outer) {
        return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
               inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
    }
};

TEST_P(GradeClearanceTest, TheCustomerStandsBesideTheBoardAndEachPartKeepsItsPlace) {
    const mv::Size window = mv::Director::getInstance().getWinSize();
    const mv::Rect screen{0, 0, window.width, window.height};
    // Each role gets a popup of its own, and the first ASSERT that fails ends the loop for the
    // roles after it.
    for (const auto& [id, role] : RoleList::getInstance()->getRoles()) {
        mv::RefPtr<RoleArmature> customer = RoleArmature::create(role.get(), 1.1f);
        ASSERT_NE(customer, nullptr);
        Player::getInstance()->setCurrentRole(customer.get());
        made(1, 1);
        PopupFactory::showGrade([](int) {});
        m_driver.step();
        GradeShowForm* popup = shown();
        ASSERT_NE(popup, nullptr) << "role " << id;
        const RoleArmature* figure = figureOn(popup->findDescendantByName("Panel_Info"));
        ASSERT_NE(figure, nullptr) << "role " << id;
        // Over a whole loop of its standing animation.
        mv::Rect drawn;
        // Takes 14 samples 0.2 s apart, 2.8 s in all, and unites them, so a limb that swings out
        // in any one sample counts for the whole check.
        for (int frame = 0; frame < 14; ++frame) {
            m_driver.runFor(0.2f);
            drawn = unite(drawn, drawnBox(*figure));
        }
        const mv::Rect board = GTools::toWorldRect(popup->findDescendantByName("Img_Board"));
        EXPECT_TRUE(inside(drawn, screen))
            << "role " << id << " runs off the window: " << drawn.origin.x << ", " << drawn.origin.y << ", "
            << drawn.getMaxX() << ", " << drawn.getMaxY();
        EXPECT_FALSE(drawn.intersectsRect(board)) << "role " << id << " stands over the board";

        auto box = [&](const char* name) { return GTools::toWorldRect(popup->findDescendantByName(name)); };
        // The bar and its three slots form one part, so they may overlap one another without being
        // reported as a clash.
        const mv::Rect stars =
            unite(unite(unite(box("LoadingBar"), box("Img_StarSlot1")), box("Img_StarSlot2")),
                  box("Img_StarSlot3"));
        const std::pair<const char*, mv::Rect> parts[] = {{"Img_Wish", box("Img_Wish")},
                                                          {"Img_Cake2", box("Img_Cake2")},
                                                          {"Text_1", box("Text_1")},
                                                          {"stars", stars}};
        const mv::Rect close = box("Btn_Close");
        EXPECT_TRUE(inside(close, screen));
        for (size_t a = 0; a < std::size(parts); ++a) {
            EXPECT_TRUE(inside(parts[a].second, board)) << parts[a].first << " leaves the board";
            EXPECT_FALSE(close.intersectsRect(parts[a].second))
                << "the close button covers " << parts[a].first;
            // Starting at a + 1 compares each pair once and no part with itself: four parts give
            // six pairs.
            for (size_t b = a + 1; b < std::size(parts); ++b)
                EXPECT_FALSE(parts[a].second.intersectsRect(parts[b].second))
                    << parts[a].first << " overlaps " << parts[b].first;
        }
        // The popup goes first, then the pointer in Player, because customer is released at the
        // end of this turn of the loop.
        popup->removeFromParent();
        Player::getInstance()->setCurrentRole(nullptr);
    }
}

TEST_P(GradeClearanceTest, EveryPraiseFitsItsBoxOnOneLine) {
    made(1, 1);
    PopupFactory::showGrade([](int) {});
    m_driver.step();
    ASSERT_NE(shown(), nullptr);
    const auto* text = dynamic_cast<const mv::Text*>(shown()->findDescendantByName("Text_1"));
    ASSERT_NE(text, nullptr);
    // These are the three messages that grade() can choose in the cases above. The popup shows
    // just one of them, so each is measured through a label of its own.
    for (int id : {14, 15, 16}) {
        const Message* message = MessageList::getInstance()->getMessageByID(id);
        ASSERT_NE(message, nullptr) << id;
        // Takes the font and size from the popup's own text but sets no width, so the label is not
        // wrapped and its width is what the whole line needs.
        mv::RefPtr<mv::Label> line =
            mv::Label::createWithTTF(message->getMessageText(), text->getFontName(), text->getFontSize());
        ASSERT_NE(line, nullptr);
        EXPECT_LE(line->getContentSize().width, text->getContentSize().width) << message->getMessageText();
        EXPECT_LE(line->getContentSize().height, text->getContentSize().height) << message->getMessageText();
    }
}

// Both clearance tests run once for each size, which makes eight runs.
INSTANTIATE_TEST_SUITE_P(Frames, GradeClearanceTest,
                         ::testing::Values(mv::Size{960, 640}, mv::Size{1024, 768}, mv::Size{1136, 640},
                                           mv::Size{1280, 720}),
                         [](const ::testing::TestParamInfo<mv::Size>& frame) {
                             // The casts to int matter: to_string on a float would give
                             // 960.000000, and googletest does not accept a dot in a test name.
                             // The first size becomes 960x640.
                             return std::to_string(static_cast<int>(frame.param.width)) + "x" +
                                    std::to_string(static_cast<int>(frame.param.height));
                         });

}  // namespace
