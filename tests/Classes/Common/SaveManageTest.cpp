/*
 * Exercises the saved-value store on real files: typed reads and writes by id, the mapping from id
 * to key text, and the coin arithmetic. Writes go through the SaveManage singleton into a store
 * inside a temporary folder. The checks read back through the same singleton, after a reopening,
 * or through a second reader of the file. The folder has to be set up before the first access,
 * because that access opens the store at the current writable path.
 */
#include "Common/SaveManage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "Classes/Common/support/TemporarySaveFolder.h"
#include "engine/storage/UserDefault.h"

namespace {

class SaveManageTest : public ::testing::Test {
protected:
    SaveManage& save() { return *SaveManage::instance(); }
    // gtest builds a new fixture for each test, so this member gives each one an empty store and
    // removes it after the test body.
    TemporarySaveFolder m_folder;
};

TEST_F(SaveManageTest, AFreshStoreReadsTheDefaults) {
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_COIN, 0), 0);
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 0);
    EXPECT_TRUE(save().getBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, true));
    EXPECT_FALSE(save().getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, false));
    EXPECT_FLOAT_EQ(save().getFloatSave(SAVE_ID_INT_AVATAR_CATID, 2.5f), 2.5f);
}

TEST_F(SaveManageTest, EveryWriteIsOnDiskAtOnce) {
    save().setIntSave(SAVE_ID_INT_COIN, 340);
    save().setBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, false);
    save().setFloatSave(SAVE_ID_RATE_COUNT, 1.5f);
    // A group is written together; an id outside the list among them is skipped, not the group.
    save().setIntSaves(
        {{SAVE_ID_INT_AVATAR_SUITID, 4}, {static_cast<SAVE_ID>(0), 1}, {SAVE_ID_INT_AVATAR_ITEMID, 7}});

    // A second reader of the file sees the values while the game's store is still open, as after
    // the process had been killed right after the writes.
    mv::UserDefault onDisk(m_folder.storeFile());
    // The fallbacks differ from the written values, so a key absent from the file fails its check:
    // a lost coin write would read -1, not 340.
    EXPECT_EQ(onDisk.getIntegerForKey("SAVE_ID_INT_COIN", -1), 340);
    EXPECT_FALSE(onDisk.getBoolForKey("SAVE_ID_BOOL_IS_SOUND_ON", true));
    EXPECT_FLOAT_EQ(onDisk.getFloatForKey("SAVE_ID_RATE_COUNT", 0), 1.5f);
    EXPECT_EQ(onDisk.getIntegerForKey("SAVE_ID_INT_AVATAR_SUITID", -1), 4);
    EXPECT_EQ(onDisk.getIntegerForKey("SAVE_ID_INT_AVATAR_ITEMID", -1), 7);
}

TEST_F(SaveManageTest, ValuesSurviveARestart) {
    save().setIntSave(SAVE_ID_INT_GAME_DAYS, 6);
    save().setIntSave(SAVE_ID_INT_REWARDSHOW_POS9, 12);
    TemporarySaveFolder::restart();
    EXPECT_EQ(save().getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 6);
    // Reads the ninth position as id 10 + 9 = 19, which pins the numbering of the enumerators;
    // inserting one before it would break this.
    EXPECT_EQ(save().getIntSave(static_cast<SAVE_ID>(10 + 9), 0), 12);
}

TEST_F(SaveManageTest, EachValueHasItsOwnKeyNamedAfterItsEnumerator) {
    std::set<std::string> keys;
    for (int id = SAVE_ID_BOOL_IS_SOUND_ON; id < ZQ_SAVE_ID_MAX; ++id) {
        const char* key = SaveMapping::getSaveKey(static_cast<SAVE_ID>(id));
        // Has to end the test on failure: a null key would next be turned into a std::string,
        // which is undefined.
        ASSERT_NE(key, nullptr) << id;
        EXPECT_TRUE(keys.insert(key).second) << key;
    }
    // Fixes the number of ids, so a new id needs this count raised as well.
    EXPECT_EQ(keys.size(), 23u);
    EXPECT_STREQ(SaveMapping::getSaveKey(SAVE_ID_BOOL_IS_SOUND_ON), "SAVE_ID_BOOL_IS_SOUND_ON");
    EXPECT_STREQ(SaveMapping::getSaveKey(SAVE_ID_INT_COIN), "SAVE_ID_INT_COIN");
    EXPECT_STREQ(SaveMapping::getSaveKey(SAVE_ID_INT_REWARDSHOW_POS1), "SAVE_ID_INT_REWARDSHOW_POS1");
    EXPECT_STREQ(SaveMapping::getSaveKey(SAVE_ID_INT_REWARDSHOW_BORDER), "SAVE_ID_INT_REWARDSHOW_BORDER");
    EXPECT_STREQ(SaveMapping::getSaveKey(SAVE_ID_RATE_YES_COUNT), "SAVE_ID_RATE_YES_COUNT");
}

TEST_F(SaveManageTest, IdsOutsideTheListAreRejectedNotUsedAsIndices) {
    for (int id : {0, static_cast<int>(ZQ_SAVE_ID_MAX), -1, 25, 1000, -100000}) {
        const auto bad = static_cast<SAVE_ID>(id);
        EXPECT_EQ(SaveMapping::getSaveKey(bad), nullptr) << id;
        save().setIntSave(bad, 99);
        save().setBoolSave(bad, true);
        save().setFloatSave(bad, 9.0f);
        // The fallback 5 differs from the 99 written above, so a write that had been kept would
        // show.
        EXPECT_EQ(save().getIntSave(bad, 5), 5) << id;
        EXPECT_TRUE(save().getBoolSave(bad, true)) << id;
        EXPECT_FLOAT_EQ(save().getFloatSave(bad, 0.5f), 0.5f) << id;
    }
    EXPECT_FALSE(mv::UserDefault::getInstance().hasKey(""));
    EXPECT_FALSE(mv::UserDefault::getInstance().hasKey("ZQ_SAVE_ID_MAX"));
}

TEST(SaveManageCoins, CoinsStayBetweenZeroAndTheLargestInt) {
    struct Case {
        int start;
        int amount;
        int expected;
    };
    // Sums are clamped: 20 - 30 = -10 gives 0, while INT32_MAX - 5 + 10 would pass the int range
    // by 5 and gives INT32_MAX. INT32_MAX + INT32_MIN is -1, hence 0.
    const Case cases[] = {
        {100, 30, 130},
        {100, -30, 70},
        {20, -30, 0},
        {0, -1, 0},
        {INT32_MAX - 5, 10, INT32_MAX},
        {INT32_MAX, INT32_MIN, 0},
    };
    TemporarySaveFolder folder;
    for (const Case& c : cases) {
        SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, c.start);
        EXPECT_EQ(SaveManage::instance()->addCoins(c.amount), c.expected) << c.start << " + " << c.amount;
        EXPECT_EQ(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, -1), c.expected);
    }
}

}  // namespace
