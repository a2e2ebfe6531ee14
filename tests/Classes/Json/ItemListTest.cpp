/*
 * Feeds small hand-written tables to ItemList through a fake file system and checks what its
 * lookups return. The helper functions build single records as JSON text, list joins them into a
 * table, and each test puts the tables it needs in place before it constructs an ItemList, because
 * the constructor is what reads them. The tests settle which record wins when several match, how
 * classes and types are filtered and ordered, and what remains of a table that cannot be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Json/support/FakeFileSystem.h"
#include "Classes/Json/support/LogCapture.h"
#include "Json/ItemList.h"

namespace {

// Only the three values that sorting and filtering depend on can be chosen; the rest is fixed
// filler. The raw string starts with a comma because it continues the object begun before it.
std::string avatar(int id, int classId, int index) {
    return "{\"AvatarID\": " + std::to_string(id) + ", \"ClassID\": " + std::to_string(classId) +
           ", \"Index\": " + std::to_string(index) +
           R"(, "Name": "", "UIIcon": "u", "AniIcon": "a", "IsLock": 0, "ItemKey": "k", "Price": 0})";
}

// The key goes into the JSON as it is, without escaping, so it must not contain quotes or
// backslashes.
std::string piece(int id, const std::string& key) {
    return "{\"ID\": " + std::to_string(id) + R"(, "Name": "", "Key": ")" + key +
           R"(", "Icon": 1, "IsLock": 0, "ClearCost": 0, "ClearDay": 1})";
}

std::string packing(int id, const std::string& key) {
    return "{\"ID\": " + std::to_string(id) + R"(, "Name": "", "Key": ")" + key +
           R"(", "Icon": "{1,2,3,4,5,6,7}", "IsLock": 0, "ClearCost": 0, "ClearDay": 1})";
}

// The windows are given as list text with its braces, such as "{7,52}", or "{}" for a station
// without screens.
std::string module(int id, const std::string& windows) {
    return "{\"ID\": " + std::to_string(id) + R"(, "Name": "", "Key": "", "IsUnlock": 1, "WindowID": ")" +
           windows +
           R"(", "PathID": 1, "IsPrepareEnable": 1, "IsCustomEnable": 1, "Icon": "null", "Preview": "null",
              "IsCustomCheck": 0, "PrepareSoundID": 0, "Step1SoundID": 0, "Step2SoundID": 0})";
}

std::string reward(int id, int type) {
    return "{\"ID\": " + std::to_string(id) + R"(, "Key": "r", "New": "n", "Type": )" + std::to_string(type) +
           R"(, "Name": "", "Icon1": 1, "Icon2": 1, "GetType": 0, "ClearCost": 0, "AniFileName": "x"})";
}

std::string list(const std::vector<std::string>& elements) {
    std::string text = "[";
    // Puts a comma before every element but the first, so no elements give "[]" and two give
    // "[a,b]".
    for (size_t i = 0; i < elements.size(); ++i)
        text += (i ? "," : "") + elements[i];
    return text + "]";
}

class ItemListTest : public ::testing::Test {
protected:
    // Every test starts with a file system of its own, so tables put there by one test cannot
    // reach the next.
    void SetUp() override { m_files = &FakeFileSystem::install(); }
    void TearDown() override { FakeFileSystem::uninstall(); }

    FakeFileSystem* m_files = nullptr;
};

TEST_F(ItemListTest, LookupsFindTheEarliestRecordOfAnId) {
    // Candy 4 occurs twice and the first one has to win. Id 0 is an ordinary id that can be found,
    // so a missing record shows only as null.
    m_files->put("config/Candy.json", list({piece(4, "first"), piece(4, "second"), piece(0, "zero")}));
    m_files->put("config/GarLand.json", list({packing(2, "g2"), packing(3, ""), packing(2, "")}));
    const ItemList items;
    ASSERT_NE(items.getCandyByID(4), nullptr);
    EXPECT_EQ(items.getCandyByID(4)->getKey(), "first");
    EXPECT_EQ(items.getCandy().size(), 3u);
    ASSERT_NE(items.getCandyByID(0), nullptr);
    EXPECT_EQ(items.getCandyByID(-1), nullptr);
    EXPECT_EQ(items.getCandyByID(5), nullptr);

    EXPECT_EQ(items.getGarlandByID(2)->getKey(), "g2");
    ASSERT_NE(items.getGarlandByKey(""), nullptr);
    EXPECT_EQ(items.getGarlandByKey("")->getID(), 3);
    EXPECT_EQ(items.getGarlandByKey("G2"), nullptr);  // keys are case-sensitive
}

TEST_F(ItemListTest, AvatarClassesAreSortedByIndex) {
    // The indices stand in the file as 3, 1 and 2 for class 1, with a part of class 2 between
    // them. Sorted by index they give ids 12, 13, 11, which neither file order nor id order would.
    m_files->put("config/Avatar.json",
                 list({avatar(11, 1, 3), avatar(12, 1, 1), avatar(21, 2, 1), avatar(13, 1, 2)}));
    const ItemList items;
    std::vector<int> ids;
    for (const Avatar* part : items.getAvatarClass(1))
        ids.push_back(part->getID());
    EXPECT_EQ(ids, (std::vector<int>{12, 13, 11}));
    EXPECT_TRUE(items.getAvatarClass(4).empty());
    EXPECT_EQ(items.getAvatarByID(21)->getClassID(), 2);
}

TEST_F(ItemListTest, AStationIsFoundByAnyOfItsScreens) {
    m_files->put("config/Module.json",
                 list({module(1, "{33}"), module(5, "{7,52}"), module(6, "{52}"), module(9, "{}")}));
    const ItemList items;
    ASSERT_NE(items.getModuleByWindowID(52), nullptr);
    // Modules 5 and 6 both list screen 52, and the earlier one in the file is returned. It is
    // found although 52 is only the second entry of its list.
    EXPECT_EQ(items.getModuleByWindowID(52)->getModuleID(), 5);
    EXPECT_EQ(items.getModuleByWindowID(7)->getModuleID(), 5);
    EXPECT_EQ(items.getModuleByWindowID(33)->getModuleID(), 1);
    EXPECT_EQ(items.getModuleByWindowID(51), nullptr);
    EXPECT_EQ(items.getModuleByID(9)->getWindowID().size(), 0u);
}

TEST_F(ItemListTest, PrizesAreListedByType) {
    m_files->put("config/Rewards.json",
                 list({reward(1, 4), reward(6, 3), reward(11, 1), reward(12, 1), reward(2, 4)}));
    const ItemList items;
    std::vector<int> borders;
    for (const Rewards* prize : items.getRewardsByType(4))
        borders.push_back(prize->getID());
    // The two borders stand at the ends of the table with other types between them, so this shows
    // that the filter skips the others and keeps the file order.
    EXPECT_EQ(borders, (std::vector<int>{1, 2}));
    EXPECT_EQ(items.getRewardsByType(1).size(), 2u);
    EXPECT_TRUE(items.getRewardsByType(2).empty());
}

TEST_F(ItemListTest, ACopyOfATableIsTheCallersOwn) {
    m_files->put("config/Candy.json", list({piece(1, "a"), piece(2, "b")}));
    const ItemList items;
    std::vector<const Candy*> copy = items.getCandy();
    // The vector holds pointers, so clearing it drops only the caller's copies and neither the
    // records nor the table inside ItemList.
    copy.clear();
    EXPECT_EQ(items.getCandy().size(), 2u);
}

// A table whose file is missing, empty or broken, or whose root is not an array, is empty with
// one log line; the other tables load normally.
TEST_F(ItemListTest, ABadTableFileGivesAnEmptyTableAndOneLine) {
    // In order: no file at all, an empty file, an array that breaks off, an object as root and a
    // number as root.
    const char* bad[] = {nullptr, "", "[{\"ID\": 1},", R"({"ID": 1})", "42"};
    for (const char* text : bad) {
        SCOPED_TRACE(text ? text : "(missing)");
        // Installs a new file system for each case, so nothing is left from the case before. The
        // tables go in through this reference and not through m_files, which was set for the
        // earlier one.
        FakeFileSystem& files = FakeFileSystem::install();
        // Gives all twenty tables a valid empty array first. A missing file logs a line too, so
        // without this the count at the end could not be pinned on the candy table.
        for (const char* table :
             {"Avatar",     "Candy",   "Card",    "Chocolate", "Cream",  "Decorate", "DailyTask",
              "DonutModel", "Face",    "GarLand", "Icing",     "Images", "Item",     "Module",
              "NutFruit",   "PackBox", "Rewards", "Ribbon",    "Stirer", "Toy"})
            files.put(std::string("config/") + table + ".json", "[]");
        // Replaces the empty ribbon table with one record, to show that a table read alongside the
        // bad one still loads.
        files.put("config/Ribbon.json", list({packing(1, "r1")}));
        if (text)
            files.put("config/Candy.json", text);
        else
            files.erase("config/Candy.json");

        // Must be created before the ItemList, whose constructor does the logging.
        LogCapture log;
        const ItemList items;
        EXPECT_TRUE(items.getCandy().empty());
        EXPECT_EQ(items.getCandyByID(1), nullptr);
        EXPECT_EQ(items.getRibbon().size(), 1u);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

}  // namespace
