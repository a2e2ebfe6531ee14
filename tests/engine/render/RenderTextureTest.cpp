/*
 * Draws nodes into an offscreen picture and checks the pixels read back, its look as a sprite in a
 * scene, and its saving to a file. Drawing goes between begin() or beginWithClear() and end();
 * newImage() then gives the content with the top row first. Saving is put off: saveToFile() takes
 * the request and the next frame writes the file and calls back. The fixture points the shared
 * writable path at a folder of its own for the length of a test, so that saved files land there.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/files/FileUtils.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlDevice.h"

namespace mv::test {
namespace {

namespace fs = std::filesystem;

// Counts a pixel of any non-zero alpha as whole, so half-covered edge pixels weigh the same as
// solid ones.
int opaqueCount(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x)
            count += image.getPixel(x, y).a != 0 ? 1 : 0;
    }
    return count;
}

class RenderTextureTest : public RenderTest {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's files.
        // The folder is only named here, not created.
        dataDir = fs::temp_directory_path() / ("marloven_rt_" + std::to_string(::getpid()));
        FileUtils::getInstance().setWritablePath(dataDir.string());
    }
    void TearDown() override {
        FileUtils::getInstance().setWritablePath("");
        // Most tests here write no file; remove_all() takes a path that does not exist as nothing
        // to remove.
        fs::remove_all(dataDir);
    }
    fs::path dataDir;
};

TEST_F(RenderTextureTest, AnErasingDiscLeavesATransparentHoleAndTheRestCounts) {
    RenderTexture* rt = RenderTexture::create(40, 40);
    ASSERT_NE(rt, nullptr);
    DrawNode* eraser = DrawNode::create();
    eraser->drawSolidCircle({0, 0}, 10, 0, 50, {0, 0, 0, 0});
    // With blending off the disc's transparent colour replaces what is there. Blended, a colour of
    // zero alpha would leave the red as it was.
    eraser->setBlendFunc(BlendFunc::DISABLE);
    eraser->setPosition(20, 20);

    rt->beginWithClear(1, 0, 0, 1);
    rt->render(eraser);
    rt->end();

    RefPtr<Image> image = rt->newImage();
    ASSERT_EQ(image->getWidth(), 40);
    ASSERT_EQ(image->getHeight(), 40);
    EXPECT_EQ(image->getPixel(20, 20).a, 0);
    EXPECT_TRUE(near(image->getPixel(2, 2), kRed));
    const double expected = 40.0 * 40.0 - kPi * 10.0 * 10.0;  // about 1286
    // The 3% leaves about 39 pixels either way for the disc being a polygon of 50 sides and for
    // how its edge is rasterised.
    EXPECT_NEAR(opaqueCount(*image), expected, expected * 0.03);

    // A second bite beside the first, drawn over what the picture holds (no clear).
    eraser->setPosition(5, 35);
    rt->begin();
    rt->render(eraser);
    rt->end();
    EXPECT_EQ(rt->newImage()->getPixel(5, 5).a, 0);  // row 5 from the top is y = 35
    EXPECT_EQ(rt->newImage()->getPixel(20, 20).a, 0);
    // The centres are about 21 apart and the radii add up to 20, so the second disc clears pixels
    // that the first one left.
    EXPECT_LT(opaqueCount(*rt->newImage()), opaqueCount(*image));
}

TEST_F(RenderTextureTest, ReadBackRowsComeTopFirstAndTheParentIsIgnored) {
    RenderTexture* rt = RenderTexture::create(16, 8);
    Node* parent = Node::create();
    parent->setPosition(100, 100);  // not part of the picture's world
    LayerColor* top = LayerColor::create({0, 255, 0, 255}, 16, 2);
    // Covers y 6 to 8 of a picture 8 high, which are rows 0 and 1 counted from the top.
    top->setPosition(0, 6);
    parent->addChild(top);
    // If the parent's offset counted, the layer would be drawn at (100, 106), outside the 16 × 8
    // picture.
    scene()->addChild(parent);

    rt->beginWithClear(0, 0, 0, 0);
    rt->render(top);
    rt->end();
    RefPtr<Image> image = rt->newImage();
    EXPECT_TRUE(near(image->getPixel(3, 0), kGreen));
    EXPECT_TRUE(near(image->getPixel(3, 1), kGreen));
    EXPECT_EQ(image->getPixel(3, 2).a, 0);
    EXPECT_EQ(image->getPixel(3, 7).a, 0);
}

TEST_F(RenderTextureTest, ReadBackGivesStraightAlpha) {
    RenderTexture* rt = RenderTexture::create(8, 8);
    LayerColor* veil = LayerColor::create({255, 128, 0, 128}, 8, 8);
    rt->beginWithClear(0, 0, 0, 0);
    rt->render(veil);
    rt->end();
    // Colour left multiplied by alpha would read 128 in red, not 255.
    EXPECT_TRUE(near(rt->newImage()->getPixel(4, 4), {255, 128, 0, 128}));
}

TEST_F(RenderTextureTest, ItsSpriteShowsThePictureWithChildrenOver) {
    RenderTexture* rt = RenderTexture::create(20, 20);
    rt->beginWithClear(1, 1, 1, 0.5f);
    rt->end();
    rt->setPosition(20, 20);  // centred there: covers 10..30
    LayerColor* mark = LayerColor::create({0, 0, 255, 255}, 4, 4);
    rt->getSprite()->addChild(mark);  // the picture's bottom-left corner
    scene()->addChild(rt);
    RefPtr<Image> frame = drawFrame();
    // SDL's software renderer has no premultiplied blend: half-covered pixels of a picture come out
    // darker there (fully covered and empty ones are the same).
    bool premultipliedBlend = RenderDevice::getInstance().native().sdlRenderer->supportsCustomBlend();
    // White at half alpha is held as 128 once multiplied. Over black it stays 128 with the
    // premultiplied blend; otherwise alpha is applied a second time and gives 64.
    EXPECT_TRUE(near(at(*frame, 20, 20),
                     premultipliedBlend ? Color4B{128, 128, 128, 255} : Color4B{64, 64, 64, 255}));
    EXPECT_TRUE(near(at(*frame, 12, 12), kBlue));
    EXPECT_TRUE(near(at(*frame, 35, 20), kBlack));
}

TEST_F(RenderTextureTest, AJpegIsWrittenAtTheNextFrameWithoutAlphaAndTheCallbackGetsTheFullPath) {
    // The picture never joins the scene, so this reference is what keeps it alive over the frames
    // below.
    RefPtr<RenderTexture> rt(RenderTexture::create(16, 16));
    LayerColor* half = LayerColor::create({255, 0, 0, 255}, 16, 8);  // bottom half red, top transparent
    rt->beginWithClear(0, 0, 0, 0);
    rt->render(half);
    rt->end();

    std::string reported = "(not called)";
    drawFrame();  // the scene runs
    rt->saveToFile("photos/shot.jpg", Image::Format::JPEG, false,
                   [&](RenderTexture* from, const std::string& path) {
                       EXPECT_EQ(from, rt.get());
                       reported = path;
                   });
    // Nothing is reported within saveToFile() itself; the callback comes with the step that
    // follows.
    EXPECT_EQ(reported, "(not called)");
    driver().step();
    const std::string expected = FileUtils::getInstance().getWritablePath() + "photos/shot.jpg";
    EXPECT_EQ(reported, expected);

    Image back;
    ASSERT_TRUE(back.initWithImageFile(expected));
    EXPECT_EQ(back.getWidth(), 16);
    for (int y : {2, 13}) {
        for (int x : {2, 13})
            EXPECT_EQ(back.getPixel(x, y).a, 255);
    }
    // JPEG is lossy, hence a tolerance of 12 in place of the usual one.
    EXPECT_TRUE(near(back.getPixel(8, 2), kBlack, 12));  // transparent laid over black
    EXPECT_TRUE(near(back.getPixel(8, 13), kRed, 12));
}

TEST_F(RenderTextureTest, APngKeepsAlphaAndAFailedSaveReportsAnEmptyPath) {
    RefPtr<RenderTexture> rt(RenderTexture::create(4, 4));
    rt->beginWithClear(0, 0, 1, 0.25f);
    rt->end();
    drawFrame();
    std::string png, failed = "(not called)";
    rt->saveToFile("a.png", true, [&](RenderTexture*, const std::string& path) { png = path; });
    fs::create_directories(dataDir);
    // A plain file stands where the second save needs a folder, so that save cannot succeed. It
    // has to be there before step(), which carries out both saves.
    std::ofstream(dataDir / "blocker") << "a file, not a folder";
    rt->saveToFile("blocker/b.png", true, [&](RenderTexture*, const std::string& path) { failed = path; });
    driver().step();
    Image back;
    ASSERT_TRUE(back.initWithImageFile(png));
    // An alpha of 0.25 is 63.75 of 255, stored as 64.
    EXPECT_TRUE(near(back.getPixel(1, 1), {0, 0, 255, 64}));
    EXPECT_EQ(failed, "");
}

}  // namespace
}  // namespace mv::test
