/*
 * Pins which JSON key feeds which accessor in the record classes. Each test parses hand-written
 * elements, builds records straight from them without a table or file, and compares the values
 * that come out. RecordReader logs a line for missing keys and values of the wrong kind, so the
 * empty log checked at the end of each test shows that the elements matched what the records asked
 * for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Json/support/LogCapture.h"
#include "Json/Avatar.h"
#include "Json/DailyTask.h"
#include "Json/Icing.h"
#include "Json/Item.h"
#include "Json/Module.h"
#include "Json/Rewards.h"
#include "Json/Toy.h"

namespace {

// A rapidjson Document can be moved but not copied, so it is returned as a local. The check is an
// EXPECT because an ASSERT needs a function that returns void; a malformed literal fails the test
// but doesn't stop it.
rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

// The records read the keys exactly as the tables spell them (misspellings included) into the
// accessors of other names.
TEST(RecordKeysTest, ItemReadsEveryKeyIntoItsAccessor) {
    rapidjson::Document element = parse(R"({"ID": 101, "Scene": 2, "Name": "Egg", "IsUnlock": 1,
        "ItemKey": "Item_Egg", "Image": "null", "BlockName": "Img_Block", "AniType": 1,
        "CollisionType": 3, "TriggerAnimation": 4, "StandScale": 80, "TouchScale": 120,
        "TriggerType": 2, "ArmatureID": 103, "GestureID": 1, "TipsArmatureID": 150,
        "SoundID": "{0,206,0,0}", "SoundTriggerType": 1})");
    // Starts before the record is built, so that anything the constructor logs is caught.
    LogCapture log;
    const Item item(element);
    EXPECT_EQ(item.getItemID(), 101);
    EXPECT_EQ(item.getScene(), 2);
    EXPECT_TRUE(item.getIsUnlock());
    // For Image the word null means unset and reads as an empty string; BlockName below is
    // ordinary text.
    EXPECT_EQ(item.getItemImage(), "");
    EXPECT_EQ(item.getBlockName(), "Img_Block");
    EXPECT_EQ(item.getAniType(), 1);
    EXPECT_EQ(item.getCollisionType(), 3);
    EXPECT_EQ(item.getTriggerAnimation(), 4);
    // Scales are stored as percents: 80 becomes 0.8 and 120 becomes 1.2.
    EXPECT_FLOAT_EQ(item.getStandScale(), 0.8f);
    EXPECT_FLOAT_EQ(item.getTouchScale(), 1.2f);
    EXPECT_EQ(item.getTriggerType(), 2);
    // The key is spelled ArmatureID; the accessor swaps two letters, so neither name can be
    // derived from the other.
    EXPECT_EQ(item.getAmartureID(), 103);
    EXPECT_EQ(item.getGestureID(), 1);
    EXPECT_EQ(item.getTipsArmatureID(), 150);
    // The list is a quoted string in braces. Its zeros are entries in their own right, so the
    // result has four elements.
    EXPECT_EQ(item.getSoundID(), (std::vector<int>{0, 206, 0, 0}));
    EXPECT_EQ(item.getSoundTriggerType(), 1);
    EXPECT_TRUE(log.lines().empty());
}

TEST(RecordKeysTest, ModuleToyAndRewardsReadTheirOddlyNamedKeys) {
    LogCapture log;
    rapidjson::Document moduleElement = parse(R"({"ID": 5, "Name": "Desk", "Key": "M5", "IsUnlock": 1,
        "WindowID": "{52}", "PathID": 0, "IsPrepareEnable": 1, "IsCustomEnable": 0, "Icon": "null",
        "Preview": "null", "IsCustomCheck": 0, "PrepareSoundID": 0, "Step1SoundID": 0, "Step2SoundID": 0})");
    const Module module(moduleElement);
    EXPECT_EQ(module.getModuleID(), 5);
    // A single number still needs its braces and comes back as a vector of one.
    EXPECT_EQ(module.getWindowID(), std::vector<int>{52});
    EXPECT_EQ(module.getPathID(), 0);  // the hall counts 0 or less as path pair 1
    EXPECT_TRUE(module.getIsPrepareEnable());
    EXPECT_EQ(module.getPreview(), "");

    rapidjson::Document toyElement = parse(R"({"ID": 3, "Name": "Car", "Type": 1, "Key": "Toy_Car",
        "Chips": 3, "BigIcon": "imgs/toy/car.png", "DamageIcon": "imgs/toy/car_broken.png",
        "UI_Name": "Car", "Node_Name": "Panel_Car", "RepiareMask": "toy_mask_car.png", "PartCount": 4})");
    const Toy toy(toyElement);
    EXPECT_EQ(toy.getType(), 1);
    EXPECT_EQ(toy.getChips(), 3);
    EXPECT_EQ(toy.getPartCount(), 4);
    // Node_Name feeds getRepaireConfig, and the key RepiareMask feeds getRepaireMask. Bringing a
    // key's spelling into line with its accessor would leave the field unread.
    EXPECT_EQ(toy.getRepaireConfig(), "Panel_Car");
    EXPECT_EQ(toy.getRepaireMask(), "toy_mask_car.png");
    EXPECT_EQ(toy.getDamageIcon(), "imgs/toy/car_broken.png");

    rapidjson::Document rewardElement = parse(R"({"ID": 12, "Key": "R12", "New": "R12_New", "Type": 2,
        "Name": "Cup", "Icon1": 5012, "Icon2": 5112, "GetType": 1, "ClearCost": 0, "AniFileName": "Node_Cup.csb"})");
    const Rewards reward(rewardElement);
    // The key is New, not the separate Key field, whose value R12 would show a mix-up at once.
    EXPECT_EQ(reward.getNewKey(), "R12_New");
    EXPECT_EQ(reward.getRewardType(), 2);
    EXPECT_EQ(reward.getIcon2(), 5112);
    EXPECT_EQ(reward.getAniFileName(), "Node_Cup.csb");
    EXPECT_TRUE(log.lines().empty());
}

TEST(RecordKeysTest, IcingAvatarAndDailyTaskReadListsAndKeys) {
    LogCapture log;
    rapidjson::Document icingElement = parse(R"({"ID": 3, "Name": "Lemon", "IsLock": 1,
        "BottleKey": "B3", "Key": "K3", "Icons": "{2020,2021,2022}", "Pos": "{3}",
        "StirAniName": "{skeleton/stir/stir_3,start,stir}", "BottleAniName": "{a,b,c,d,e,f,g}",
        "ClearCost": 30, "ClearDay": 1})");
    const Icing icing(icingElement);
    EXPECT_EQ(icing.getBottleKey(), "B3");
    EXPECT_EQ(icing.getIcons().size(), 3u);
    // One number fills x and leaves y at 0.
    EXPECT_EQ(icing.getPos(), mv::Vec2(3, 0));
    // Text lists split at the commas alone, so the slashes stay inside the first entry.
    EXPECT_EQ(icing.getStirAniNames(), (std::vector<std::string>{"skeleton/stir/stir_3", "start", "stir"}));
    EXPECT_EQ(icing.getBottleAniNames().size(), 7u);

    rapidjson::Document avatarElement = parse(R"({"AvatarID": 21, "ClassID": 2, "Index": 3, "Name": "Jeans",
        "UIIcon": "null", "AniIcon": "imgs/avatar/ani.png", "IsLock": 1, "ItemKey": "A21", "Price": 40})");
    const Avatar avatar(avatarElement);
    EXPECT_EQ(avatar.getID(), 21);
    EXPECT_EQ(avatar.getUiIcon(), "null");  // a plain text keeps "null"
    EXPECT_EQ(avatar.getItemKey(), "A21");
    EXPECT_EQ(avatar.getPrice(), 40);

    rapidjson::Document dayElement = parse(R"({"ID": 2, "Name": "Day 2", "IsControl": 2, "PrepareTask": "{2}",
        "CustomCount": 3, "IsCustomControl": 0, "IsColorControl": -1, "CustomerTask": "{3,1,4}",
        "RandModel": "{1,2,3}", "RandColor": "{1,,5}"})");
    const DailyTask day(dayElement);
    // IsControl is 2 and counts as set, while IsColorControl is -1 and doesn't: a flag is true
    // above zero, not whenever it is non-zero.
    EXPECT_TRUE(day.getIsControl());
    EXPECT_FALSE(day.getIsCustomControl());
    EXPECT_FALSE(day.getIsColorControl());
    // Read from the key CustomerTask, not from CustomCount or IsCustomControl, which look closer
    // to the accessor's name.
    EXPECT_EQ(day.getCustomTask(), (std::vector<int>{3, 1, 4}));
    // The gap between the two commas becomes a 0, which keeps the 5 in third place.
    EXPECT_EQ(day.getRandColor(), (std::vector<int>{1, 0, 5}));
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
