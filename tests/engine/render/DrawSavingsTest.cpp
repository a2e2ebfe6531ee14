#include <gtest/gtest.h>

#include <cstring>

#include "RenderFixture.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlDevice.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace mv::test {
namespace {

SdlRenderer& sdlRenderer() {
    return *RenderDevice::getInstance().native().sdlRenderer;
}

class DrawSavingsTest : public RenderTest {
protected:
    ~DrawSavingsTest() override { sdlRenderer().setSavings({}); }

    // The frame with every saving, then with `off`: the savings must not change a single byte.
    void expectSameFrameWithoutSavings(SdlRenderer::Savings off = {false, false, false}) {
        sdlRenderer().setSavings({});
        RefPtr<Image> saved = drawFrame();
        sdlRenderer().setSavings(off);
        RefPtr<Image> plain = drawFrame();
        sdlRenderer().setSavings({});
        ASSERT_EQ(saved->getDataLen(), plain->getDataLen());
        EXPECT_EQ(std::memcmp(saved->getData(), plain->getData(), saved->getDataLen()), 0);
    }
    // Draw calls and hidden runs of one frame drawn with `savings` (all of them by default).
    std::pair<size_t, size_t> countFrame(SdlRenderer::Savings savings = {}) {
        sdlRenderer().setSavings(savings);
        if (!Director::getInstance().getRunningScene())
            driver().run(scene());
        else
            driver().step();
        sdlRenderer().resetDrawCalls();
        (void)RenderDevice::getInstance().readFrame();
        std::pair<size_t, size_t> counts{sdlRenderer().drawCalls(), sdlRenderer().hiddenRuns()};
        sdlRenderer().setSavings({});
        return counts;
    }
    Sprite* fullFrameSprite(Texture* texture) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(64.0f / static_cast<float>(texture->getPixelsWide()),
                         48.0f / static_cast<float>(texture->getPixelsHigh()));
        scene()->addChild(sprite);
        return sprite;
    }
};

TEST_F(DrawSavingsTest, ATextureIsOpaqueOnlyWhenEveryPixelHasFullAlpha) {
    EXPECT_TRUE(solidTexture(4, 4, kRed)->isOpaque());
    Image almost;
    almost.initWithColor(4, 4, kRed);
    almost.setPixel(3, 3, {255, 0, 0, 254});
    EXPECT_FALSE(Texture::create(almost)->isOpaque());
    EXPECT_FALSE(Texture::createRenderTarget(4, 4)->isOpaque());
}

