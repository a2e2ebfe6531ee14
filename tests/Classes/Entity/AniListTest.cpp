#include <gtest/gtest.h>

#include <string>

#include "Classes/Json/support/LogCapture.h"
#include "Entity/Animation.h"

namespace {

rapidjson::Document parse(const char* text) {
    rapidjson::Document document;
    document.Parse(text);
    return document;
}

TEST(AniListTest, TheFirstElementOfAnIdWins) {
    rapidjson::Document document = parse(R"([
        {"ID": 7, "FilePath": "armature/first.json", "FileName": "First", "AniName": "play"},
        {"ID": 7, "FilePath": "armature/second.json", "FileName": "Second", "AniName": "other"},
        {"ID": 1, "FilePath": "ui/ani/Finger.csb", "FileName": "", "AniName": ""}])");
    AniList anis;
    anis.initAniList(&document);
    ASSERT_NE(anis.getAniByID(7), nullptr);
    EXPECT_EQ(anis.getAniByID(7)->getFilePath(), "armature/first.json");
    EXPECT_EQ(anis.getAnimationName(7), "play");
    EXPECT_EQ(anis.getAnimationName(1), "");
}

TEST(AniListTest, AnUnknownIdIsNullOrEmptyAndLogsNothing) {
    rapidjson::Document document = parse(R"([{"ID": 2, "FilePath": "a", "FileName": "", "AniName": "x"}])");
    AniList anis;
    anis.initAniList(&document);
    LogCapture log(mv::LogLevel::Debug);
    EXPECT_EQ(anis.getAniByID(99), nullptr);
    EXPECT_EQ(anis.getAnimationName(99), "");
    EXPECT_TRUE(log.lines().empty());
}

TEST(AniListTest, ANullOrNonArrayDocumentEmptiesTheCatalogue) {
    rapidjson::Document document = parse(R"([{"ID": 2, "FilePath": "a", "FileName": "", "AniName": "x"}])");
    rapidjson::Document object = parse(R"({"ID": 2})");
    AniList anis;
    anis.initAniList(&document);
    ASSERT_NE(anis.getAniByID(2), nullptr);
    anis.initAniList(&object);
    EXPECT_EQ(anis.getAniByID(2), nullptr);
    anis.initAniList(&document);
    anis.initAniList(nullptr);
    EXPECT_EQ(anis.getAniByID(2), nullptr);
}

}  // namespace
