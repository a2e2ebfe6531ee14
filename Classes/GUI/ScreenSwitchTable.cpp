/*
 * Holds one constant row per screen and looks rows up by window id. The rows live for the whole
 * run of the program and never change, so find() can hand out a pointer into the array that the
 * caller must not free. Rows are plain data: whoever switches screens reads the fields and acts on
 * them, and nothing is shown or played here.
 */
#include "GUI/ScreenSwitchTable.h"

#include <array>

#include "GUI/Game/Forms/DecorateForm.h"

namespace {

using Menu = ScreenSwitch::Menu;
using AdPanel = ScreenSwitch::AdPanel;

// These numbers go into the music field of the rows. Moving from WINDOW_STIR_ICING, which has 3,
// to WINDOW_DECORATE, which has 0, leaves music 3 playing.
constexpr int kHallMusic = 2;
constexpr int kMakingMusic = 3;
constexpr int kKeepMusic = 0;

// Fields are filled by position: id, advert panel, interstitial, menu, coin board, music, banner,
// then the optional layout and picture function. Three of them are bools, so two swapped values
// still compile; the WINDOW_REWARD_SHOW row, for example, reads no interstitial, coin board shown,
// banner off. A row that stops early leaves the last pointers null, as the hall's does. The
// array's size follows the number of rows, and the pictures come from a function because a filled
// list of strings could not be kept in a constexpr table.
constexpr std::array kSwitches{
    ScreenSwitch{WINDOW_HALL, AdPanel::AtHallMarker, false, Menu::Hall, false, kHallMusic, true},
    ScreenSwitch{WINDOW_GET_MATERIAL, AdPanel::Hidden, true, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Get_Material.csb"},
    ScreenSwitch{WINDOW_ADD_MATERIAL, AdPanel::Hidden, false, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Add_Material.csb"},
    ScreenSwitch{WINDOW_ADD_FRUIT, AdPanel::AtLayoutPlace, true, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Add_Fruit.csb"},
    ScreenSwitch{WINDOW_STIR_MATERIAL, AdPanel::AtLayoutPlace, false, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Stir_Material.csb"},
    ScreenSwitch{WINDOW_ROLLING, AdPanel::AtLayoutPlace, true, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Rolling.csb"},
    ScreenSwitch{WINDOW_FRY_DONUT, AdPanel::AtLayoutPlace, false, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Fry_Donut.csb"},
    ScreenSwitch{WINDOW_CHOOSE_ICING, AdPanel::AtLayoutPlace, true, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Choose_Icing.csb"},
    ScreenSwitch{WINDOW_ADD_ICING_MATERIAL, AdPanel::AtLayoutPlace, false, Menu::Game, false, kMakingMusic,
                 true, "ui/UI_Add_IcingMaterial.csb"},
    ScreenSwitch{WINDOW_STIR_ICING, AdPanel::AtLayoutPlace, true, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Stir_Material.csb"},
    ScreenSwitch{WINDOW_DECORATE, AdPanel::AtLayoutPlace, false, Menu::Game, true, kKeepMusic, true,
                 "ui/UI_Decorate.csb", &DecorateForm::firstPictures},
    ScreenSwitch{WINDOW_SELECT_PACK_BOX, AdPanel::AtLayoutPlace, true, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Select_PackBox.csb"},
    ScreenSwitch{WINDOW_MAKE_PACK_BOX, AdPanel::AtLayoutPlace, false, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Select_PackBox.csb"},
    ScreenSwitch{WINDOW_SELECT_RIBBON, AdPanel::AtLayoutPlace, true, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Select_Ribbon.csb"},
    ScreenSwitch{WINDOW_SELECT_GARLAND, AdPanel::AtLayoutPlace, false, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Select_Ribbon.csb"},
    ScreenSwitch{WINDOW_MAKE_GARLAND, AdPanel::AtLayoutPlace, true, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Make_Garland.csb"},
    ScreenSwitch{WINDOW_CHECKOUT, AdPanel::AtLayoutPlace, false, Menu::None, true, kKeepMusic, true,
                 "ui/UI_Checkout.csb"},
    ScreenSwitch{WINDOW_ENJOY_CAKE, AdPanel::Hidden, false, Menu::None, false, kKeepMusic, true,
                 "ui/UI_Enjoy_Cake.csb"},
    ScreenSwitch{WINDOW_ACTOR_AVATAR, AdPanel::Hidden, false, Menu::None, true, kKeepMusic, true,
                 "ui/UI_Avatar.csb"},
    ScreenSwitch{WINDOW_PREPARE_MATCH, AdPanel::AtLayoutPlace, false, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Prepare_Match.csb"},
    ScreenSwitch{WINDOW_MATCH_GAME, AdPanel::AtLayoutPlace, false, Menu::None, false, kKeepMusic, true,
                 "ui/UI_Watch_Game.csb"},
    ScreenSwitch{WINDOW_MEDAL_GIVING, AdPanel::AtLayoutPlace, true, Menu::None, false, kKeepMusic, true,
                 "ui/UI_Medal_Giving.csb"},
    ScreenSwitch{WINDOW_REWARD_SHOW, AdPanel::Hidden, false, Menu::Game, true, kKeepMusic, false,
                 "ui/UI_Reward_Show.csb"},
    ScreenSwitch{WINDOW_TOY, AdPanel::Hidden, false, Menu::Game, false, kMakingMusic, false, "ui/UI_Toy.csb"},
    ScreenSwitch{WINDOW_BAKE_COOKIE, AdPanel::AtLayoutPlace, false, Menu::Game, false, kMakingMusic, true,
                 "ui/UI_Bake_Cookie.csb"},
    ScreenSwitch{WINDOW_CLEAN_FRUIT, AdPanel::Hidden, false, Menu::Game, false, kMakingMusic, false},
    ScreenSwitch{WINDOW_WASH_DESK, AdPanel::Hidden, false, Menu::Game, false, kMakingMusic, false},
};

}  // namespace

const ScreenSwitch* ScreenSwitchTable::find(int windowId) {
    // The scan is linear, so row order does not matter while each id appears once; with a
    // duplicate the first row would win. The entry is taken by reference because the address of a
    // loop copy would dangle after the return.
    for (const ScreenSwitch& entry : kSwitches)
        if (entry.id == windowId)
            return &entry;
    return nullptr;
}
