/*
 * Loads the layouts listed in a table through mv::checkLayoutNames and fails when one does not
 * load or lacks a widget name listed for it. The test walks the rows, hands the checker a path
 * with its names and judges the result that comes back. Rows share no state, and a failed
 * expectation does not end the loop, so one run reports the broken layouts together.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/layout/LayoutCheck.h"

namespace {

// Every widget the screens look up in their layouts, by layout.
struct LayoutNames {
    const char* layout;
    // The views point at string literals, which live as long as the program. An empty list, as for
    // ui/UI_Guide.csb, leaves just the loading to be judged.
    std::vector<std::string_view> names;
};

const LayoutNames kLayouts[] = {
    {"ui/UI_Loading.csb", {"Img_Bg", "Img_Bg_Loading"}},
    {"ui/UI_Home.csb",
     {"Panel_Game", "Panel_2", "Btn_SoundOn", "Btn_SoundOff", "Btn_Parent", "Btn_MoreGame", "Img_MiniGame",
      "Img_MoreGame", "Img_Giftbox", "Img_Shoping", "Img_RedDot"}},
    {"ui/Effect_CircleParticle.csb", {"Particle_1"}},
    {"ui/UI_Guide.csb", {}},
    {"ui/UI_NavMenu.csb",
     {"Panel_GameMenu", "Panel_HallMenu", "Btn_Open",     "Btn_Close",      "Btn_Back",
      "Btn_More",       "Btn_Home",       "Btn_Capture",  "Btn_Shop",       "Btn_SoundOn",
      "Btn_SoundOff",   "Img_Coin_Bg",    "Label_Coin",   "Img_Calendar",   "Label_Day",
      "Panel_AdLayout", "Panel_AdBlock",  "Img_MiniGame", "Img_MoreGame",   "Img_Giftbox",
      "Img_RedDot",     "Img_AdPos2",     "Img_VideoAd",  "Img_VideoReward"}},
    {"ui/UI_MessageBox.csb",
     {"Panel_Game", "Img_Dialog", "Panel_Dialog", "Panel_Video", "Label_Content", "Btn_Yes", "Btn_No",
      "Btn_OK", "Btn_Video", "Btn_RATE", "Btn_Close", "Img_Star"}},
    {"ui/UI_Simple_Dialog.csb",
     {"Panel_Game", "Img_Dialog", "Panel_Sell", "Panel_Result", "Panel_Reward", "Panel_JoinGame",
      "Label_Content", "Text_Gold", "Img_Gold", "Btn_Yes", "Btn_No", "Btn_Again", "Btn_Continue", "Img_Medal",
      "Img_Reward", "TextAtlas_Count", "Btn_Ok", "Btn_Close"}},
    {"ui/UI_WellDone.csb",
     {"Panel_Mask", "Img_Center", "Panel_Board", "Panel_Board_Up", "Panel_Board_Down", "Img_Title",
      "Img_Title_Light", "Btn_Close"}},
};

TEST(LayoutNamesTest, EveryLayoutLoadsAndHoldsTheWidgetsItsScreenLooksUp) {
    for (const LayoutNames& entry : kLayouts) {
        SCOPED_TRACE(entry.layout);
        const mv::LayoutCheckResult result = mv::checkLayoutNames(entry.layout, entry.names);
        EXPECT_TRUE(result.loaded);
        // The message is evaluated only when the expectation fails, so front() is not reached on
        // an empty list.
        EXPECT_TRUE(result.missing.empty()) << result.missing.front();
    }
}

}  // namespace
