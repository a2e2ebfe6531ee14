/*
 * Writes small pictures into a temporary folder and checks how TexturePreloader turns lists of
 * names into cached textures. Decoding happens on a worker, while textures are made only when
 * loadNext is called, by a test or by a run tied to a node. Tests that call loadNext therefore
 * wait for the decoding first, which makes the outcome of each call predictable. What was loaded
 * stays in the texture cache as long as its preloader or owner node lives, and the tests show this
 * by purging unused textures after draining the autorelease pool.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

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
        // The process id keeps test processes running at the same time out of each other's folder.
        // Tests within one process share the name, so the destructor removes the folder each time.
        m_dir = fs::temp_directory_path() / ("marloven_preload_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        // Each picture has 4 by 4, that is 16, pixels, a number the pixel budget test relies on.
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            Image picture;
            picture.initWithColor(4, 4, kRed);
            EXPECT_TRUE(picture.saveToFile((m_dir / name).string()));
        }
        // With the folder on the search path, the tests can use bare names both as file names and
        // as cache keys.
        FileUtils::getInstance().addSearchPath(m_dir.string(), true);
    }
    ~TexturePreloaderTest() override {
        // The cache outlives the fixture and the next test uses the same names, so a texture left
        // behind would make cached() true before anything was loaded.
        TextureCache::getInstance().removeAllTextures();
        fs::remove_all(m_dir);
    }
    // Looks the key up without loading the picture, so asking doesn't change the answer.
    static bool cached(const char* name) {
        return TextureCache::getInstance().getTextureForKey(name) != nullptr;
    }

    // Steps frames until `done`, or about two seconds of wall time, for the worker to catch up.
    template <typename Done>
    bool stepUntil(Done done) {
        // Sleeping gives the worker real time, which stepping game frames alone would not. The
        // condition is evaluated once more after the loop, so one that turns true on the last step
        // still counts.
        for (int i = 0; i < 400 && !done(); ++i) {
            driver().step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    fs::path m_dir;
};

TEST_F(TexturePreloaderTest, PicturesLoadAFewAtATimeEachOnceAndAMissingOneIsSkipped) {
    RefPtr<TexturePreloader> preloader(
        TexturePreloader::create({"a.png", "missing.png", "a.png", "b.png", "c.png"}));
    // Five names go in and four remain, as the second a.png is dropped.
    EXPECT_EQ(preloader->getNames().size(), 4u);
    EXPECT_FALSE(cached("a.png")) << "decoded on the worker, made a texture only by loadNext";
    // Without this wait the results below would depend on how far the worker had got.
    preloader->waitUntilDecoded();
    // Without an argument one name is taken. False means that names are left over.
    EXPECT_FALSE(preloader->loadNext());
    EXPECT_TRUE(cached("a.png"));
    EXPECT_FALSE(cached("b.png"));
    EXPECT_FALSE(preloader->loadNext(2));  // the missing one and b
    EXPECT_TRUE(cached("b.png"));
    EXPECT_FALSE(cached("c.png"));
    // Asking for more than is left is fine: only c.png remains, and the call reports that the list
    // is finished.
    EXPECT_TRUE(preloader->loadNext(5));
    EXPECT_TRUE(preloader->isDone());
    // The missing file used up a turn but made no texture, so it isn't counted.
    EXPECT_EQ(preloader->getLoadedCount(), 3u);
    EXPECT_TRUE(preloader->loadNext());  // nothing more to do
}

TEST_F(TexturePreloaderTest, APictureThatALoadedSheetHoldsIsNotDecodedFromItsFile) {
    // The sheet declares a frame called b.png on the page c.png, so the name b.png now stands for
    // both a file and a frame. The stream is a temporary, closed at the end of the statement, so
    // the file is complete before it is read.
    std::ofstream(m_dir / "page.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>b.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key>"
           "<string>{0,0}</string><key>sourceSize</key><string>{4,4}</string></dict></dict>"
           "<key>metadata</key><dict><key>textureFileName</key><string>c.png</string></dict></dict></plist>";
    EXPECT_EQ(SpriteFrameCache::getInstance().getSheetPicture("page.plist"), (m_dir / "c.png").string())
        << "named without loading the sheet";
    EXPECT_TRUE(TextureCache::getInstance().getTextureForKey("c.png") == nullptr);
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("page.plist"));
    // The sheet is already loaded, so b.png is found among its frames and the page c.png is loaded
    // in its place. The file b.png itself stays untouched.
    RefPtr<TexturePreloader> preloader(TexturePreloader::create({"a.png", "b.png"}));
    preloader->waitUntilDecoded();
    EXPECT_TRUE(preloader->loadNext(2));
    EXPECT_EQ(preloader->getLoadedCount(), 2u);  // a and the sheet's page
    EXPECT_TRUE(cached("a.png"));
    EXPECT_TRUE(cached("c.png"));
    EXPECT_FALSE(cached("b.png"));
    // The frames sit in a shared cache. Left there, they would make b.png mean the sheet's frame
    // in later tests too.
    SpriteFrameCache::getInstance().removeSpriteFramesFromFile("page.plist");
}

TEST_F(TexturePreloaderTest, WhatItLoadedOutlivesAPurgeOfUnusedTexturesUntilItGoes) {
    RefPtr<TexturePreloader> preloader(TexturePreloader::create({"a.png", "b.png"}));
    preloader->waitUntilDecoded();
    preloader->loadNext(2);
    AutoreleasePool::current().drain();  // as at the end of a frame: the preloader alone holds them
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_TRUE(cached("a.png"));
    EXPECT_TRUE(cached("b.png"));
    // The pool may still hold the preloader after the RefPtr lets go, so it takes the drain to
    // destroy it. Only then do its textures count as unused.
    preloader = nullptr;
    AutoreleasePool::current().drain();
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_FALSE(cached("a.png"));
}

TEST_F(TexturePreloaderTest, WhatCannotBeDecodedGoesThroughTheCacheWhichLogsItOnce) {
    std::ofstream(m_dir / "broken.png") << "not a picture";
    RefPtr<TexturePreloader> preloader(TexturePreloader::create({"broken.png", "a.png"}));
    preloader->waitUntilDecoded();
    // The broken file takes one of the two turns without stopping the list, so a.png still loads
    // and the list is done.
    EXPECT_TRUE(preloader->loadNext(2));
    EXPECT_EQ(preloader->getLoadedCount(), 1u);
    EXPECT_FALSE(cached("broken.png"));
    EXPECT_TRUE(cached("a.png"));
}

TEST_F(TexturePreloaderTest, APixelBudgetEndsAFrameAfterThePictureThatReachesIt) {
    RefPtr<TexturePreloader> preloader(TexturePreloader::create({"a.png", "b.png", "c.png"}));
    preloader->waitUntilDecoded();
    EXPECT_FALSE(preloader->loadNext(3, 20));  // a's 16 pixels, then b reaches the budget
    EXPECT_TRUE(cached("b.png"));
    EXPECT_FALSE(cached("c.png"));
    // The budget starts afresh with each call: c.png brings 16 of the 20 pixels and is the last
    // name, so the list ends before the budget does.
    EXPECT_TRUE(preloader->loadNext(3, 20));
}

TEST_F(TexturePreloaderTest, AnOwnerRunsItsListsInTurnAfterItsDelayAndHoldsThePicturesWhileItStays) {
    RefPtr<Node> owner(Node::create());
    int askedFirst = 0, askedSecond = 0;
    bool firstReadyWhenSecondAsked = false;
    // A list is given as a function and called only when its turn comes, so it can depend on the
    // state at that moment. The second one records whether the first list's pictures were in the
    // cache by then.
    TexturePreloader::runOn(*owner,
                            {[&askedFirst] {
                                 ++askedFirst;
                                 return std::vector<std::string>{"a.png", "b.png"};
                             },
                             [&] {
                                 ++askedSecond;
                                 firstReadyWhenSecondAsked = cached("a.png") && cached("b.png");
                                 return std::vector<std::string>{"c.png"};
                             }},
                            0.1f);
    scene()->addChild(owner.get());
    drawFrame();
    // Half of the 0.1 s delay. The next run brings the total to about 0.15 s, past the delay, and
    // the first list has been asked for.
    driver().runFor(0.05f);
    EXPECT_EQ(askedFirst, 0) << "nothing before the delay";
    driver().runFor(0.1f);
    EXPECT_EQ(askedFirst, 1);
    // c.png comes from the last list, so its arrival means that both lists had their turn. How
    // many frames this takes depends on the worker.
    ASSERT_TRUE(stepUntil([] { return cached("c.png"); }));
    EXPECT_EQ(askedFirst, 1) << "each list is asked for once";
    EXPECT_EQ(askedSecond, 1);
    EXPECT_TRUE(firstReadyWhenSecondAsked);
    driver().step(2);
    // Drops references that the pool may still hold, so that a.png survives the purge only if
    // something tied to the owner holds it.
    AutoreleasePool::current().drain();
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_TRUE(cached("a.png")) << "held while the owner stays";
    // The scene and the RefPtr each hold the owner. Both must let go before it dies and releases
    // the pictures.
    owner->removeFromParent();
    owner = nullptr;
    AutoreleasePool::current().drain();
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_FALSE(cached("a.png"));
}

TEST_F(TexturePreloaderTest, ARunFinishedEarlyMakesItsFirstListsTexturesAtOnceAndLeavesTheRest) {
    RefPtr<Node> owner(Node::create());
    int askedSecond = 0;
    const std::shared_ptr<PreloadRun> run =
        TexturePreloader::runOn(*owner,
                                {[] { return std::vector<std::string>{"a.png"}; },
                                 [&askedSecond] {
                                     ++askedSecond;
                                     return std::vector<std::string>{"b.png"};
                                 }},
                                0.0f);
    // No frame is stepped in this test, so the textures come from finish alone. The argument
    // counts lists: with 1 the call returns once a.png is a texture, and the second list hasn't
    // even been asked for.
    run->finish(1);
    EXPECT_TRUE(cached("a.png"));
    EXPECT_EQ(askedSecond, 0);
    EXPECT_FALSE(run->isDone());
    // Without an argument the remaining lists are asked for and completed within the call.
    run->finish();
    EXPECT_TRUE(cached("b.png"));
    EXPECT_TRUE(run->isDone());
}

}  // namespace
}  // namespace mv::test
