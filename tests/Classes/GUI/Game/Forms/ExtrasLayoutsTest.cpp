/*
 * Checks layout files against the names that code looks up in them, without opening a screen. One
 * test expands a table of plain and numbered widget names for each layout and reports those that
 * are absent; the other loads the timeline of each shelf object and asks for its touch animation.
 * A widget renamed in a layout shows up here by layout and name.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutCheck.h"
#include "engine/layout/LayoutReader.h"
#include "engine/timeline/Timeline.h"

namespace {

// Every widget the prize shelf and its miniature, the wardrobe, the photo, the free coins, the
// video gifts and the contest's screens look up, by layout; numbered names from 1 to their count.
struct LayoutNames {
    const char* layout;
    std::vector<std::string> names;
    // Prefixes of names looked up with a number, with how many there are.
    std::vector<std::pair<std::string, int>> numbered = {};
};

// A new lookup in one of these screens needs its name added to the table, as nothing here reads
// the names from the screens themselves.
TEST(ExtrasLayoutsTest, EveryLayoutLoadsAndHoldsTheWidgetsItsScreenLooksUp) {
    const LayoutNames layouts[] = {
        {"ui/UI_Reward_Show.csb",
         {"Img_Bg", "Img_Tools_Bg", "Img_Item_Bg", "Img_Shadow", "Img_Title", "Img_Box", "Panel_Reward",
          "Btn_1", "Btn_2", "Panel_Dish", "Img_DishPot1", "Img_DishPot2", "Img_ToyPot", "Img_ItemBg",
          "Img_Icon", "Img_Lock", "Img_New", "Img_To1"},
         {{"Img_New_", 2}, {"ListView_", 4}, {"Img_ItemBg_", 4}, {"Panel_Item", 9}, {"Img_Node", 9}}},
        {"ui/Node_RewardShow.csb", {"Img_Title", "Img_Box", "Panel_Reward"}, {{"Panel_Item", 9}}},
        {"ui/UI_Avatar.csb",
         {"Img_Bg", "Btn_Next", "Btn_Capture", "Btn_Random", "Panel_Content", "Img_Base", "Img_Avatar_Center",
          "Img_Tools_Bg", "Img_Item_Bg", "Btn_Close", "Img_Lock", "Panel_Tools"},
         {{"Img_Item_", 6}}},
        {"ui/UI_Capture.csb",
         {"Panel_Game", "Img_Capture", "Btn_Close", "Btn_Photos", "Btn_Share", "Btn_Email"}},
        {"ui/UI_Reward.csb", {"Panel_Game", "Img_Center", "Btn_Close", "Btn_Video", "Btn_Minigame"}},
        {"ui/UI_Reward_Video.csb",
         {"Panel_Game", "Img_Center", "Btn_Close", "Btn_Video", "Panel_GiftAnimation"}},
        {"ui/UI_Reward_Video_GetGift.csb",
         {"Panel_Game", "Img_Center", "Img_Reward", "Img_Reward_Icon", "Text_Number"},
         {{"Block_", 4}}},
        {"ui/UI_Prepare_Match.csb",
         {"Img_Bg", "Img_Desk", "Img_Dialog", "Btn_Go", "Panel_Roles"},
         {{"Img_RolePos", 3}}},
        {"ui/UI_Watch_Game.csb",
         {"Img_Bg", "Img_Desk", "Img_TimeBar", "Img_LoadingBar", "LoadingBar_1", "Text_Score", "Panel_Game",
          "AtlasLabel_Info", "Text_Float", "Panel_Roles"},
         {{"AtlasLabel_", 4},
          {"Panel_Info", 3},
          {"Img_Star", 3},
          {"Panel_Cake", 3},
          {"Img_Cake", 10},
          {"Img_RolePos", 3}}},
        {"ui/UI_Medal_Giving.csb",
         {"Img_Bg", "Img_Bar", "Img_Sod", "Panel_Button", "Btn_Next", "Panel_Roles"},
         {{"Img_RolePos", 3}}},
    };
    for (const LayoutNames& entry : layouts) {
        SCOPED_TRACE(entry.layout);
        // The table is const, so the numbered names are added to a copy.
        std::vector<std::string> names = entry.names;
        // Numbers run from 1 up to and including the count: the prefix Img_New_ with 2 adds
        // Img_New_1 and Img_New_2.
        for (const auto& [prefix, count] : entry.numbered)
            for (int k = 1; k <= count; ++k)
                names.push_back(prefix + std::to_string(k));
        // The views point into the strings of names, so they are made only after the last
        // push_back; a vector that grows moves its strings and would leave earlier views dangling.
        const std::vector<std::string_view> views(names.begin(), names.end());
        const mv::LayoutCheckResult result = mv::checkLayoutNames(entry.layout, views);
        EXPECT_TRUE(result.loaded);
        // Each absent name is its own failure, so one run lists them all, under the layout named
        // by the trace.
        for (const std::string& missing : result.missing)
            ADD_FAILURE() << "no " << missing;
    }
}

TEST(ExtrasLayoutsTest, EveryShelfObjectHasItsTouchAnimation) {
    for (const char* object : {"Teddy", "Bunny", "Duck", "Rocket", "Unicorn", "Robot", "Cup", "Plant",
                               "Medal", "Crown", "Globe", "CakeTrophy"}) {
        SCOPED_TRACE(object);
        const std::string layout = std::string("ui/Node_Reward_") + object + ".csb";
        mv::RefPtr<mv::Timeline> timeline(mv::LayoutReader::createTimeline(layout));
        // An ASSERT leaves the whole test, so the objects after one without a timeline are not
        // checked in that run.
        ASSERT_TRUE(timeline);
        EXPECT_TRUE(timeline->hasAnimation("touch"));
    }
}

}  // namespace
