/*
 * Draws labels and places plain pictures through the shared TextPages object, checking that text
 * gathered on common pages looks the same as text on textures of its own and costs fewer draw
 * calls. The fixture draws into a small 160 by 120 frame and can build the same set of labels with
 * pages switched on and off. The other tests call place() directly and watch the page count, since
 * a region holds its cell only as long as the region itself lives. TextPages is one object for the
 * whole process, so its switch has to be put back and page counts are compared with the count at
 * the start. Tests that need real glyphs skip themselves when the font is absent.
 */
#include "engine/render/TextPages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <tuple>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Label.h"
#include "engine/render/sdl/SdlDevice.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace mv::test {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextPagesTest : public RenderTest {
protected:
    TextPagesTest() : RenderTest({160, 120}) {}
    // The switch lives in an object that outlasts the test, so it is turned on again here even if
    // a test ends between switching it off and on.
    ~TextPagesTest() override { TextPages::getInstance().setEnabled(true); }

    // The default alpha of 128 matters: place() refuses a fully opaque picture, so tests about
    // packing must pass a translucent one.
    static RefPtr<Image> picture(int width, int height, unsigned char alpha = 128) {
        RefPtr<Image> image(Image::create());
        image->initWithColor(width, height, {200, 100, 50, alpha});
        return image;
    }
    // Labels on whole pixels at their own size (plain, outlined, tinted), one centred in its box
    // (on half pixels); with `turned` one scaled and turned as well.
    void addLabels(bool turned) {
        // Anchoring at the bottom left on whole coordinates keeps each label's pixels on the
        // frame's pixels. The label comes back so that the caller can style it further; the scene
        // owns it.
        auto add = [&](const char* text, float size, float x, float y) {
            Label* label = Label::createWithTTF(text, kFont, size);
            label->setAnchorPoint({0, 0});
            label->setPosition(x, y);
            scene()->addChild(label);
            return label;
        };
        add("Hi there", 20, 4, 4);
        add("Cake 7", 14, 90, 6)->enableOutline({40, 20, 0, 255}, 2);
        Label* wrapped = add("Two short lines here", 12, 6, 40);
        wrapped->setDimensions(70, 40);
        wrapped->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        Label* tinted = add("Tint", 18, 100, 80);
        tinted->setColor({255, 128, 0});
        tinted->setOpacity(150);
        if (!turned)
            return;
        Label* tilted = add("Tilt", 16, 60, 90);
        tilted->setScale(1.37f);
        tilted->setRotation(12);
    }
    // The frame with text pages and without them.
    std::pair<RefPtr<Image>, RefPtr<Image>> drawWithAndWithoutPages(bool turned) {
        // Labels are built anew after each switch, so neither frame holds a label made under the
        // other setting.
        scene()->removeAllChildren();
        TextPages::getInstance().setEnabled(true);
        addLabels(turned);
        // On pages the whole set goes out in one call. Without them each label needs its own: four
        // in the plain set, five once the tilted one joins.
        EXPECT_EQ(drawCalls(), 1u);
        RefPtr<Image> paged = drawFrame();
        scene()->removeAllChildren();
        TextPages::getInstance().setEnabled(false);
        addLabels(turned);
        EXPECT_EQ(drawCalls(), turned ? 5u : 4u);
        RefPtr<Image> own = drawFrame();
        TextPages::getInstance().setEnabled(true);
        // An ASSERT can't be used in a function that returns a value, so a mismatch is only
        // recorded here and the callers assert the lengths again before they read the pixels.
        EXPECT_EQ(paged->getDataLen(), own->getDataLen());
        return {paged, own};
    }
    // Draws one extra frame between the reset and the reading, so the result is the cost of
    // exactly one frame of the scene as it stands.
    size_t drawCalls() {
        SdlRenderer& renderer = *RenderDevice::getInstance().native().sdlRenderer;
        renderer.resetDrawCalls();
        (void)drawFrame();
        return renderer.drawCalls();
    }
};

TEST_F(TextPagesTest, LabelsOnAPageLookAsDrawnFromTexturesOfTheirOwnAndShareOneDrawCall) {
    if (!std::filesystem::exists(kFont))
        GTEST_SKIP() << "no test font";
    auto [paged, own] = drawWithAndWithoutPages(false);
    // memcmp reads the same number of bytes from both images, so unequal lengths must stop the
    // test first.
    ASSERT_EQ(paged->getDataLen(), own->getDataLen());
    EXPECT_EQ(std::memcmp(paged->getData(), own->getData(), own->getDataLen()), 0);

    // Scaled and turned, the two textures' coordinates round apart in their last bits: a level at
    // most, in a pixel here and there.
    std::tie(paged, own) = drawWithAndWithoutPages(true);
    ASSERT_EQ(paged->getDataLen(), own->getDataLen());
    for (int y = 0; y < own->getHeight(); ++y) {
        for (int x = 0; x < own->getWidth(); ++x)
            ASSERT_TRUE(near(paged->getPixel(x, y), own->getPixel(x, y), 1)) << x << ", " << y;
    }
}

