/*
 * Checks that a sound catalogue in JSON can be searched by id and by scene, that it yields the
 * right file paths, and that bad input gives an empty list instead of a failure. The first tests
 * share a small catalogue made of edge cases, and the last reads the game's own catalogue through
 * the singleton.
 */
#include "SoundManager/SoundList.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

namespace {

rapidjson::Document parse(const char* text) {
    rapidjson::Document document;
    document.Parse(text);
    return document;
}

// Holds id 50 twice, in different scenes, and one record whose MusicFile is the word null. The
// first 50 has different iOS and Android folders, so its path shows which one was used.
const char* const kCatalogue = R"([
    {"SoundID": 2, "SoundKey": "Sound_2", "SoundName": "Hall", "SceneID": 2, "IsLoop": 1, "IsMusic": 1,
     "IosFile": "sound/", "AndroidFile": "sound/", "MusicFile": "music_hall"},
    {"SoundID": 50, "SoundKey": "Sound_50", "SoundName": "Tap", "SceneID": 0, "IsLoop": 0, "IsMusic": 0,
     "IosFile": "sound/", "AndroidFile": "sound/fx/", "MusicFile": "tap"},
    {"SoundID": 50, "SoundKey": "Sound_50b", "SoundName": "Second tap", "SceneID": 2, "IsLoop": 0, "IsMusic": 0,
     "IosFile": "sound/", "AndroidFile": "sound/", "MusicFile": "other"},
    {"SoundID": 90, "SoundKey": "Sound_90", "SoundName": "Silent", "SceneID": 2, "IsLoop": 0, "IsMusic": 0,
     "IosFile": "", "AndroidFile": "sound/", "MusicFile": "null"}
])";

TEST(SoundListTest, LooksSoundsUpByIdFirstInFileOrder) {
    rapidjson::Document document = parse(kCatalogue);
    SoundList list(&document);
    ASSERT_EQ(list.getAllSounds().size(), 4u);
    const Sound* tap = list.getSoundByID(50);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->getKey(), "Sound_50");
    // The path is AndroidFile, then MusicFile, then .ogg.
    EXPECT_EQ(tap->soundFile(), "sound/fx/tap.ogg");
    EXPECT_FALSE(tap->getIsMusic());
    EXPECT_TRUE(list.getSoundByID(2)->getIsMusic());
    EXPECT_EQ(list.getSoundByID(3), nullptr);
    // The word null as MusicFile means no file, even though the folder is filled in.
    EXPECT_EQ(list.getSoundByID(90)->soundFile(), "");
}

TEST(SoundListTest, GroupsSoundsBySceneInFileOrder) {
    rapidjson::Document document = parse(kCatalogue);
    SoundList list(&document);
    std::vector<const Sound*> hall = list.getSoundListByScene(2);
    // The second record with id 50 belongs to scene 2 and is found here, although a search by id
    // stops at the first.
    ASSERT_EQ(hall.size(), 3u);
    EXPECT_EQ(hall[0]->getID(), 2);
    EXPECT_EQ(hall[1]->getKey(), "Sound_50b");
    EXPECT_EQ(hall[2]->getID(), 90);
    EXPECT_TRUE(list.getSoundListByScene(7).empty());
}

TEST(SoundListTest, AMissingOrMisshapenCatalogueIsSilent) {
    SoundList none(nullptr);
    EXPECT_TRUE(none.getAllSounds().empty());
    EXPECT_EQ(none.getSoundByID(50), nullptr);
    // The root has to be an array; a single record on its own counts as no catalogue.
    rapidjson::Document object = parse(R"({"SoundID": 50})");
    EXPECT_TRUE(SoundList(&object).getAllSounds().empty());
    // A record with missing keys reads zeros and empty texts instead of failing.
    rapidjson::Document sparse = parse(R"([{"SoundID": 5}])");
    SoundList partial(&sparse);
    ASSERT_NE(partial.getSoundByID(5), nullptr);
    // Both parts of the path are empty and only the ending remains. A missing MusicFile is thus
    // not treated like the word null.
    EXPECT_EQ(partial.getSoundByID(5)->soundFile(), ".ogg");
}

TEST(SoundListTest, TheGameCatalogueHoldsTheSharedSounds) {
    SoundList* list = SoundList::getInstance();
    ASSERT_NE(list, nullptr);
    // The lookup is tested before it is used, so a missing id is reported as a failure and does
    // not crash the run.
    for (int id : {1, 2, 3})
        EXPECT_TRUE(list->getSoundByID(id) && list->getSoundByID(id)->getIsMusic()) << id;
    for (int id : {50, 51, 52, 64, 65, 66, 72, 1006, 1007, 1008, 1009, 1010, 1011}) {
        const Sound* sound = list->getSoundByID(id);
        ASSERT_NE(sound, nullptr) << id;
        EXPECT_FALSE(sound->getIsMusic()) << id;
        EXPECT_FALSE(sound->soundFile().empty()) << id;
    }
}

}  // namespace
