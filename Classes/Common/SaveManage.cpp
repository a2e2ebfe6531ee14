/*
 * Turns numbered progress values into string keys and reads or writes them through the engine's
 * UserDefault store. Each getter and setter first asks SaveMapping for the key; without one the
 * store is not touched. Accepted writes end in flushStore. No copy of a value is kept here, so a
 * read sees what the store holds.
 */
#include "Common/SaveManage.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"

namespace {

// Indexed by the SAVE_ID value; entry 0 is the reserved value and is never looked up.
const char* const em_save_mapping[ZQ_SAVE_ID_MAX + 1] = {
    "",
    "SAVE_ID_BOOL_IS_SOUND_ON",
    "SAVE_ID_BOOL_IS_FIRST_INSTALL",
    "SAVE_ID_INT_COIN",
    "SAVE_ID_INT_GAME_DAYS",
    "SAVE_ID_BOOL_IS_RATE_OK",
    "SAVE_ID_INT_AVATAR_SUITID",
    "SAVE_ID_INT_AVATAR_COATID",
    "SAVE_ID_INT_AVATAR_PANTSID",
    "SAVE_ID_INT_AVATAR_CATID",
    "SAVE_ID_INT_AVATAR_ITEMID",
    "SAVE_ID_INT_REWARDSHOW_POS1",
    "SAVE_ID_INT_REWARDSHOW_POS2",
    "SAVE_ID_INT_REWARDSHOW_POS3",
    "SAVE_ID_INT_REWARDSHOW_POS4",
    "SAVE_ID_INT_REWARDSHOW_POS5",
    "SAVE_ID_INT_REWARDSHOW_POS6",
    "SAVE_ID_INT_REWARDSHOW_POS7",
    "SAVE_ID_INT_REWARDSHOW_POS8",
    "SAVE_ID_INT_REWARDSHOW_POS9",
    "SAVE_ID_INT_REWARDSHOW_TITLE",
    "SAVE_ID_INT_REWARDSHOW_BORDER",
    "SAVE_ID_RATE_COUNT",
    "SAVE_ID_RATE_YES_COUNT",
    "ZQ_SAVE_ID_MAX",
};

// The setters return nothing, so this log line is the only sign a failed write leaves here.
void flushStore() {
    if (!mv::UserDefault::getInstance().flush())
        mv::logError("SaveManage: the saved store could not be written; the value is kept in memory");
}

}  // namespace

const char* SaveMapping::getSaveKey(SAVE_ID id) {
    const int value = static_cast<int>(id);
    // Guards the index below. The table has an entry at 24, but that is the end marker, so 23 is
    // the last value accepted. Lookup goes by position alone, so a new id needs its key at the
    // matching place.
    if (value <= 0 || value >= ZQ_SAVE_ID_MAX) {
        mv::logError("SaveMapping::getSaveKey: %d is not a saved value (1 to %d); ignored", value,
                     ZQ_SAVE_ID_MAX - 1);
        return nullptr;
    }
    return em_save_mapping[value];
}

int SaveManage::getIntSave(SAVE_ID id, int defaultValue) const {
    const char* key = SaveMapping::getSaveKey(id);
    return key ? mv::UserDefault::getInstance().getIntegerForKey(key, defaultValue) : defaultValue;
}

void SaveManage::setIntSave(SAVE_ID id, int value) {
    if (const char* key = SaveMapping::getSaveKey(id)) {
        mv::UserDefault::getInstance().setIntegerForKey(key, value);
        flushStore();
    }
}

void SaveManage::setIntSaves(std::initializer_list<std::pair<SAVE_ID, int>> values) {
    bool any = false;
    for (const auto& [id, value] : values) {
        // A rejected id is skipped; the rest of the list is still stored.
        if (const char* key = SaveMapping::getSaveKey(id)) {
            mv::UserDefault::getInstance().setIntegerForKey(key, value);
            any = true;
        }
    }
    // An empty list, or one with every id rejected, costs no disk write.
    if (any)
        flushStore();
}

bool SaveManage::getBoolSave(SAVE_ID id, bool defaultValue) const {
    const char* key = SaveMapping::getSaveKey(id);
    return key ? mv::UserDefault::getInstance().getBoolForKey(key, defaultValue) : defaultValue;
}

void SaveManage::setBoolSave(SAVE_ID id, bool value) {
    if (const char* key = SaveMapping::getSaveKey(id)) {
        mv::UserDefault::getInstance().setBoolForKey(key, value);
        flushStore();
    }
}

float SaveManage::getFloatSave(SAVE_ID id, float defaultValue) const {
    const char* key = SaveMapping::getSaveKey(id);
    return key ? mv::UserDefault::getInstance().getFloatForKey(key, defaultValue) : defaultValue;
}

void SaveManage::setFloatSave(SAVE_ID id, float value) {
    if (const char* key = SaveMapping::getSaveKey(id)) {
        mv::UserDefault::getInstance().setFloatForKey(key, value);
        flushStore();
    }
}

int SaveManage::addCoins(int amount) {
    // Added in 64 bits, because an int sum could overflow before the clamp: 2147483600 + 100 gives
    // 2147483700, held at 2147483647. Spending 50 from a balance of 30 gives -20, held at 0, so a
    // result of 0 does not tell whether the coins were enough.
    const long long sum = static_cast<long long>(getIntSave(SAVE_ID_INT_COIN, 0)) + amount;
    const int coins = static_cast<int>(std::clamp<long long>(sum, 0, INT32_MAX));
    setIntSave(SAVE_ID_INT_COIN, coins);
    return coins;
}
