/*
 * Checks that a table of layout files can each be loaded and hold the named widgets that screens
 * look up in them. The table pairs a layout path with a list of names, and one loop passes each
 * pair to mv::checkLayoutNames, which reports whether the layout loaded and which names were
 * missing. No screen is built, so a widget renamed in a layout shows up here by name before a test
 * that plays the screen trips over it.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/layout/LayoutCheck.h"

namespace {

// Every widget the order popup, the unlock popups and the dough steps look up, by layout.
struct LayoutNames {
    // Path handed to the checker and also used as the trace text, so a failure says which layout
    // it belongs to.
    const char* layout;
    // The views point at string literals, which live as long as the program. Filling this list
    // from temporary strings would leave the views dangling.
    std::vector<std::string_view> names;
};

TEST(DoughLayoutsTest, EveryLayoutLoadsAndHoldsTheWidgetsItsScreenLooksUp) {
    // A name may recur across rows, as Img_Item1 does, because each row is checked against its own
    // layout alone. A row with an empty list, such as ui/Node_Stierer1.csb, still checks that the
    // layout loads.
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
        {"ui/UI_Get_Material.csb",
         {"Panel_Button", "Btn_Next", "Img_Bg", "Panel_Game", "Img_IceBox", "Panel_Items", "Img_Desk",
          "Particle_CoolAir", "Img_IceBoxDoor1", "Img_IceBoxDoor2", "Img_Item1", "Img_Item8", "Img_Item_Tag1",
          "Img_Item_Tag5", "Img_Percent", "Loading_Bar"}},
        {"ui/UI_Add_Material.csb",
         {"Panel_Button", "Btn_Next", "Img_Bg", "Img_Center", "Img_Container", "Panel_Game", "Panel_Bowl",
          "Img_Effect", "Img_Material_1", "Img_Material_2", "Img_Material_3", "Img_Material_4",
          "Img_Material_5"}},
        {"ui/UI_Stir_Material.csb",
         {"Panel_Button", "Btn_Next", "Img_Bg", "Img_Dish", "Img_Container", "Img_Bowl1", "Img_Bowl2",
          "Panel_Stirs", "Panel_Fruits", "Panel_Bowl", "Img_Effect", "Img_Fruit", "Img_Percent",
          "Loading_Bar", "Img_Item1", "Img_Item2"}},
        {"ui/Node_ItemLock.csb", {"Img_Parent", "Img_Bottom", "Img_Item", "Img_Lock"}},
        {"ui/Node_Stierer1.csb", {}},
        {"ui/Node_Stierer2.csb", {}},
        {"ui/UI_Rolling.csb",
         {"Panel_Button", "Btn_Next", "Img_Bg", "Img_Desk", "Panel_Rolling", "Panel_Pattern", "Img_Pattern",
          "Panel_Collision", "Img_Model", "Img_Model_Sd", "Img_Model0", "Img_Model1", "Img_Model2",
          "Img_Dish", "Panel_DishCollision"}},
        {"ui/UI_Fry_Donut.csb",
         {"Panel_Button",   "Btn_Next",     "Img_Bg",         "Img_Pot",    "Img_Pot0",   "Btn_Power",
          "Panel_BtnTouch", "Img_Tag",      "Panel_Particle", "Particle_1", "Particle_2", "Particle_3",
          "Img_Pot3",       "Img_Part1",    "Img_Model",      "Img_Pot6",   "Img_Part2",  "Img_Pos1",
          "Img_Pos2",       "Img_Pos3",     "Img_Pos4",       "Img_Pos5",   "Img_Pos7",   "Img_Tip",
          "Img_Dish",       "Img_Part1_Sd", "Panel_Donut"}},
        {"ui/UI_Bake_Cookie.csb",
         {"Panel_Button",     "Btn_Next",   "Img_Bg",           "Img_Desk",        "Img_Dot1",
          "Img_Dot2",         "Img_Oven",   "Img_Material",     "Img_Material_Sd", "Img_Cookie",
          "Img_CookieShadow", "Img_Box",    "Img_Window_Close", "Img_Window_Open", "Btn_On",
          "Btn_Off",          "Img_Tag",    "Img_Temp",         "Img_TempEffect",  "Panel_Particle",
          "Particle_1",       "Particle_2", "Img_Tip",          "Panel_Tip",       "Img_Barbg",
          "Img_Pot1",         "Img_Pot4",   "Img_Pot5",         "Img_Pot6"}},
    };
    // The checks inside are EXPECTs, so a bad layout does not stop the later ones from being
    // checked in the same run.
    for (const LayoutNames& entry : layouts) {
        SCOPED_TRACE(entry.layout);
        const mv::LayoutCheckResult result = mv::checkLayoutNames(entry.layout, entry.names);
        EXPECT_TRUE(result.loaded);
        // The streamed part of an EXPECT is evaluated only when the check fails, so front() is
        // reached only when missing holds at least one name. The message names just the first of
        // them.
        EXPECT_TRUE(result.missing.empty()) << result.missing.front();
    }
}

}  // namespace
