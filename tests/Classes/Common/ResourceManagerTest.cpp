/*
 * Tests looking up catalogue records and loading and removing the sprite sheets they name. The
 * fixture writes small sheets and a catalogue into a temporary folder, and the tests give that
 * document to a ResourceManager of their own. Results are read from the engine's shared sprite
 * frame and texture caches, so TearDown() has to empty them between tests. Removing a group takes
 * its frames away at once, while its textures go later through the Director's scheduler.
 */
#include "Common/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <rapidjson/document.h>

#include "Classes/Common/support/TemporarySaveFolder.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scheduler/Scheduler.h"

namespace {

// Writes a 4 × 2 picture and a sheet listing two 2 × 2 frames named "<stem>_a.png", "<stem>_b.png".
void writeSheet(const std::string& folder, const std::string& stem) {
    mv::Image image;
    image.initWithColor(4, 2, mv::Color4B{200, 100, 50, 255});
    ASSERT_TRUE(image.saveToFile(folder + stem + ".png"));
    // Builds the plist entry of one frame; x is its left edge, so 0 and 2 split the four-pixel
    // width into two halves.
    auto frame = [&](const std::string& name, int x) {
        return "<key>" + stem + "_" + name + ".png</key><dict><key>frame</key><string>{{" +
               std::to_string(x) +
               ",0},{2,2}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceColorRect</key><string>{{0,0},{2,2}}</string><key>sourceSize</key><string>{2,2}"
               "</string></dict>";
    };
    // The sheet names its picture without a folder, so the picture has to lie beside the plist.
    const std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\"><dict><key>frames</key><dict>" +
        frame("a", 0) + frame("b", 2) +
        "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</"
        "key><string>" +
        stem + ".png</string><key>size</key><string>{4,2}</string></dict></dict></plist>\n";
    ASSERT_TRUE(mv::FileUtils::getInstance().writeStringToFile(plist, folder + stem + ".plist"));
}

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing slash matters, because paths are made by plain joining of folder, stem and
        // extension.
        m_sheets = m_folder.path() + "sheets/";
        std::filesystem::create_directories(m_sheets);
        for (const char* stem : {"hall_items", "hall_scenery", "home", "loading"})
            writeSheet(m_sheets, stem);
        // Dir holds the folder (with its slash), File the sheet's stem, as the catalogue spells them.
        const std::string catalogue = R"([
            {"ID": 1, "Name": "Hall items", "Dir": ")" +
                                      m_sheets + R"(", "File": "hall_items", "Scene": 1},
            {"ID": 2, "Name": "No sheet", "Dir": ")" +
                                      m_sheets + R"(", "File": "null", "Scene": 1},
            {"ID": 3, "Name": "Loading", "Dir": ")" +
                                      m_sheets + R"(", "File": "loading", "Scene": 2},
            {"ID": 4, "Name": "Home", "Dir": ")" +
                                      m_sheets + R"(", "File": "home", "Scene": 3},
            {"ID": 5, "Name": "Hall scenery", "Dir": ")" +
                                      m_sheets + R"(", "File": "hall_scenery", "Scene": 4},
            {"ID": 4, "Name": "Second record with id 4", "Dir": "", "File": "other", "Scene": 9}
        ])";
        // Parse() copies the strings into m_document, so the local catalogue text may go when
        // SetUp() returns. The document itself must outlive the managers that are given its
        // address.
        m_document.Parse(catalogue.c_str());
        ASSERT_FALSE(m_document.HasParseError());
    }
    // Frames go first because they hold their textures; in the other order removeUnusedTextures()
    // would find those textures still in use. The caches and the Director belong to the whole
    // process, so leftovers would reach the next test.
    void TearDown() override {
        mv::SpriteFrameCache::getInstance().removeSpriteFrames();
        mv::TextureCache::getInstance().removeUnusedTextures();
        mv::Director::getInstance().reset();
    }

    static bool hasFrame(const std::string& name) {
        return mv::SpriteFrameCache::getInstance().findSpriteFrame(name) != nullptr;
    }
    // Textures are cached under the full path of the picture, while frames are found by their bare
    // name.
    bool hasTexture(const std::string& stem) const {
        return mv::TextureCache::getInstance().getTextureForKey(m_sheets + stem + ".png") != nullptr;
    }

    TemporarySaveFolder m_folder;
    std::string m_sheets;
    rapidjson::Document m_document;
};

TEST_F(ResourceManagerTest, LooksRecordsUpByIdAndByScene) {
    ResourceManager manager(&m_document);
    // Both records with ID 4 are kept, which makes six. The lookup below returns the earlier one,
    // "Home".
    ASSERT_EQ(manager.getAllResource().size(), 6u);
    const Resource* first = manager.getResourceByResourceID(4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "Home");
    EXPECT_EQ(manager.getResourceByResourceID(99), nullptr);

    // Records come back in catalogue order. The one whose File is "null" is still listed, but it
    // has no sheet and its file name reads as empty.
    std::vector<const Resource*> hall = manager.getResourceListByScene(Resource_Hall);
    ASSERT_EQ(hall.size(), 2u);
    EXPECT_EQ(hall[0]->getID(), 1);
    EXPECT_EQ(hall[1]->getID(), 2);
    EXPECT_FALSE(hall[1]->hasSheet());
    EXPECT_EQ(hall[1]->getFile(), "");
    // A group with no records gives an empty list, so callers can loop over it without a check.
    EXPECT_TRUE(manager.getResourceListByScene(Resource_ToyCorner).empty());
}

