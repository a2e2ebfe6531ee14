#pragma once

// The sounds that more than one screen plays, by their number in "config/Sound.json". A sound
// that only one screen plays is named in that screen's own file.
enum RES_SOUND_ID : int {
    RES_SOUND_MUSIC_HOME = 1,
    RES_SOUND_MUSIC_HALL = 2,
    RES_SOUND_MUSIC_MAKING = 3,
    RES_SOUND_BUTTON = 50,
    RES_SOUND_POPUP_OPEN = 51,
    RES_SOUND_POPUP_CLOSE = 52,
    RES_SOUND_STEP_DONE = 64,
    RES_SOUND_SHOP_DOOR = 65,
    RES_SOUND_SHOP_OPEN_CLOSE = 66,
    RES_SOUND_PRIZE_FANFARE = 67,
    RES_SOUND_PRIZE_COINS = 68,
    RES_SOUND_OBTAINED = 72,
    RES_SOUND_START = 101,
    // The six praise phrases, 1006 to 1011, said when a step or a popup praises the child.
    RES_SOUND_PRAISE_FIRST = 1006,
    RES_SOUND_PRAISE_LAST = 1011,
    RES_SOUND_GOODBYE = 1016,
};