TEST_F(TextPagesTest, CellsNeverOverlapAndPagesGoWithTheirLastText) {
    TextPages& pages = TextPages::getInstance();
    // Other live text may already hold pages, so later counts are measured against this one.
    const size_t before = pages.getPageCount();
    std::vector<TextPages::Region> regions;
    // Widths run from 60 to 109 and heights from 14 to 33, out of step with each other. Picture
    // 73, for example, is 83 wide and 27 high. The mix makes the packing deal with cells of
    // unequal size.
    for (int i = 0; i < 300; ++i)
        regions.push_back(pages.place(*picture(60 + i % 50, 14 + i % 20)));
    EXPECT_GT(pages.getPageCount(), before + 1) << "300 texts fill more than one page";
    const int g = TextPages::kGutter;
    for (size_t i = 0; i < regions.size(); ++i) {
        ASSERT_TRUE(regions[i]);
        const Rect a = regions[i].getPixelRect();
        EXPECT_GE(a.getMinX(), g);
        EXPECT_GE(a.getMinY(), g);
        // The rectangle covers the text alone. Its gutter lies outside it and must still fit on
        // the page, hence the margin at all four edges.
        EXPECT_LE(a.getMaxX(), TextPages::kPageSize - g);
        EXPECT_LE(a.getMaxY(), TextPages::kPageSize - g);
        // Each pair is looked at once, and only when both regions lie on the same page, as
        // coordinates on different textures can't collide.
        for (size_t j = 0; j < i; ++j) {
            if (regions[j].getTexture() != regions[i].getTexture())
                continue;
            const Rect b = regions[j].getPixelRect();
            // Both neighbours bring a gutter of their own, so two gutters must separate them along
            // at least one axis. If one text ends at x = 50, a neighbour to its right may start no
            // earlier than 50 + 2 * g.
            const bool apart = a.getMaxX() + 2 * g <= b.getMinX() || b.getMaxX() + 2 * g <= a.getMinX() ||
                               a.getMaxY() + 2 * g <= b.getMinY() || b.getMaxY() + 2 * g <= a.getMinY();
            ASSERT_TRUE(apart) << "regions " << j << " and " << i << " share pixels or a gutter";
        }
    }
    // Half of them go and as many come back: the freed cells take them, no page is added.
    const size_t full = pages.getPageCount();
    // Assigning an empty region destroys the old hold on the cell. The loop below asks for the
    // same sizes by the same formula, so the space given back is enough.
    for (size_t i = 0; i < regions.size(); i += 2)
        regions[i] = {};
    for (size_t i = 0; i < regions.size(); i += 2)
        regions[i] = pages.place(*picture(60 + i % 50, 14 + i % 20));
    EXPECT_EQ(pages.getPageCount(), full);
    regions.clear();
    EXPECT_EQ(pages.getPageCount(), before);
}

TEST_F(TextPagesTest, TooBigOrOpaqueTextsAndALabelsChangingTextAreHandled) {
    TextPages& pages = TextPages::getInstance();
    EXPECT_FALSE(pages.place(*picture(TextPages::kPageSize, 10)));
    // One pixel too tall: the text and a gutter on both sides must fit within the page, so the
    // largest side is kPageSize - 2 * kGutter. That very size is accepted below.
    EXPECT_FALSE(pages.place(*picture(10, TextPages::kPageSize - 2 * TextPages::kGutter + 1)));
    EXPECT_FALSE(pages.place(*picture(10, 10, 255))) << "opaque: drawn unblended from its own texture";
    EXPECT_FALSE(pages.place(*Image::create()));
    EXPECT_TRUE(pages.place(*picture(TextPages::kPageSize - 2 * TextPages::kGutter, 10)));
    if (!std::filesystem::exists(kFont))
        GTEST_SKIP() << "no test font";

    // Taken after the placements above, whose regions were temporaries and gave up their cells at
    // the end of their statements.
    const size_t before = pages.getPageCount();
    RefPtr<Label> counter(Label::createWithTTF("0", kFont, 20));
    // Runs through 72 texts, from 1 to 498 in steps of seven, of one to three digits.
    for (int coins = 1; coins < 500; coins += 7)
        counter->setString(std::to_string(coins));
    EXPECT_EQ(pages.getPageCount(), before + 1) << "each text gives its cell back";
    counter = nullptr;
    // Clearing the RefPtr isn't enough, because the autorelease pool still holds the label from
    // its creation. Its cell is freed only after the drain.
    AutoreleasePool::current().drain();
    EXPECT_EQ(pages.getPageCount(), before);

    RefPtr<Label> wide(Label::createWithTTF(std::string(80, 'W'), kFont, 20));
    EXPECT_GT(wide->getContentSize().width, TextPages::kPageSize);
    scene()->addChild(wide.get());
    wide->setPosition(80, 60);
    EXPECT_EQ(drawCalls(), 1u) << "too wide for a page: drawn from its own texture";
    EXPECT_EQ(pages.getPageCount(), before);
}

}  // namespace
}  // namespace mv::test
