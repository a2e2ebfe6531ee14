#pragma once

#include <initializer_list>
#include <utility>

#include "Common/Qel_tpls/QelSingleton.h"
#include "engine/base/Ref.h"

// The game's named progress values in the saved store. Each value is stored under a key equal to
// its enumerator's name. 0 is reserved and 24 closes the list: neither is ever read or written.
enum SAVE_ID : int {
    SAVE_ID_BOOL_IS_SOUND_ON = 1,
    SAVE_ID_BOOL_IS_FIRST_INSTALL = 2,
    SAVE_ID_INT_COIN = 3,
    SAVE_ID_INT_GAME_DAYS = 4,
    SAVE_ID_BOOL_IS_RATE_OK = 5,
    SAVE_ID_INT_AVATAR_SUITID = 6,
    SAVE_ID_INT_AVATAR_COATID = 7,
    SAVE_ID_INT_AVATAR_PANTSID = 8,
    SAVE_ID_INT_AVATAR_CATID = 9,
    SAVE_ID_INT_AVATAR_ITEMID = 10,
    // Shelf slot n (1 to 9) is SAVE_ID 10 + n; a stored 0 means the slot is empty.
    SAVE_ID_INT_REWARDSHOW_POS1 = 11,
    SAVE_ID_INT_REWARDSHOW_POS2 = 12,
    SAVE_ID_INT_REWARDSHOW_POS3 = 13,
    SAVE_ID_INT_REWARDSHOW_POS4 = 14,
    SAVE_ID_INT_REWARDSHOW_POS5 = 15,
    SAVE_ID_INT_REWARDSHOW_POS6 = 16,
    SAVE_ID_INT_REWARDSHOW_POS7 = 17,
    SAVE_ID_INT_REWARDSHOW_POS8 = 18,
    SAVE_ID_INT_REWARDSHOW_POS9 = 19,
    SAVE_ID_INT_REWARDSHOW_TITLE = 20,
    SAVE_ID_INT_REWARDSHOW_BORDER = 21,
    SAVE_ID_RATE_COUNT = 22,
    SAVE_ID_RATE_YES_COUNT = 23,
    ZQ_SAVE_ID_MAX = 24,
};

// The key string of each SAVE_ID.
class SaveMapping {
public:
    // The key of a SAVE_ID (a string that lives for the whole process), or null, with a log line,
    // for the reserved 0, for ZQ_SAVE_ID_MAX and for any number outside the list.
    static const char* getSaveKey(SAVE_ID id);
};

// Reads and writes the SAVE_ID values. Every set is flushed at once, so a value written survives
// the process being killed right afterwards. An id that SaveMapping rejects reads as the default
// and is never written.
class SaveManage : public qel::Singleton<SaveManage, mv::Ref> {
public:
    SaveManage() = default;

    int getIntSave(SAVE_ID id, int defaultValue) const;
    void setIntSave(SAVE_ID id, int value);
    // Several values in one write of the store (each write waits for the disk, so a screen that
    // saves a group of values at once pays for one).
    void setIntSaves(std::initializer_list<std::pair<SAVE_ID, int>> values);
    bool getBoolSave(SAVE_ID id, bool defaultValue) const;
    void setBoolSave(SAVE_ID id, bool value);
    float getFloatSave(SAVE_ID id, float defaultValue) const;
    void setFloatSave(SAVE_ID id, float value);

    // The one way to change the coins: adds `amount` (negative to spend) to SAVE_ID_INT_COIN,
    // kept between 0 and the largest int, so no reward or price can wrap the balance or take it
    // below zero. Returns the new balance. Callers post "ENotify_RefreshCoin" where the Part asks.
    int addCoins(int amount);
};
