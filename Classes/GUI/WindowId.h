#pragma once

// The number of every screen and popup of the game. A form passes its fixed number to Form's
// constructor, the registry keeps one entry per number, and GameScene::showWinForm switches to the
// screen of a number. -1 means none; 24 to 29 and 31 name no screen.
enum WINDOW_ID : int {
    WINDOW_NONE = -1,
    WINDOW_LOADING = 0,
    WINDOW_HOME = 1,
    WINDOW_ALERT_DIALOG = 2,
    WINDOW_NAV_MENU = 3,
    WINDOW_UI_GUIDE = 4,
    WINDOW_HALL = 5,
    WINDOW_NIGHT_SCENE = 6,
    WINDOW_GET_MATERIAL = 7,
    WINDOW_ADD_MATERIAL = 8,
    WINDOW_ADD_FRUIT = 9,
    WINDOW_STIR_MATERIAL = 10,
    WINDOW_ROLLING = 11,
    WINDOW_FRY_DONUT = 12,
    WINDOW_CHOOSE_ICING = 13,
    WINDOW_ADD_ICING_MATERIAL = 14,
    WINDOW_STIR_ICING = 15,
    WINDOW_DECORATE = 16,
    WINDOW_SELECT_PACK_BOX = 17,
    WINDOW_MAKE_PACK_BOX = 18,
    WINDOW_SELECT_RIBBON = 19,
    WINDOW_SELECT_GARLAND = 20,
    WINDOW_MAKE_GARLAND = 21,
    WINDOW_CHECKOUT = 22,
    WINDOW_ENJOY_CAKE = 23,
    WINDOW_GAME_SCENE_LOADING = 30,
    WINDOW_PHOTO = 32,
    WINDOW_ACTOR_AVATAR = 33,
    WINDOW_UNLOCK_ITEM = 34,
    WINDOW_REWARD = 35,
    WINDOW_BUY_SUCCESS = 36,
    WINDOW_SELECT_MODEL = 37,
    WINDOW_UNLOCK_TIP = 38,
    WINDOW_WELLDONE = 39,
    WINDOW_PREPARE_MATCH = 40,
    WINDOW_MATCH_GAME = 41,
    WINDOW_SIMPLE_DIALOG = 42,
    WINDOW_MEDAL_GIVING = 43,
    WINDOW_REWARD_SHOW = 44,
    WINDOW_TOY_REPAIR = 45,
    WINDOW_TOY = 46,
    WINDOW_GRADE_SHOW = 47,
    WINDOW_VIDEO_GET_GIFT = 48,
    WINDOW_VIDEO_REWARD = 49,
    WINDOW_BAKE_COOKIE = 50,
    WINDOW_CLEAN_FRUIT = 51,
    WINDOW_WASH_DESK = 52,
};

// Numbers 0 to kWindowIdCount - 1 are valid window ids.
inline constexpr int kWindowIdCount = 53;

constexpr bool isValidWindowId(int id) {
    return id >= 0 && id < kWindowIdCount;
}
