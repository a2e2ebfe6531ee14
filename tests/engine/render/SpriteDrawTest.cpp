/*
 * Draws sprites and colour layers in a headless scene and compares pixels of the finished frame
 * with worked-out colours. A texture of four coloured quadrants shows where each corner went under
 * scaling, turning and flipping. Plain textures and layers serve for opacity, tint, blending and
 * clearing. A scene is built first and drawFrame() called last, so the checks look at one still
 * picture over black. Nodes added later are drawn over earlier ones, which the blending tests rely
 * on.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/director/View.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

namespace mv::test {
namespace {

using SpriteDrawTest = RenderTest;

TEST_F(SpriteDrawTest, PositionAnchorAndScalePlaceTheQuadrants) {
    Sprite* sprite = Sprite::createWithTexture(quadrantTexture(4));  // 8 × 8
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 6);
    sprite->setScale(2);  // covers x 10..26, y 6..22
    scene()->addChild(sprite);
    RefPtr<Image> frame = drawFrame();
    ASSERT_EQ(frame->getWidth(), 64);
    // The quadrants are 8 wide once scaled and meet at (18, 14); the four points lie well inside
    // them, away from filtered edges.
    EXPECT_TRUE(near(at(*frame, 13, 19), kRed));
    EXPECT_TRUE(near(at(*frame, 23, 19), kGreen));
    EXPECT_TRUE(near(at(*frame, 13, 9), kBlue));
    EXPECT_TRUE(near(at(*frame, 23, 9), kWhite));
    // Two pixels outside on either side, still the black of the empty frame.
    EXPECT_TRUE(near(at(*frame, 8, 9), kBlack));
    EXPECT_TRUE(near(at(*frame, 28, 9), kBlack));
}

TEST_F(SpriteDrawTest, RotationIsClockwiseAroundTheAnchorUnderTheParentTransform) {
    Node* parent = Node::create();
    parent->setPosition(20, 10);
    parent->setScale(2);
    Sprite* sprite = Sprite::createWithTexture(quadrantTexture(4));
    sprite->setPosition(5, 5);  // world centre (30, 20); 16 × 16 after the parent's scale
    sprite->setRotation(90);
    parent->addChild(sprite);
    scene()->addChild(parent);
    RefPtr<Image> frame = drawFrame();
    // A quarter turn clockwise brings the top-left red quadrant to the top right.
    EXPECT_TRUE(near(at(*frame, 34, 24), kRed));
    // The others follow the same turn: green goes to the bottom right, white to the bottom left
    // and blue to the top left.
    EXPECT_TRUE(near(at(*frame, 34, 16), kGreen));
    EXPECT_TRUE(near(at(*frame, 26, 24), kBlue));
    EXPECT_TRUE(near(at(*frame, 26, 16), kWhite));
}

TEST_F(SpriteDrawTest, FlipsMirrorThePicture) {
    Sprite* sprite = Sprite::createWithTexture(quadrantTexture(4));
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(2);
    // A flip mirrors the picture within its own rectangle, so the sprite still covers 0 to 16 both
    // ways.
    sprite->setFlippedX(true);
    scene()->addChild(sprite);
    Sprite* other = Sprite::createWithTexture(quadrantTexture(4));
    other->setAnchorPoint({0, 0});
    other->setPosition(32, 0);
    other->setScale(2);
    other->setFlippedY(true);
    scene()->addChild(other);
    RefPtr<Image> frame = drawFrame();
    EXPECT_TRUE(near(at(*frame, 3, 13), kGreen));
    EXPECT_TRUE(near(at(*frame, 13, 13), kRed));
    // Turned upside down, blue comes to the top left and green to the bottom right.
    EXPECT_TRUE(near(at(*frame, 35, 13), kBlue));
    EXPECT_TRUE(near(at(*frame, 45, 3), kGreen));
}

TEST_F(SpriteDrawTest, OpacityAndTintMultiplyThePicture) {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(8, 8, kWhite));
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(2);
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(128);
    scene()->addChild(sprite);

    // A parent's opacity reaches a child only while its cascade is on.
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setCascadeOpacityEnabled(true);
    parent->setPosition(32, 0);
    Sprite* child = Sprite::createWithTexture(solidTexture(8, 8, {0, 255, 0, 255}));
    child->setAnchorPoint({0, 0});
    child->setScale(2);
    parent->addChild(child);
    scene()->addChild(parent);

    RefPtr<Image> frame = drawFrame();
    // White times the tint gives (255, 128, 0), and an opacity of 128 over black halves that to
    // (128, 64, 0). The frame itself stays opaque.
    EXPECT_TRUE(near(at(*frame, 8, 8), {128, 64, 0, 255}));
    // The child has full opacity of its own; the half comes from the parent alone.
    EXPECT_TRUE(near(at(*frame, 40, 8), {0, 128, 0, 255}));
}

TEST_F(SpriteDrawTest, BlendModesAddOrReplace) {
    scene()->addChild(LayerColor::create({100, 100, 100, 255}));
    Sprite* added = Sprite::createWithTexture(solidTexture(8, 8, {100, 50, 0, 255}));
    added->setAnchorPoint({0, 0});
    added->setScale(2);
    added->setBlendFunc(BlendFunc::ADDITIVE);
    scene()->addChild(added);
    // Replacing: the picture's half-transparent pixels take the place of what was under them.
    Sprite* replacing = Sprite::createWithTexture(solidTexture(8, 8, {0, 0, 255, 128}));
    replacing->setAnchorPoint({0, 0});
    replacing->setPosition(32, 0);
    replacing->setScale(2);
    replacing->setBlendFunc(BlendFunc::DISABLE);
    scene()->addChild(replacing);
    RefPtr<Image> frame = drawFrame();
    // The sums are 100 + 100, 100 + 50 and 100 + 0.
    EXPECT_TRUE(near(at(*frame, 8, 8), {200, 150, 100, 255}));
    // Ordinary blending would give about (50, 50, 178) here. Replacing keeps the colour as it is
    // and puts the picture's alpha of 128 into the frame.
    EXPECT_TRUE(near(at(*frame, 40, 8), {0, 0, 255, 128}));
    EXPECT_TRUE(near(at(*frame, 40, 30), {100, 100, 100, 255}));
}

TEST_F(SpriteDrawTest, ColourLayerFillsItsRectangle) {
    LayerColor* layer = LayerColor::create({0, 0, 255, 255}, 20, 10);
    layer->setPosition(30, 20);
    scene()->addChild(layer);
    LayerColor* veil = LayerColor::create({255, 255, 255, 64});  // the whole window
    // Added after the blue layer, so it lies over both that layer and the black around it.
    scene()->addChild(veil);
    RefPtr<Image> frame = drawFrame();
    // A white veil of alpha 64 adds 64 to a channel at 0 and leaves one at 255 where it is.
    EXPECT_TRUE(near(at(*frame, 40, 25), {64, 64, 255, 255}));
    EXPECT_TRUE(near(at(*frame, 10, 5), {64, 64, 64, 255}));
    // The blue layer ends at x 50, so this point has the veil over black.
    EXPECT_TRUE(near(at(*frame, 52, 25), {64, 64, 64, 255}));
}

TEST_F(SpriteDrawTest, AClearTextureIsTransparentToItsLastRowAndTakesRegions) {
    // A texture without width is refused with null.
    EXPECT_EQ(Texture::createClear(0, 8), nullptr);
    // 40 rows: a whole band of clearing and a part of one.
    Texture* clear = Texture::createClear(20, 40);
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->isOpaque());
    Image red;
    red.initWithColor(4, 4, kRed);
    // Regions are placed from the top: rows 34 to 38 of 40 are y 2 to 6 from the bottom, where (6,
    // 4) is sampled below.
    ASSERT_TRUE(clear->replaceRegion(4, 34, red));
    scene()->addChild(LayerColor::create({100, 100, 100, 255}));
    // Drawn unblended, its own pixels take the place of the grey: any left uncleared would show.
    Sprite* sprite = Sprite::createWithTexture(clear);
    sprite->setAnchorPoint({0, 0});
    sprite->setBlendFunc(BlendFunc::DISABLE);
    scene()->addChild(sprite);
    RefPtr<Image> frame = drawFrame();
    EXPECT_TRUE(near(at(*frame, 6, 4), kRed));
    // The heights run from near the last row to near the first, at an x to the right of the red
    // region. Their alpha must be 0 as well, since the unblended sprite writes it into the frame.
    for (float y : {1.0f, 8.0f, 20.0f, 38.0f})
        EXPECT_TRUE(near(at(*frame, 14, y), {0, 0, 0, 0})) << y;
    EXPECT_TRUE(near(at(*frame, 30, 20), {100, 100, 100, 255}));
}

TEST_F(SpriteDrawTest, AMissingPictureGivesNullOrNothingDrawn) {
    EXPECT_EQ(Sprite::create("no/such/picture.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    Sprite* empty = Sprite::create();
    empty->setTexture("no/such/picture.png");
    empty->setPosition(32, 24);
    // Scaled up so that anything drawn in place of the missing picture would reach the sampled
    // point.
    empty->setScale(10);
    scene()->addChild(empty);
    RefPtr<Image> frame = drawFrame();
    EXPECT_TRUE(near(at(*frame, 32, 24), kBlack));
}

TEST_F(SpriteDrawTest, FrameRowsComeTopFirst) {
    LayerColor* top = LayerColor::create({255, 0, 0, 255}, 64, 4);
    // The layer covers y 44 to 48, the top four rows of the frame.
    top->setPosition(0, 44);
    scene()->addChild(top);
    RefPtr<Image> frame = drawFrame();
    EXPECT_TRUE(near(frame->getPixel(10, 0), kRed));
    EXPECT_TRUE(near(frame->getPixel(10, 47), kBlack));
}

TEST_F(SpriteDrawTest, ShowAllLetterboxesTheDesignArea) {
    View* view = Director::getInstance().getView();
    view->setFrameSize({96, 48});
    // The scale is the smaller of 96 / 64 and 48 / 48, so 1, which leaves 32 pixels of width to
    // share between the bars.
    view->setDesignResolutionSize(64, 48, ResolutionPolicy::ShowAll);  // 16 pixel bars left and right
    LayerColor* layer = LayerColor::create({0, 255, 0, 255});
    scene()->addChild(layer);
    LayerColor* beyond = LayerColor::create({255, 0, 0, 255}, 20, 48);
    // In frame pixels this spans -4 to 16, so without clipping it would paint the left bar red
    // where x 8 is sampled.
    beyond->setPosition(-20, 0);  // outside the design area: clipped away
    scene()->addChild(beyond);
    RefPtr<Image> frame = drawFrame();
    ASSERT_EQ(frame->getWidth(), 96);
    // Read as raw pixels, because at() holds only where the design size equals the frame size.
    EXPECT_TRUE(near(frame->getPixel(8, 20), kBlack));
    EXPECT_TRUE(near(frame->getPixel(20, 20), kGreen));
    EXPECT_TRUE(near(frame->getPixel(88, 20), kBlack));
}

}  // namespace
}  // namespace mv::test
