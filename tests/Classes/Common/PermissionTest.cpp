/*
 * Tests which permission state is saved and which lasts for the run only. The tests reach the
 * Permission singleton through permission() while the fixture's m_folder is alive. Where a value
 * has to outlive the run, TemporarySaveFolder::restart() stands between the write and the read.
 */
#include "Common/Permission.h"

#include <gtest/gtest.h>

#include "Classes/Common/support/TemporarySaveFolder.h"
#include "engine/storage/UserDefault.h"

namespace {

class PermissionTest : public ::testing::Test {
protected:
    // Asks for the instance on each call and keeps no reference, so a check after restart() uses
    // what getInstance() returns then.
    Permission& permission() { return *Permission::getInstance(); }
    TemporarySaveFolder m_folder;
};

TEST_F(PermissionTest, LockFlagsSurviveARestart) {
    EXPECT_FALSE(permission().getItemPermission("Icing_Key_3"));

    permission().unlockItemPermission("Icing_Key_3");
    // Unlocks are not counted: after two of them, the single lock below is enough to close the
    // item again.
    permission().unlockItemPermission("Icing_Key_3");
    EXPECT_TRUE(permission().getItemPermission("Icing_Key_3"));
    TemporarySaveFolder::restart();
    EXPECT_TRUE(permission().getItemPermission("Icing_Key_3"));

    permission().lockItemPermission("Icing_Key_3");
    TemporarySaveFolder::restart();
    EXPECT_FALSE(permission().getItemPermission("Icing_Key_3"));
}

TEST_F(PermissionTest, KeysAreCaseSensitiveAndAnEmptyKeyIsAnOrdinaryOne) {
    permission().unlockItemPermission("Ribbon_2");
    EXPECT_FALSE(permission().getItemPermission("ribbon_2"));
    EXPECT_FALSE(permission().getItemPermission(""));
    permission().unlockItemPermission("");
    EXPECT_TRUE(permission().getItemPermission(""));
}

TEST_F(PermissionTest, TheAdvertSwitchIsOffUntilTheFirstLaunchWritesIt) {
    EXPECT_FALSE(permission().isEnableShowAd());
    // Writes the stored entry directly, which shows that isEnableShowAd() reads this key and takes
    // an absent entry as false.
    mv::UserDefault::getInstance().setBoolForKey("Enum_SaveID_IsShowAd", true);
    EXPECT_TRUE(permission().isEnableShowAd());
    permission().disableShowAd();
    TemporarySaveFolder::restart();
    EXPECT_FALSE(permission().isEnableShowAd());
}

TEST_F(PermissionTest, VideoUnlocksLastForTheRunOnly) {
    EXPECT_FALSE(permission().isVideoUnlock("Garland_4"));
    permission().setVideoUnlock("Garland_4");
    EXPECT_TRUE(permission().isVideoUnlock("Garland_4"));
    // The same key stays locked as an item, because video unlocks are held apart from item
    // permissions.
    EXPECT_FALSE(permission().getItemPermission("Garland_4"));
    permission().resetVideoLocks();
    EXPECT_FALSE(permission().isVideoUnlock("Garland_4"));
}

TEST_F(PermissionTest, ItemCountsAreSavedIntegers) {
    EXPECT_EQ(permission().getItemCount("Candy_1"), 0);
    permission().setItemCount("Candy_1", 3);
    TemporarySaveFolder::restart();
    EXPECT_EQ(permission().getItemCount("Candy_1"), 3);
}

}  // namespace
