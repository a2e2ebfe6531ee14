/*
 * Measures whether the widgets of the till and of the cake screen overlap those of the navigation
 * overlay, in world coordinates and for three frame sizes. The fixture starts the scene of play
 * and gives the player a customer; each test shows one screen, waits for it to settle and passes
 * its widget names to a shared check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/GTools.h"
#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/GameScene.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIManager.h"
#include "Json/RoleList.h"
#include "engine/base/RefPtr.h"

namespace {

// The till and the cake-eating screen keep the navigation overlay's calendar, video icons and
// advert panel on top of them (their menu is none): none of the screen's own widgets may lie
// under one of those, or the overlay takes the child's touches.
class OverlayClearanceTest : public ScreenTest, public ::testing::WithParamInterface<mv::Size> {
protected:
    // The frame size is the test parameter and goes to the base fixture, so the scene is built for
    // that size from the start.
    OverlayClearanceTest() : ScreenTest(GetParam()) {}
    void SetUp() override {
        m_scene = startGameScene();
        m_customer = RoleArmature::create(RoleList::getInstance()->getRoleByID(0), 1.1f);
        ASSERT_NE(m_customer, nullptr);
        Player::getInstance()->setCurrentRole(m_customer.get());
    }
    // Clears the player's role while m_customer still holds the armature, since the shared player
    // outlives this fixture.
    void TearDown() override { Player::getInstance()->setCurrentRole(nullptr); }

    // A node's own flag says nothing about its parents, so the walk goes up to the root and one
    // hidden ancestor is enough for false. A null node gives true, which is why the caller checks
    // for null first.
    static bool shownOnScreen(const mv::Node* node) {
        for (; node; node = node->getParent())
            if (!node->isVisible())
                return false;
        return true;
    }
    // The overlay's widgets on top of the screen now; the video gift counts although it shows
    // only once a video can be played.
    std::vector<const mv::Node*> overlayWidgets() const {
        std::vector<const mv::Node*> found;
        for (const char* name : {"Img_Calendar", "Img_Coin_Bg", "Img_VideoAd", "Img_VideoReward",
                                 "Img_MiniGame", "Img_MoreGame", "Img_Giftbox"}) {
            const mv::Node* node = m_scene->getNavForm()->findDescendantByName(name);
            if (node && (shownOnScreen(node) || std::string(name) == "Img_VideoReward"))
                found.push_back(node);
        }
        return found;
    }
    void expectClearOfTheOverlay(const mv::Node* screen, const std::vector<std::string>& names) {
        const std::vector<const mv::Node*> overlay = overlayWidgets();
        // With no overlay widgets the loops below would compare nothing and the test would pass
        // without having measured anything.
        ASSERT_FALSE(overlay.empty());
        for (const std::string& name : names) {
            const mv::Node* own = screen->findDescendantByName(name);
            // A misspelt or renamed widget fails here with its name instead of dropping out of the
            // check.
            ASSERT_NE(own, nullptr) << name;
            const mv::Rect box = GTools::toWorldRect(own);
            for (const mv::Node* widget : overlay)
                EXPECT_FALSE(box.intersectsRect(GTools::toWorldRect(widget)))
                    << name << " lies under the overlay's " << widget->getName();
        }
    }

    GameScene* m_scene = nullptr;
    // Keeps the armature alive for as long as the player points to it.
    mv::RefPtr<RoleArmature> m_customer;
};

TEST_P(OverlayClearanceTest, TheTillsReceiptAndMoneyLieClearOfTheOverlay) {
    m_scene->showWinForm(WINDOW_CHECKOUT);
    // The boxes are measured once, at this moment, so the run has to outlast the screen's
    // entrance.
    m_driver.runFor(6.5f);
    const mv::Node* till = UIManager::instance()->findForm(WINDOW_CHECKOUT);
    ASSERT_NE(till, nullptr);
    expectClearOfTheOverlay(till, {"Img_Ticket", "Panel_Hero_Target", "Panel_Box_1", "Panel_Box_2",
                                   "Panel_Box_3", "Panel_Box_4", "Img_Mat"});
}

TEST_P(OverlayClearanceTest, TheCakeScreensButtonsAndGaugesLieClearOfTheOverlay) {
    m_scene->showWinForm(WINDOW_ENJOY_CAKE);
    m_driver.runFor(3.6f);
    const mv::Node* cake = UIManager::instance()->findForm(WINDOW_ENJOY_CAKE);
    ASSERT_NE(cake, nullptr);
    expectClearOfTheOverlay(cake, {"Btn_Eat", "Btn_Play", "Btn_Next", "Img_Number_Back", "Img_Tips",
                                   "Img_Percent", "Img_Cake", "Panel_Cake"});
}

INSTANTIATE_TEST_SUITE_P(Frames, OverlayClearanceTest,
                         ::testing::Values(mv::Size{960, 640}, mv::Size{1136, 640}, mv::Size{1280, 720}),
                         [](const ::testing::TestParamInfo<mv::Size>& frame) {
                             // The sizes are cast to int because a float would print as
                             // "960.000000", and a dot is not allowed in a test name. The first
                             // frame is named 960x640.
                             return std::to_string(static_cast<int>(frame.param.width)) + "x" +
                                    std::to_string(static_cast<int>(frame.param.height));
                         });

}  // namespace