TEST_F(ResourceManagerTest, RemovingAGroupRemovesExactlyTheFramesLoadingItAdded) {
    ResourceManager manager(&m_document);
    manager.loadResourceByScene(Resource_HallScenery);
    manager.loadResourceByScene(Resource_Hall);
    manager.loadResourceByScene(Resource_Home);
    manager.loadResourceByScene(Resource_Home);  // a second load costs nothing
    EXPECT_TRUE(hasFrame("home_a.png"));
    EXPECT_TRUE(hasFrame("hall_items_b.png"));
    EXPECT_TRUE(hasFrame("hall_scenery_a.png"));

    // One removal is enough after two loads, so loads are not counted. False asks for no texture
    // clearing, which is why nothing may be scheduled afterwards.
    manager.removeResourceByScene(Resource_Home, false);
    EXPECT_FALSE(hasFrame("home_a.png"));
    EXPECT_FALSE(hasFrame("home_b.png"));
    EXPECT_TRUE(hasFrame("hall_items_a.png"));
    EXPECT_TRUE(hasFrame("hall_scenery_b.png"));
    EXPECT_FALSE(
        mv::Director::getInstance().getScheduler().isScheduled(ResourceManager::kClearScheduleKey, &manager));

    // A group can be loaded again after its removal.
    manager.loadResourceByScene(Resource_Home);
    EXPECT_TRUE(hasFrame("home_a.png"));
}

TEST_F(ResourceManagerTest, LoadingOneRecordUsesTheSameSheetName) {
    ResourceManager manager(&m_document);
    manager.loadResourceByResourceID(3);
    EXPECT_TRUE(hasFrame("loading_a.png"));
    // The sheet was loaded by record and is removed by scene. Both ways must arrive at the same
    // sheet name, or its frames would stay in the cache.
    manager.removeResourceByScene(Resource_Loading, false);
    EXPECT_FALSE(hasFrame("loading_a.png"));
    manager.loadResourceByResourceID(2);   // no sheet
    manager.loadResourceByResourceID(77);  // no record
}

TEST_F(ResourceManagerTest, UnusedTexturesGoAtTheFirstFrameAtLeastTwentyMillisecondsLater) {
    ResourceManager manager(&m_document);
    manager.loadResourceByScene(Resource_Home);
    manager.loadResourceByScene(Resource_Hall);
    ASSERT_TRUE(hasTexture("home"));

    mv::Scheduler& scheduler = mv::Director::getInstance().getScheduler();
    // True also schedules the clearing of unused textures. Home's frames leave the cache here, so
    // nothing in this test holds its texture any longer.
    manager.removeResourceByScene(Resource_Home, true);
    manager.delayClearMemory();  // a second screen going in the same frame
    // The task is registered with the manager's address as its target, so the query needs both the
    // key and that pointer.
    EXPECT_TRUE(scheduler.isScheduled(ResourceManager::kClearScheduleKey, &manager));
    EXPECT_TRUE(hasTexture("home"));  // never inside the call

    // The wait adds up over frames: after 10 ms the texture is still there, and the next step
    // brings the total to 25 ms, past the 20 ms needed.
    mv::Director::getInstance().step(0.01f);
    EXPECT_TRUE(hasTexture("home"));
    mv::Director::getInstance().step(0.015f);
    EXPECT_FALSE(hasTexture("home"));
    EXPECT_TRUE(hasTexture("hall_items"));  // its frames still use it
    // The clearing runs once and then leaves the scheduler, even though it was requested twice.
    EXPECT_FALSE(scheduler.isScheduled(ResourceManager::kClearScheduleKey, &manager));
}

TEST_F(ResourceManagerTest, AMissingOrMisshapenCatalogueIsEmpty) {
    ResourceManager none(nullptr);
    EXPECT_TRUE(none.getAllResource().empty());
    // Loading and removing must also work on an empty catalogue, where they find no records and do
    // nothing.
    none.loadResourceByScene(Resource_Hall);
    none.removeResourceByScene(Resource_Hall, false);

    rapidjson::Document object;
    // The root must be an array; a lone record object is not taken as a list of one.
    object.Parse(R"({"ID": 1})");
    ResourceManager notAnArray(&object);
    EXPECT_TRUE(notAnArray.getAllResource().empty());
}

// Uses the shared instance and the catalogue it finds for itself, so it needs no fixture. It fails
// when one of the five groups has no record there, and prints that scene's number.
TEST(ResourceManagerCatalogueTest, TheGameCatalogueHasTheFiveGroups) {
    ResourceManager* manager = ResourceManager::getInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(ResourceManager::getInstance(), manager);
    for (Resource_EnumID scene :
         {Resource_Hall, Resource_Loading, Resource_Home, Resource_HallScenery, Resource_ToyCorner})
        EXPECT_FALSE(manager->getResourceListByScene(scene).empty()) << scene;
}

}  // namespace
