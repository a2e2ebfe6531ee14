/*
 * Checks RoleList and RoleActionList, which are built from a document the caller has already
 * parsed, so no file system is faked here. Roles are found by ID, actions by role ID and action
 * number together, and the earliest matching record wins in both. A null document, or one whose
 * root is not an array, gives a table whose lookups answer null.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "Classes/Json/support/LogCapture.h"
#include "Json/RoleActionList.h"
#include "Json/RoleList.h"

namespace {

rapidjson::Document parse(const char* text) {
    rapidjson::Document document;
    document.Parse(text);
    return document;
}

TEST(RoleListTest, ReadsEveryFieldOfACharacter) {
    const rapidjson::Document document =
        parse(R"([{"ID": 2, "Name": "Rosa", "Json": "skeleton/role/rosa.json",
        "Atals": "skeleton/role/rosa.atlas", "DefaultActionID": 0, "Size": "{130,260}", "ClothPos": "{65,310}",
        "RateStarPos": "{0,340}", "SelectUIPos": "{0,-60}", "CheckOutPos1": "{180,40}", "CheckOutPos2": "{360.5,40}",
        "WaitSoundID": 1036, "WrongSoundID": 1039, "ThanksSoundID": 1040, "DespairSoundID": 1037, "ByeSoundID": 1038}])");
    const RoleList roles(&document);
    const Role* role = roles.getRoleByID(2);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->getJsonFile(), "skeleton/role/rosa.json");
    // The key in the table is spelled Atals, and the record has to look for it in that form.
    EXPECT_EQ(role->getAtlasFile(), "skeleton/role/rosa.atlas");
    EXPECT_EQ(role->getSize(), mv::Size(130, 260));
    EXPECT_EQ(role->getClothPos(), mv::Vec2(65, 310));
    EXPECT_EQ(role->getRateStarPos(), mv::Vec2(0, 340));
    EXPECT_EQ(role->getSelectUIPos(), mv::Vec2(0, -60));
    EXPECT_EQ(role->getCheckOutPos1(), mv::Vec2(180, 40));
    // The fraction survives here, whereas RecordReader::readPoint would cut 360.5 to 360; reading
    // this field as an integer point would break the check.
    EXPECT_EQ(role->getCheckOutPos2(), mv::Vec2(360.5f, 40));
}

TEST(RoleListTest, TheFirstOfARepeatedIdStaysAndUnknownIdsAreNull) {
    const rapidjson::Document document = parse(R"([
        {"ID": 0, "Json": "first.json", "Size": "null"},
        {"ID": 0, "Json": "second.json", "Size": "{1,1}"},
        {"ID": 5, "Json": "pip.json", "Size": "{130,230}"}])");
    // These records leave out most keys, so reading them may log; the test makes no claim about
    // those lines.
    LogCapture log;
    const RoleList roles(&document);
    ASSERT_NE(roles.getRoleByID(0), nullptr);
    EXPECT_EQ(roles.getRoleByID(0)->getJsonFile(), "first.json");
    EXPECT_EQ(roles.getRoleByID(0)->getSize(), mv::Size(0, 0));  // "null" is no size
    EXPECT_EQ(roles.getRoleByID(7), nullptr);
    // Three records give two roles, because the repeated ID 0 adds no entry.
    EXPECT_EQ(roles.getRoles().size(), 2u);
}

TEST(RoleListTest, AnActionIsTheFirstRecordOfItsRoleAndNumber) {
    const rapidjson::Document document = parse(R"([
        {"ID": 0, "Name": "Lily", "ActionName": "stand", "ActionID": 0},
        {"ID": 1, "Name": "Tom", "ActionName": "tom_walk", "ActionID": 11},
        {"ID": 0, "Name": "Lily", "ActionName": "walk", "ActionID": 11},
        {"ID": 0, "Name": "Lily", "ActionName": "walk_again", "ActionID": 11}])");
    const RoleActionList actions(&document);
    ASSERT_NE(actions.getRoleActionByID(0, 11), nullptr);
    // Number 11 occurs under both roles. For role 0 Tom's record is passed over, and walk comes
    // before walk_again.
    EXPECT_EQ(actions.getRoleActionByID(0, 11)->getActionName(), "walk");
    EXPECT_EQ(actions.getRoleActionByID(1, 11)->getActionName(), "tom_walk");
    // Role 1 and action 0 both occur in the table, but never in the same record.
    EXPECT_EQ(actions.getRoleActionByID(1, 0), nullptr);
}

TEST(RoleListTest, ATableWhoseRootIsNotAnArrayIsEmpty) {
    // The root would be a valid action record if it stood in an array; it must not be taken for a
    // table of one row.
    const rapidjson::Document object = parse(R"({"ID": 0, "ActionName": "stand", "ActionID": 0})");
    LogCapture log;
    const RoleList roles(&object);
    const RoleActionList actions(&object);
    const RoleList none(nullptr);
    EXPECT_EQ(roles.getRoleByID(0), nullptr);
    EXPECT_EQ(actions.getRoleActionByID(0, 0), nullptr);
    EXPECT_EQ(none.getRoleByID(0), nullptr);
    // Three tables but two lines: the wrong root is reported by each list built on it, while a
    // null document passes silently.
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
