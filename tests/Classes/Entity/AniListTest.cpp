#include <gtest/gtest.h>

#include <string>

#include "Classes/Json/support/FakeFileSystem.h"
#include "Classes/Json/support/LogCapture.h"
#include "Entity/Animation.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"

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

class AniArmatureTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_files = &FakeFileSystem::install();
        m_files->put("armature/Stars.json", R"({"format": "marloven-armature", "version": 1, "frameRate": 24,
            "armatures": [{"name": "Star1", "bones": [{"name": "star"}],
                           "movements": [{"name": "show", "duration": 4, "loop": false, "bones": {}}]}]})");
        m_document = parse(R"([
            {"ID": 11, "FilePath": "armature/Stars.json", "FileName": "Star1", "AniName": "show"},
            {"ID": 12, "FilePath": "armature/Stars.json", "FileName": "NoSuchArmature", "AniName": "show"},
            {"ID": 13, "FilePath": "armature/Missing.json", "FileName": "Star3", "AniName": "show"}])");
        m_anis.initAniList(&m_document);
    }
    void TearDown() override {
        mv::ArmatureDataManager::getInstance().removeAll();
        FakeFileSystem::uninstall();
    }

    mv::AutoreleasePool m_pool;  // drains the armatures made by a test
    FakeFileSystem* m_files = nullptr;
    rapidjson::Document m_document;
    AniList m_anis;
};

TEST_F(AniArmatureTest, MakesTheArmatureOfAnId) {
    mv::Armature* armature = m_anis.getAnimationArmature(11);
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getArmatureName(), "Star1");
    EXPECT_EQ(m_anis.getAnimationName(11), "show");
    // A second armature of the same file does not read the file again.
    EXPECT_NE(m_anis.getAnimationArmature(11), nullptr);
    EXPECT_EQ(m_files->readCount("armature/Stars.json"), 1);
}

TEST_F(AniArmatureTest, AnUnknownIdOrArmatureGivesNullAndALogLine) {
    struct Case {
        int id;
        const char* expected;
    };
    const Case cases[] = {{99, "ani is NULL"},
                          {12, "Classes/Entity/Animation function:getAnimationArmature line:125"},
                          {13, "Classes/Entity/Animation function:getAnimationArmature line:125"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        LogCapture log;
        EXPECT_EQ(m_anis.getAnimationArmature(c.id), nullptr);
        ASSERT_FALSE(log.lines().empty());
        EXPECT_NE(log.lines().back().find(c.expected), std::string::npos) << log.lines().back();
    }
}

}  // namespace
