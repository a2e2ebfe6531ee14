#pragma once

#include <array>
#include <string>

// One row of the games' table, by game index.
struct _MiniGameData {
    std::string name;
    std::string listIcon;
    std::string unused;
    std::string titleImage;
    std::string previewImage;
    // The score at which the game counts as won.
    int targetScore;
};

enum MiniGameIndex { MINI_GAME_HIT_MOUSE = 0, MINI_GAME_FIND_CAT = 1, MINI_GAME_FISHING = 2 };

constexpr int kMiniGameCount = 3;
extern const std::array<_MiniGameData, kMiniGameCount> miniGameDatas;

// The user-default bool that tells, when the list is left, whether a game was started since the
// main game opened the mini-games.
constexpr const char* kHasRunMiniGameKey = "HAS_RUN_MINIGAME";
