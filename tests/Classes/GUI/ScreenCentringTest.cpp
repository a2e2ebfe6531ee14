#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/GTools.h"
#include "GUI/Form.h"
#include "GUI/GameScene.h"
#include "GUI/WindowId.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"

namespace {

// A part of a screen and what it stands over: another part of the same screen, or (none named)
// the middle of the window.
struct Alignment {
    std::string part;
    std::string over;
};

struct Screen {
    int window;
    std::vector<Alignment> parts;
};

// The screens' layouts are drawn 960 units wide; on a wider or narrower window the parts that
// belong together (a contestant, her cake and her count) must still stand over each other, and
// the parts in the middle must stay in the middle.
class ScreenCentringTest : public ScreenTest, public ::testing::WithParamInterface<mv::Size> {
protected:
    ScreenCentringTest() : ScreenTest(GetParam()) {}

    static float middleX(const mv::Node* node) {
        const mv::Rect box = GTools::toWorldRect(node);
        return box.origin.x + box.size.width / 2;
    }
};

TEST_P(ScreenCentringTest, PartsThatBelongTogetherStandOverEachOtherAtEveryWindowWidth) {
    const std::vector<Screen> screens = {
        {WINDOW_ENJOY_CAKE,
         {{"Img_Desk", ""}, {"Img_Saucer", ""}, {"Panel_Role", ""}, {"Panel_Eat", ""}, {"Img_Tips", ""}}},
        {WINDOW_PREPARE_MATCH,
         {{"Img_Desk", ""},
          {"Img_RolePos2", ""},
          {"Btn_Go", "Img_RolePos2"},
          {"Img_Dialog", "Img_RolePos2"}}},
        {WINDOW_MATCH_GAME,
         {{"Img_LoadingBar", ""},
          {"Img_RolePos2", ""},
          {"Panel_Cake1", "Img_RolePos1"},
          {"Panel_Cake2", "Img_RolePos2"},
          {"Panel_Cake3", "Img_RolePos3"},
          {"Panel_Info1", "Img_RolePos1"},
          {"Panel_Info2", "Img_RolePos2"},
          {"Panel_Info3", "Img_RolePos3"}}},
        {WINDOW_MEDAL_GIVING, {{"Img_Bar", ""}, {"Img_RolePos2", ""}}},
    };
    GameScene* scene = startGameScene();
    const float middle = mv::Director::getInstance().getWinSize().width / 2;
    for (const Screen& screen : screens) {
        SCOPED_TRACE("window " + std::to_string(screen.window));
        scene->showWinForm(screen.window);
        m_driver.runFor(3.5f);
        const Form* form = scene->getCurrentScreen();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->getWindowID(), screen.window);
        for (const Alignment& alignment : screen.parts) {
            const mv::Node* part = form->findDescendantByName(alignment.part);
            ASSERT_NE(part, nullptr) << alignment.part;
            const mv::Node* over =
                alignment.over.empty() ? nullptr : form->findDescendantByName(alignment.over);
            if (!alignment.over.empty()) {
                ASSERT_NE(over, nullptr) << alignment.over;
            }
            const float wanted = over ? middleX(over) : middle;
            EXPECT_LT(std::fabs(middleX(part) - wanted), 1.0f)
                << alignment.part << " at x " << middleX(part) << ", "
                << (over ? alignment.over : std::string("the window's middle")) << " at x " << wanted;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, ScreenCentringTest,
                         ::testing::Values(mv::Size{960, 640}, mv::Size{1136, 640}, mv::Size{1560, 720},
                                           mv::Size{1024, 768}),
                         [](const ::testing::TestParamInfo<mv::Size>& frame) {
                             return std::to_string(static_cast<int>(frame.param.width)) + "x" +
                                    std::to_string(static_cast<int>(frame.param.height));
                         });

}  // namespace
