#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/layout/LayoutCheck.h"

namespace {

// Every widget the order popup, the unlock popups and the dough steps look up, by layout.
struct LayoutNames {
    const char* layout;
    std::vector<std::string_view> names;
};

TEST(DoughLayoutsTest, EveryLayoutLoadsAndHoldsTheWidgetsItsScreenLooksUp) {
    const LayoutNames layouts[] = {
        {"ui/UI_Select_Mode.csb",
         {"Panel_Bg",   "Panel_Game",   "Img_Hero",       "Img_Center", "Btn_Close", "Btn_Exit",
          "Img_Dialog", "Img_CakeIcon", "Img_CakeIconUp", "Img_Assist", "Img_Mode",  "Atlas_Day",
          "Atlas_Gold", "Img_DayBg",    "Img_Lock",       "Img_GoldBg", "Img_Item1", "Img_Item2",
          "Img_Item3",  "Img_Item4",    "Img_Item5",      "Img_Item6"}},
        {"ui/UI_UnlockItem.csb",
         {"Panel_Game", "Img_Center", "Img_Icon", "Label_Price", "Img_Unlock_Item", "Img_GetMoreCoin",
          "Btn_Close", "Panel_KeyBoard_Mask"}},
        {"ui/UI_UnlockTip.csb", {"Panel_Bg", "Img_Center", "Img_Icon", "Text_Day", "Btn_Close"}},
    };
    for (const LayoutNames& entry : layouts) {
        SCOPED_TRACE(entry.layout);
        const mv::LayoutCheckResult result = mv::checkLayoutNames(entry.layout, entry.names);
        EXPECT_TRUE(result.loaded);
        EXPECT_TRUE(result.missing.empty()) << result.missing.front();
    }
}

}  // namespace
