#pragma once

#include <array>
#include <string>

// The mini-games' own sounds, by number. Only the ogg file is ever played; the mp3 name is kept
// beside it for the file list of other platforms.
enum EFFECT_MUSIC {
    EFFECT_CAT_MIAO = 0,
    EFFECT_COIN1 = 1,
    EFFECT_COIN2 = 2,
    EFFECT_DECREASE_TIME = 3,
    EFFECT_INCREASE_TIME = 4,
    EFFECT_ESCAPE = 5,
    EFFECT_HIT1 = 6,
    EFFECT_HIT2 = 7,
    EFFECT_HIT3 = 8,
    EFFECT_HIT4 = 9,
    EFFECT_HIT_MOUSE = 10,
    EFFECT_ROPE = 11,
    EFFECT_BUTTON = 12,
    EFFECT_COUNTDOWN = 13,
    EFFECT_GO = 14,
    EFFECT_DAMAGE = 15,
    EFFECT_JUNK = 16,
    EFFECT_CAT_BG = 17,
    EFFECT_FISH_BG = 18,
    EFFECT_MOUSE_BG = 19,
    EFFECT_GAME_WIN = 20,
    EFFECT_GAME_OVER = 21,
};

struct _MusicEffect {
    std::string mp3;
    std::string ogg;
    // Preloaded as background music and never unloaded as an effect.
    bool isMusic;
};

constexpr int kMiniSoundCount = 22;
extern const std::array<_MusicEffect, kMiniSoundCount> musicDatas;
