/*
 * Tests the shared caches for textures, sprite frames and animations against real files in a
 * temporary directory. The fixture writes one small picture and two sheet files that cut it up,
 * and the tests load them by full path. A sheet brings in its picture as a texture and its entries
 * as named frames, which sprites and animations then use. Because the caches outlive each test,
 * the fixture empties them when it goes.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/actions/ActionManager.h"
#include "engine/render/Animate.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace mv::test {
namespace {

namespace fs = std::filesystem;

// Builds one frame entry of a sheet. The rectangles, points and sizes are passed as ready-made
// brace text such as {{8,0},{8,8}}; rotation and the source colour rectangle are fixed, as no test
// varies them.
std::string frameEntry(const std::string& name, const std::string& rect, const std::string& offset,
                       const std::string& sourceSize) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>" + offset +
           "</string><key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{1,1}}</string>"
           "<key>sourceSize</key><string>" +
           sourceSize + "</string></dict>";
}

// Wraps frame entries into a complete property list. The picture is named without a directory, yet
// its texture is later found under its full path beside the sheet.
std::string sheet(const std::string& frames, const std::string& picture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</"
           "key><string>" +
           picture + "</string><key>size</key><string>{16,8}</string></dict></dict></plist>";
}

class CachesTest : public RenderTest {
protected:
    CachesTest() {
        // The process id keeps test processes running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("marloven_caches_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // 16 × 8: left half red, right half green.
        Image picture;
        picture.initWithColor(16, 8, kRed);
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 16; ++x)
                picture.setPixel(x, y, kGreen);
        // A fatal assertion can't be used in a constructor, as it needs to return from the
        // function.
        EXPECT_TRUE(picture.saveToFile((dir / "sheet.png").string()));
        write("a.plist", sheet(frameEntry("red.png", "{{0,0},{8,8}}", "{0,0}", "{8,8}") +
                                   frameEntry("green.png", "{{8,0},{8,8}}", "{2,1}", "{12,10}"),
                               "sheet.png"));
        // Shares the name red.png with the first sheet but cuts it from the green half, so the
        // rectangle tells which sheet a frame came from.
        write("b.plist", sheet(frameEntry("red.png", "{{8,0},{8,8}}", "{0,0}", "{8,8}") +
                                   frameEntry("other.png", "{{8,0},{8,8}}", "{0,0}", "{8,8}"),
                               "sheet.png"));
    }
    ~CachesTest() override {
        // Tests in one process use the same directory name, so entries left in the caches would
        // answer for the next test's new files.
        SpriteFrameCache::getInstance().removeSpriteFrames();
        AnimationCache::getInstance().removeAll();
        TextureCache::getInstance().removeAllTextures();
        fs::remove_all(dir);
    }
    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(dir / name) << text;
        return path(name);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST_F(CachesTest, TexturesLoadOnceAndUnusedOnesAreRemoved) {
    TextureCache& cache = TextureCache::getInstance();
    Texture* first = cache.addImage(path("sheet.png"));
    ASSERT_NE(first, nullptr);
    Image blue;
    blue.initWithColor(2, 2, kBlue);
    ASSERT_TRUE(blue.saveToFile(path("sheet.png")));  // the file changes; the cache does not look again
    EXPECT_EQ(cache.addImage(path("sheet.png")), first);

    Image other;
    other.initWithColor(2, 2, kBlue);
    ASSERT_TRUE(other.saveToFile(path("held.png")));
    // The sprite keeps its texture in use, so this one must survive the clean-up below while the
    // sheet's picture does not.
    RefPtr<Sprite> holder(Sprite::create(path("held.png")));
    driver().step();  // the pool lets go of the new textures
    // Counted only after the step, and compared as a difference, so the check does not depend on
    // what else the cache holds.
    size_t before = cache.getTextureCount();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureCount(), before - 1);
    EXPECT_EQ(cache.getTextureForKey(path("sheet.png")), nullptr);
    EXPECT_NE(cache.getTextureForKey(path("held.png")), nullptr);
    EXPECT_EQ(cache.addImage(path("missing.png")), nullptr);
}

TEST_F(CachesTest, SheetsAddTheirFramesOnceAndRemoveExactlyThem) {
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile(path("a.plist")));
    EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded(path("a.plist")));
    SpriteFrame* green = frames.getSpriteFrameByName("green.png");
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->getRect(), (Rect{8, 0, 8, 8}));
    EXPECT_EQ(green->getOffset(), (Vec2{2, 1}));
    EXPECT_EQ(green->getOriginalSize(), (Size{12, 10}));

    // Spoils the file on purpose: the next load can succeed only if the sheet is remembered and
    // not parsed again.
    write("a.plist", "not a property list any more");
    EXPECT_TRUE(frames.addSpriteFramesWithFile(path("a.plist")));  // held: not read again
    ASSERT_TRUE(frames.addSpriteFramesWithFile(path("b.plist")));
    EXPECT_EQ(frames.getSpriteFrameByName("red.png")->getRect(),
              (Rect{0, 0, 8, 8}));  // the first sheet keeps it

    frames.removeSpriteFramesFromFile(path("b.plist"));
    EXPECT_EQ(frames.findSpriteFrame("other.png"), nullptr);
    // Both sheets list this name, so removing by name alone would have taken away the first
    // sheet's frame.
    EXPECT_NE(frames.findSpriteFrame("red.png"), nullptr);  // a's frame: b never added it
    frames.removeSpriteFramesFromFile(path("a.plist"));
    EXPECT_EQ(frames.findSpriteFrame("red.png"), nullptr);
    EXPECT_EQ(frames.findSpriteFrame("green.png"), nullptr);
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded(path("a.plist")));
    EXPECT_FALSE(frames.addSpriteFramesWithFile(path("missing.plist")));
}

TEST_F(CachesTest, ATrimmedFrameSitsByItsOffsetInsideItsSourceSize) {
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(path("a.plist")));
    Sprite* sprite = Sprite::createWithSpriteFrameName("green.png");
    ASSERT_NE(sprite, nullptr);
    // The size is that of the untrimmed source, 12 × 10, not of the 8 × 8 piece in the sheet.
    EXPECT_EQ(sprite->getContentSize(), (Size{12, 10}));
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(2);
    scene()->addChild(sprite);
    // The 8 × 8 picture centred in 12 × 10, moved by (2, 1): x 4..12, y 2..10, doubled.
    RefPtr<Image> frame = drawFrame();
    // Doubled, the picture covers x 8 to 24 and y 4 to 20. So (6, 6) lies just left of it, (10, 6)
    // and (22, 18) lie inside near opposite corners, and (22, 21) lies just past its edge.
    EXPECT_TRUE(near(at(*frame, 6, 6), kBlack));
    EXPECT_TRUE(near(at(*frame, 10, 6), kGreen));
    EXPECT_TRUE(near(at(*frame, 22, 18), kGreen));
    EXPECT_TRUE(near(at(*frame, 22, 21), kBlack));
}

TEST_F(CachesTest, APictureFileThatALoadedSheetHoldsComesFromTheSheetUntilTheSheetGoes) {
    Image lone;
    // Blue appears nowhere in the sheet, so the drawn colour shows which of the two sources was
    // used.
    lone.initWithColor(8, 8, kBlue);
    ASSERT_TRUE(lone.saveToFile(path("lone.png")));
    // A screen sheet names its frames by the pictures' own file names.
    write("c.plist", sheet(frameEntry(path("lone.png"), "{{8,0},{8,8}}", "{0,0}", "{8,8}"), "sheet.png"));
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    // Loaded before the sheet, which shows that the sheet wins even over a texture already in the
    // cache. The pointer is needed again at the end.
    Texture* own = TextureCache::getInstance().addImage(path("lone.png"));
    ASSERT_NE(own, nullptr);

    ASSERT_TRUE(frames.addSpriteFramesWithFile(path("c.plist")));
    Texture* page = TextureCache::getInstance().getTextureForKey(path("sheet.png"));
    ASSERT_NE(page, nullptr);
    // Four ways to name a picture by its file: whole, in part, set later, and as a nine-part
    // sprite. Each has to be redirected to the sheet.
    Sprite* whole = Sprite::create(path("lone.png"));
    Sprite* part = Sprite::create(path("lone.png"), Rect{2, 1, 3, 4});
    Sprite* later = Sprite::create();
    later->setTexture(path("lone.png"));
    Scale9Sprite* nine = Scale9Sprite::create(path("lone.png"), {});
    ASSERT_TRUE(whole && part && later && nine);
    for (Sprite* sprite : {whole, later}) {
        EXPECT_EQ(sprite->getTexture(), page);
        EXPECT_EQ(sprite->getTextureRect(), (Rect{8, 0, 8, 8}));
        EXPECT_EQ(sprite->getContentSize(), (Size{8, 8}));
    }
    EXPECT_EQ(part->getTexture(), page);
    // The part is given relative to the lone picture and must be shifted by the frame's place in
    // the sheet: x is 8 + 2 = 10, y is 0 + 1 = 1, and the size stays 3 × 4.
    EXPECT_EQ(part->getTextureRect(), (Rect{10, 1, 3, 4}));
    EXPECT_EQ(nine->getSpriteFrame()->getTexture(), page);
    // Drawn from the sheet it shows the sheet's green half, not the file's blue.
    whole->setAnchorPoint({0, 0});
    scene()->addChild(whole);
    RefPtr<Image> frame = drawFrame();
    EXPECT_TRUE(near(at(*frame, 4, 4), kGreen));
    whole->removeFromParent();

    frames.removeSpriteFramesFromFile(path("c.plist"));
    Sprite* after = Sprite::create(path("lone.png"));
    ASSERT_NE(after, nullptr);
    // With the sheet gone, the name leads back to the picture's own texture, whole and from its
    // own corner.
    EXPECT_EQ(after->getTexture(), own);
    EXPECT_EQ(after->getTextureRect(), (Rect{0, 0, 8, 8}));
    EXPECT_EQ(Sprite::create(path("missing.png")), nullptr);
}

TEST_F(CachesTest, AnimationsByNameAndAnimateShowFramesInTime) {
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(path("a.plist")));
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    // Two frames of 0.1 s each, played twice.
    Animation* walk = Animation::createWithSpriteFrames(
        {frames.getSpriteFrameByName("red.png"), frames.getSpriteFrameByName("green.png")}, 0.1f, 2);
    AnimationCache& animations = AnimationCache::getInstance();
    animations.addAnimation(walk, "walk");
    ASSERT_EQ(animations.getAnimation("walk"), walk);
    EXPECT_EQ(animations.getAnimation("run"), nullptr);

    Sprite* sprite = Sprite::createWithSpriteFrameName("red.png");
    scene()->addChild(sprite);
    drawFrame();
    Animate* animate = Animate::create(animations.getAnimation("walk"));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);  // 2 frames × 0.1 s × 2 loops
    sprite->runAction(animate);
    const SpriteFrame* red = frames.getSpriteFrameByName("red.png");
    const SpriteFrame* green = frames.getSpriteFrameByName("green.png");
    struct Step {
        int frames;
        const SpriteFrame* shown;
    };
    // Frame 1 at 0, frame 2 from 0.1 s, again from 0.2 s and 0.3 s; it ends on the last frame.
    const Step steps[] = {{3, red}, {4, green}, {6, red}, {6, green}, {10, green}};
    for (const Step& s : steps) {
        driver().step(s.frames);
        EXPECT_TRUE(sprite->isFrameDisplayed(s.shown));
    }
    // The action has to leave the sprite by itself once its time is over.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);

    walk->setRestoreOriginalFrame(true);
    // The first run left the sprite on green. Starting from red makes the restored frame differ
    // from the animation's last one, so the final check can tell them apart.
    sprite->setSpriteFrame("red.png");
    sprite->runAction(Animate::create(walk));
    // Looks in mid-run first, to show that the frame really changed before it is put back.
    driver().step(8);
    EXPECT_TRUE(sprite->isFrameDisplayed(green));
    driver().step(30);
    EXPECT_TRUE(sprite->isFrameDisplayed(red));  // its own frame again

    animations.removeAnimation("walk");
    EXPECT_EQ(animations.getAnimation("walk"), nullptr);
}

}  // namespace
}  // namespace mv::test
