/*
 * Holds the games' table; rows follow MiniGameIndex, and the list uses the row number as a cell's
 * tag, so reordering rows means reordering the enum too.
 */
#include "MiniGames/MiniGameData.h"

const std::array<_MiniGameData, kMiniGameCount> miniGameDatas = {{
    {"HitMouse", "Minigames/HitMouse/mini_game_hitmouse.png", "", "Minigames/HitMouse/ui_name_hitmouse.png",
     "Minigames/HitMouse/mini_preview_hitmouse.png", 40},
    {"FindCat", "Minigames/FindCat/mini_game_findcat.png", "", "Minigames/FindCat/ui_name_findcat.png",
     "Minigames/FindCat/mini_preview_findcat.png", 20},
    {"Fishing", "Minigames/Fishing/mini_game_fishingt.png", "", "Minigames/Fishing/ui_name_fishing.png",
     "Minigames/Fishing/mini_preview_fishing.png", 35},
}};
