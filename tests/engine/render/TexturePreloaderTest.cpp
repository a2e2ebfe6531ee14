#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePreloader.h"

namespace mv::test {
namespace {

namespace fs = std::filesystem;

class TexturePreloaderTest : public RenderTest {
protected:
    TexturePreloaderTest() {
        m_dir = fs::temp_directory_path() / ("marloven_preload_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            Image picture;
            picture.initWithColor(4, 4, kRed);
            EXPECT_TRUE(picture.saveToFile((m_dir / name).string()));
        }
        FileUtils::getInstance().addSearchPath(m_dir.string(), true);
    }
    ~TexturePreloaderTest() override {
        TextureCache::getInstance().removeAllTextures();
        fs::remove_all(m_dir);
    }
    static bool cached(const char* name) {
        return TextureCache::getInstance().getTextureForKey(name) != nullptr;
    }

    fs::path m_dir;
};

TEST_F(TexturePreloaderTest, PicturesLoadAFewAtATimeEachOnceAndAMissingOneIsSkipped) {
    RefPtr<TexturePreloader> preloader(
        TexturePreloader::create({"a.png", "missing.png", "a.png", "b.png", "c.png"}));
    EXPECT_EQ(preloader->getNames().size(), 4u);
    EXPECT_FALSE(preloader->loadNext());
    EXPECT_TRUE(cached("a.png"));
    EXPECT_FALSE(cached("b.png"));
    EXPECT_FALSE(preloader->loadNext(2));  // the missing one and b
    EXPECT_TRUE(cached("b.png"));
    EXPECT_FALSE(cached("c.png"));
    EXPECT_TRUE(preloader->loadNext(5));
    EXPECT_TRUE(preloader->isDone());
    EXPECT_EQ(preloader->getLoadedCount(), 3u);
    EXPECT_TRUE(preloader->loadNext());  // nothing more to do
}

TEST_F(TexturePreloaderTest, APictureThatALoadedSheetHoldsIsNotDecodedFromItsFile) {
    std::ofstream(m_dir / "page.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>b.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key>"
           "<string>{0,0}</string><key>sourceSize</key><string>{4,4}</string></dict></dict>"
           "<key>metadata</key><dict><key>textureFileName</key><string>c.png</string></dict></dict></plist>";
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("page.plist"));
    RefPtr<TexturePreloader> preloader(TexturePreloader::create({"a.png", "b.png"}));
    EXPECT_TRUE(preloader->loadNext(2));
    EXPECT_EQ(preloader->getLoadedCount(), 2u);  // a and the sheet's page
    EXPECT_TRUE(cached("a.png"));
    EXPECT_TRUE(cached("c.png"));
    EXPECT_FALSE(cached("b.png"));
    SpriteFrameCache::getInstance().removeSpriteFramesFromFile("page.plist");
}

TEST_F(TexturePreloaderTest, WhatItLoadedOutlivesAPurgeOfUnusedTexturesUntilItGoes) {
    RefPtr<TexturePreloader> preloader(TexturePreloader::create({"a.png", "b.png"}));
    preloader->loadNext(2);
    AutoreleasePool::current().drain();  // as at the end of a frame: the preloader alone holds them
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_TRUE(cached("a.png"));
    EXPECT_TRUE(cached("b.png"));
    preloader = nullptr;
    AutoreleasePool::current().drain();
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_FALSE(cached("a.png"));
}

TEST_F(TexturePreloaderTest, AnOwnerLoadsOnePictureAFrameAfterItsDelayAndHoldsThemWhileItStays) {
    RefPtr<Node> owner(Node::create());
    int asked = 0;
    TexturePreloader::runOn(
        *owner,
        [&asked] {
            ++asked;
            return std::vector<std::string>{"a.png", "b.png"};
        },
        0.1f);
    scene()->addChild(owner.get());
    drawFrame();
    driver().runFor(0.05f);
    EXPECT_EQ(asked, 0) << "nothing before the delay";
    driver().runFor(0.1f);
    EXPECT_EQ(asked, 1);
    driver().step(3);
    EXPECT_EQ(asked, 1) << "the list is asked for once";
    EXPECT_TRUE(cached("a.png"));
    EXPECT_TRUE(cached("b.png"));
    driver().step(2);
    AutoreleasePool::current().drain();
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_TRUE(cached("a.png")) << "held while the owner stays";
    owner->removeFromParent();
    owner = nullptr;
    AutoreleasePool::current().drain();
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_FALSE(cached("a.png"));
}

}  // namespace
}  // namespace mv::test
