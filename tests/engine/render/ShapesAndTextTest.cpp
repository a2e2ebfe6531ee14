/*
 * Draws shapes, nine-slice panels and text labels into a small headless frame and samples single
 * pixels to see that they landed where they should. Points are design points with the origin at
 * the bottom left. Text is judged by its size and by a count of bright pixels, since the exact
 * glyph shapes depend on the font. Fallback font and texture cache are shared by the whole
 * process, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/FontCache.h"

namespace mv::test {
namespace {

// A path of the system, not of the project; the test that draws with it is skipped where the file
// does not exist.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

using ShapesAndTextTest = RenderTest;

// Takes the box in design points and turns y over for the image, whose rows come top first; the
// far edges are left out. Brightness is judged by red alone, so yellow text counts but green or
// blue would not.
int brightCount(const Image& image, Rect box) {
    int count = 0;
    for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y) {
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            Color4B c = image.getPixel(x, image.getHeight() - 1 - y);
            count += c.r > 128 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(ShapesAndTextTest, DrawNodeFillsPolygonsDotsAndSegments) {
    DrawNode* shapes = DrawNode::create();
    shapes->drawSolidRect({2, 2}, {12, 12}, {1, 0, 0, 1});
    shapes->drawDot({30, 30}, 6, {0, 1, 0, 1});
    shapes->drawSegment({40, 5}, {60, 5}, 2, {0, 0, 1, 1});
    // The fill is fully transparent, so only the white border should leave a mark.
    shapes->drawPolygon({{40, 20}, {60, 20}, {60, 40}, {40, 40}}, {0, 0, 0, 0}, 2, {1, 1, 1, 1});
    scene()->addChild(shapes);
    RefPtr<Image> frame = drawFrame();
    EXPECT_TRUE(near(at(*frame, 7, 7), kRed));
    EXPECT_TRUE(near(at(*frame, 30, 30), kGreen));
    // The dot reaches from x 24 to 36, so this pixel is the first one past its edge.
    EXPECT_TRUE(near(at(*frame, 36, 30), kBlack));
    EXPECT_TRUE(near(at(*frame, 50, 5), kBlue));
    EXPECT_TRUE(near(at(*frame, 50, 20), kWhite));
    EXPECT_TRUE(near(at(*frame, 50, 30), kBlack));  // the border only
}

// A segment count no eye can tell from a few thousand must not build a shape too big to draw.
TEST_F(ShapesAndTextTest, ADiscOfAbsurdlyManySegmentsStillDraws) {
    DrawNode* disc = DrawNode::create();
    disc->drawSolidCircle({20, 20}, 10, 0, 100000000u, {1, 0, 0, 1});
    disc->drawCircle({50, 20}, 8, 0, 100000000u, false, {0, 1, 0, 1});
    scene()->addChild(disc);
    RefPtr<Image> frame = drawFrame();
    EXPECT_TRUE(near(at(*frame, 20, 20), kRed));
    EXPECT_TRUE(near(at(*frame, 50, 20), kBlack));  // the ring only
    // Left of the disc, which spans x 10 to 30.
    EXPECT_TRUE(near(at(*frame, 4, 20), kBlack));
}

TEST_F(ShapesAndTextTest, NineSliceKeepsItsCapsAndStretchesTheCentre) {
    // 12 × 12: a red frame 4 pixels wide around a blue centre.
    Image picture;
    picture.initWithColor(12, 12, kRed);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            picture.setPixel(x, y, kBlue);
    Texture* texture = Texture::create(picture);
    texture->setAliasTexParameters();  // exact texels: the test is about geometry
    // The insets leave a 4 × 4 centre. At the preferred 48 × 32 the caps stay 4 wide, the centre
    // grows to 40 × 24, and the panel covers x 4 to 52 and y 4 to 36.
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(texture, {0, 0, 12, 12}), {4, 4, 4, 4});
    ASSERT_NE(panel, nullptr);
    panel->setAnchorPoint({0, 0});
    panel->setPosition(4, 4);
    panel->setPreferredSize({48, 32});
    scene()->addChild(panel);
    RefPtr<Image> frame = drawFrame();
    EXPECT_TRUE(near(at(*frame, 6, 20), kRed));    // left cap, 4 wide
    EXPECT_TRUE(near(at(*frame, 10, 20), kBlue));  // stretched centre
    EXPECT_TRUE(near(at(*frame, 46, 20), kBlue));
    EXPECT_TRUE(near(at(*frame, 50, 20), kRed));  // right cap
    EXPECT_TRUE(near(at(*frame, 28, 34), kRed));  // top cap
    EXPECT_TRUE(near(at(*frame, 28, 6), kRed));   // bottom cap
}

TEST_F(ShapesAndTextTest, TtfLabelsDrawTextWithColourAndOutline) {
    if (!std::filesystem::exists(kFont))
        GTEST_SKIP() << "no test font";
    Label* plain = Label::createWithTTF("Hi", kFont, 20);
    ASSERT_NE(plain, nullptr);
    Size size = plain->getContentSize();
    EXPECT_GT(size.width, 10);
    EXPECT_GT(size.height, 15);
    Label* outlined = Label::createWithTTF("Hi", kFont, 20);
    outlined->enableOutline({0, 0, 0, 255}, 2);
    // An outline of 2 adds 2 on both sides, so 4 to each dimension.
    EXPECT_FLOAT_EQ(outlined->getContentSize().width, size.width + 4);
    EXPECT_FLOAT_EQ(outlined->getContentSize().height, size.height + 4);

    plain->setTextColor({255, 255, 0, 255});
    plain->setAnchorPoint({0, 0});
    plain->setPosition(4, 4);
    scene()->addChild(plain);
    RefPtr<Image> frame = drawFrame();
    // A low bound, enough to tell that glyphs were drawn without fixing their exact shape.
    EXPECT_GT(brightCount(*frame, {4, 4, size.width, size.height}), 20);
    // This box lies to the right of the text and shows that nothing spills over.
    EXPECT_EQ(brightCount(*frame, {40, 4, 20, 20}), 0);

    plain->setString("");
    EXPECT_EQ(plain->getContentSize(), (Size{0, 0}));
}

TEST_F(ShapesAndTextTest, AMissingFontFallsBackToTheFontMapsDefaultOrDrawsNothing) {
    FontCache& fonts = FontCache::getInstance();
    Label* mapped = Label::createWithTTF("Hi", "fonts/not-shipped.ttf", 20);
    ASSERT_NE(mapped, nullptr);
    EXPECT_GT(mapped->getContentSize().width, 10) << "the font map's default stands in";
    Label* alias = Label::createWithTTF("Hi", "Arial Rounded MT Bold", 20);
    EXPECT_EQ(alias->getContentSize(), mapped->getContentSize()) << "an alias of the same font";

    // The fallback belongs to a shared cache. It is put back right after the label is made, ahead
    // of the check, so that later tests find it as it was.
    const std::string shipped = fonts.getFallbackFont();
    fonts.setFallbackFont("");
    Label* none = Label::createWithTTF("Hi", "fonts/not-shipped.ttf", 20);
    fonts.setFallbackFont(shipped);
    // With no font to be had a label is still created, but it has no size.
    EXPECT_EQ(none->getContentSize(), (Size{0, 0}));
}

TEST_F(ShapesAndTextTest, AtlasLabelsPickCellsFromTheCharacterMap) {
    // Cells of 4 × 4 for '0', '1', '2' in a row: red, green, blue.
    Image map;
    map.initWithColor(12, 4, kRed);
    for (int y = 0; y < 4; ++y) {
        // The first four columns keep the red of the fill and serve as the cell of '0'.
        for (int x = 4; x < 12; ++x)
            map.setPixel(x, y, x < 8 ? kGreen : kBlue);
    }
    // Put in the cache under a key, which the label below then names as its texture; no file is
    // involved.
    TextureCache::getInstance().addImage(map, "test/digits");
    LabelAtlas* digits = LabelAtlas::create("21x0", "test/digits", 4, 4, '0');
    ASSERT_NE(digits, nullptr);
    // Four characters of 4 each: 'x' has no cell in the map but still takes up its width.
    EXPECT_EQ(digits->getContentSize(), (Size{16, 4}));
    digits->setScale(2);
    digits->setPosition(4, 4);
    scene()->addChild(digits);
    RefPtr<Image> frame = drawFrame();
    // Scaled by 2 from x 4, the characters are 8 wide: '2' covers 4 to 12, '1' 12 to 20, 'x' 20 to
    // 28 and '0' 28 to 36.
    EXPECT_TRUE(near(at(*frame, 8, 8), kBlue));
    EXPECT_TRUE(near(at(*frame, 16, 8), kGreen));
    EXPECT_TRUE(near(at(*frame, 24, 8), kBlack));  // 'x' is not in the map
    EXPECT_TRUE(near(at(*frame, 32, 8), kRed));
    // The cache lives on after this test, so the key is taken out again.
    TextureCache::getInstance().removeTextureForKey("test/digits");
}

}  // namespace
}  // namespace mv::test
