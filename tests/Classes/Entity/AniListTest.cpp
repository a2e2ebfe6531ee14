/*
 * Checks the animation catalogue: a JSON array is loaded into an AniList, then looked up by ID for
 * its record, its animation name, an armature, or a layout node with its timeline. The plain tests
 * need only a parsed document. The two fixtures also install a fake file system, put one small
 * asset into it and load a catalogue that refers to it. Engine caches outlive a single test, so
 * the fixtures empty them around each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/Json/support/FakeFileSystem.h"
#include "Classes/Json/support/LogCapture.h"
#include "Entity/Animation.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Node.h"
#include "engine/timeline/Timeline.h"

namespace {

// Parse copies the strings into the document, so the text need not outlive the call; the document
// is moved out, as rapidjson documents cannot be copied.
rapidjson::Document parse(const char* text) {
    rapidjson::Document document;
    document.Parse(text);
    return document;
}

// With two records of ID 7, lookups must give first.json and "play"; the later record is ignored
// rather than replacing the earlier one.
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
    // Starts after the catalogue is loaded, so only the two lookups are watched. They stay silent
    // on an unknown id, unlike getAnimationArmature, which logs one.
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
    // Fills the catalogue again first; otherwise the null call would find it already emptied by
    // the object and prove nothing.
    anis.initAniList(&document);
    anis.initAniList(nullptr);
    EXPECT_EQ(anis.getAniByID(2), nullptr);
}

// Runs armature lookups against one file that defines only Star1. ID 11 resolves fully, 12 names
// an armature that file lacks, and 13 names a file that was not put.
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
        // The manager is a singleton that keeps loaded armature files. Without this, a later test
        // would be served from memory and the expected count of one read would not hold.
        mv::ArmatureDataManager::getInstance().removeAll();
        FakeFileSystem::uninstall();
    }

    // Declared first and so destroyed last, after TearDown and after the catalogue is gone.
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
    // ID 99 fails at the catalogue lookup, while 12 and 13 get past it and fail when the armature
    // is made, so those two share a message. The texts are matched literally and must change
    // together with the logging code.
    const Case cases[] = {{99, "ani is NULL"},
                          {12, "Classes/Entity/Animation function:getAnimationArmature line:125"},
                          {13, "Classes/Entity/Animation function:getAnimationArmature line:125"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        LogCapture log;
        EXPECT_EQ(m_anis.getAnimationArmature(c.id), nullptr);
        // Guards the back() call below, which is undefined on an empty list.
        ASSERT_FALSE(log.lines().empty());
        // Only the last line is compared, so lines logged earlier by the loading do not matter.
        EXPECT_NE(log.lines().back().find(c.expected), std::string::npos) << log.lines().back();
    }
}

class AniLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_files = &FakeFileSystem::install();
        // Drops layouts cached by earlier tests, so that the file put below is the one read.
        mv::LayoutReader::purgeCache();
        m_files->put("ui/ani/Finger.json", R"({"root": {"kind": "node", "name": "Finger"},
            "timeline": {"animations": {"animation": [0, 10]},
                         "tracks": [{"target": "Finger", "property": "rotation",
                                     "keys": [{"frame": 0, "value": 0}, {"frame": 10, "value": 20}]}]}})");
        // The records name a .csb file although only the .json one exists here, so the tests also
        // depend on the reader finding the latter. Both IDs share the layout and differ only in
        // the animation name.
        m_document = parse(R"([
            {"ID": 1, "FilePath": "ui/ani/Finger.csb", "FileName": "", "AniName": "animation"},
            {"ID": 2, "FilePath": "ui/ani/Finger.csb", "FileName": "", "AniName": ""}])");
        m_anis.initAniList(&m_document);
    }
    void TearDown() override {
        mv::LayoutReader::purgeCache();
        FakeFileSystem::uninstall();
    }

    mv::AutoreleasePool m_pool;
    FakeFileSystem* m_files = nullptr;
    rapidjson::Document m_document;
    AniList m_anis;
};

TEST_F(AniLayoutTest, TheNodeAndTimelineOfAnIdAreUsedAsAPair) {
    mv::Node* node = m_anis.getAnimationByID(1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getName(), "Finger");
    // The second argument starts the named animation and the third makes it loop.
    mv::Timeline* playing = m_anis.getActionTimeByID(1, true, true);
    ASSERT_NE(playing, nullptr);
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_TRUE(playing->isLooping());

    mv::Timeline* still = m_anis.getActionTimeByID(1, false, true);
    ASSERT_NE(still, nullptr);
    EXPECT_FALSE(still->isPlaying());  // the loop flag matters only when playing
    EXPECT_EQ(still->getCurrentFrame(), 0);
}

// Play and loop are both requested, but without a name there is no animation to start, so the
// timeline stays at frame 0.
TEST_F(AniLayoutTest, AnEmptyAnimationNameLeavesTheTimelinePausedAtItsStart) {
    mv::Timeline* timeline = m_anis.getActionTimeByID(2, true, true);
    ASSERT_NE(timeline, nullptr);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
}

// Both lookups must give null for the same unknown id, so a caller never gets one half of the
// pair.
TEST_F(AniLayoutTest, AnUnknownIdGivesNoNodeAndNoTimeline) {
    EXPECT_EQ(m_anis.getAnimationByID(99), nullptr);
    EXPECT_EQ(m_anis.getActionTimeByID(99, true, true), nullptr);
}

}  // namespace