TEST_F(DrawSavingsTest, OnlyAnOverDrawingOfAFullyOpaqueSourceLosesItsBlending) {
    const SdlRenderer& r = sdlRenderer();
    struct Case {
        BlendFunc blend;
        bool straight, opaque;
        SDL_BlendMode expected;
    };
    const Case cases[] = {
        {BlendFunc::ALPHA_NON_PREMULTIPLIED, true, true, SDL_BLENDMODE_NONE},
        {BlendFunc::ALPHA_NON_PREMULTIPLIED, true, false, SDL_BLENDMODE_BLEND},
        {BlendFunc::ALPHA_PREMULTIPLIED, true, true, SDL_BLENDMODE_NONE},  // read as straight "over"
        {BlendFunc::ALPHA_PREMULTIPLIED, true, false, SDL_BLENDMODE_BLEND},
        {BlendFunc::DISABLE, false, false, SDL_BLENDMODE_NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.blendModeFor(c.blend, c.straight, c.opaque), c.expected)
            << c.blend.src << "," << c.blend.dst;
    // Adding light keeps its blend, opaque or not.
    EXPECT_NE(r.blendModeFor(BlendFunc::ADDITIVE, true, true), SDL_BLENDMODE_NONE);
}

TEST_F(DrawSavingsTest, OpaquePicturesAndFaintOnesLookTheSameWithAndWithoutTheSavings) {
    scene()->addChild(LayerColor::create({30, 60, 90, 255}));
    Sprite* opaque = Sprite::createWithTexture(quadrantTexture(4));
    opaque->setPosition(20, 20);
    opaque->setScale(1.7f);
    opaque->setRotation(30);
    scene()->addChild(opaque);
    Sprite* faint = Sprite::createWithTexture(solidTexture(8, 8, kGreen));
    faint->setPosition(40, 24);
    faint->setOpacity(100);
    scene()->addChild(faint);
    Image holes;
    holes.initWithColor(8, 8, kWhite);
    holes.setPixel(2, 2, {0, 0, 0, 0});
    holes.setPixel(5, 4, {255, 0, 0, 128});
    Sprite* holed = Sprite::createWithTexture(Texture::create(holes));
    holed->setPosition(50, 30);
    holed->setScale(3);
    scene()->addChild(holed);
    expectSameFrameWithoutSavings();
}

TEST_F(DrawSavingsTest, AFullFrameOpaquePictureDropsWhatItHidesAndKeepsWhatComesAfter) {
    scene()->addChild(LayerColor::create({200, 10, 10, 255}));
    Sprite* under = Sprite::createWithTexture(solidTexture(4, 4, kGreen));
    under->setPosition(10, 10);
    scene()->addChild(under);
    fullFrameSprite(quadrantTexture(4));
    Sprite* over = Sprite::createWithTexture(solidTexture(6, 6, {0, 0, 0, 255}));
    over->setPosition(32, 24);
    scene()->addChild(over);
    EXPECT_EQ(countFrame(), std::make_pair(size_t{2}, size_t{2}));  // background and the sprite over it
    expectSameFrameWithoutSavings();
    RefPtr<Image> frame = drawFrame();
    EXPECT_TRUE(near(at(*frame, 32, 24), kBlack));  // drawn after the background: still on top
    EXPECT_TRUE(near(at(*frame, 10, 10), kBlue));   // the hidden sprite's place shows the background
}

TEST_F(DrawSavingsTest, NothingIsDroppedUnderAPictureThatLetsAnythingThrough) {
    scene()->addChild(LayerColor::create({200, 10, 10, 255}));
    // Each case leaves the layer visible somewhere, or blends with it.
    Image hole;
    hole.initWithColor(8, 8, kWhite);
    hole.setPixel(0, 7, {0, 0, 0, 0});
    Sprite* holed = fullFrameSprite(Texture::create(hole));
    EXPECT_EQ(countFrame().second, 0u);
    expectSameFrameWithoutSavings();

    holed->setTexture(solidTexture(8, 8, kWhite));
    holed->setOpacity(200);
    EXPECT_EQ(countFrame().second, 0u);

    holed->setOpacity(255);
    holed->setRotation(1);  // no longer an axis-aligned cover of the frame
    EXPECT_EQ(countFrame().second, 0u);

    holed->setRotation(0);
    holed->setScaleX(holed->getScaleX() * 0.9f);  // short of the right edge
    EXPECT_EQ(countFrame().second, 0u);
    expectSameFrameWithoutSavings();
}

TEST_F(DrawSavingsTest, PicturesOfOneTextureDrawnApartShareACallAndOverlapsKeepTheirOrder) {
    scene()->addChild(LayerColor::create({30, 60, 90, 255}));
    Texture* sheet = quadrantTexture(4);
    Texture* other = solidTexture(4, 4, kGreen);
    auto place = [&](Texture* texture, float x, float y, float scale, float rotation) {
        Sprite* sprite = texture == sheet ? Sprite::createWithTexture(sheet, Rect{2, 2, 5, 4})
                                          : Sprite::createWithTexture(texture);
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        sprite->setRotation(rotation);
        scene()->addChild(sprite);
        return sprite;
    };
    place(sheet, 10, 10, 1, 0);
    place(other, 24, 10, 1.5f, 20);
    place(sheet, 40.5f, 10.25f, 1, 0);          // apart from the green one: joins the first
    place(sheet, 25, 12, 1, 0);                 // over the green one: stays after it
    place(sheet, 50, 34, 2.3f, 45);             // joins the one just before
    Sprite* last = place(other, 10, 36, 1, 0);  // joins the first green one
    // Without merging: colour, sheet, green, three of the sheet in a row, green.
    EXPECT_EQ(countFrame({true, true, false}).first, 5u);
    EXPECT_EQ(countFrame().first, 4u);
    expectSameFrameWithoutSavings({true, true, false});
    expectSameFrameWithoutSavings();

    last->setPosition(49, 33);  // now under the big rotated one's corner: a run of its own
    EXPECT_EQ(countFrame().first, 5u);
    expectSameFrameWithoutSavings({true, true, false});
}

}  // namespace
}  // namespace mv::test
