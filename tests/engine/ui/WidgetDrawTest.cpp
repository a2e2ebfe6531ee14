/*
 * Draws small scenes into a 64 × 48 frame and compares single pixels with the expected colours.
 * Pictures are plain colours put into the texture cache under a key before a widget asks for them,
 * so a pixel's colour tells which picture or panel produced it. Each change of state needs a new
 * drawFrame, since a frame already taken keeps its old pixels.
 */
#include "engine/render/LayerColor.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"

namespace mv::test {
namespace {

class WidgetDraw : public RenderTest {
protected:
    WidgetDraw() : RenderTest({64, 48}) {}
};

TEST_F(WidgetDraw, AClippingPanelCutsWhatItsChildrenDraw) {
    Panel* clip = Panel::create();
    clip->setContentSize({20, 20});
    clip->setPosition({10, 10});
    clip->setClippingEnabled(true);
    clip->setBackgroundColor({0, 0, 255});
    scene()->addChild(clip);
    ImageView* image = ImageView::create();
    Image pixels;
    pixels.initWithColor(4, 4, kRed);
    TextureCache::getInstance().addImage(pixels, "test/red4.png");
    image->loadTexture("test/red4.png");
    // Without this the image would stay at the 4 × 4 of its picture and never reach the panel's
    // edge.
    image->ignoreContentAdaptWithSize(false);
    image->setContentSize({40, 10});  // stretched from (10, 15) to (50, 25) in the panel
    image->setAnchorPoint({0, 0});
    image->setPosition({0, 5});
    clip->addChild(image);
    // The panel covers 10 to 30 on both axes. The point (40, 20) lies within the stretched image
    // but right of 30, so only the clip can make it black.
    RefPtr<Image> frame = drawFrame();
    EXPECT_TRUE(near(at(*frame, 15, 20), kRed));    // inside the panel
    EXPECT_TRUE(near(at(*frame, 15, 12), kBlue));   // the panel's own colour below the image
    EXPECT_TRUE(near(at(*frame, 40, 20), kBlack));  // cut away outside the panel
}

// A clip far larger than any screen (a layout with a huge or broken size) clips nothing away
// and must not overflow the pixel arithmetic.
TEST_F(WidgetDraw, AClippingPanelOfHugeSizeShowsItsChildren) {
    // Both sizes are beyond a 32-bit integer, and 1e30 is beyond a 64-bit one as well.
    for (float size : {1e12f, 1e30f}) {
        Panel* clip = Panel::create();
        clip->setContentSize({size, size});
        clip->setAnchorPoint({0, 0});
        clip->setClippingEnabled(true);
        // The panel gets no background of its own, so blue at the centre can only come from this
        // child.
        clip->addChild(LayerColor::create({0, 0, 255, 255}, 64, 48));
        scene()->addChild(clip);
        RefPtr<Image> frame = drawFrame();
        EXPECT_TRUE(near(at(*frame, 32, 24), kBlue)) << size;
        // Otherwise the first panel's blue would still be there and could hide a failure in the
        // second round.
        clip->removeFromParent();
    }
}

TEST_F(WidgetDraw, ALoadingBarDrawsItsShareFromItsDirection) {
    Image pixels;
    pixels.initWithColor(40, 10, kGreen);
    TextureCache::getInstance().addImage(pixels, "test/bar40.png");
    // 25 percent of 40 pixels is 10: x from 10 to 20 at first, and from 40 to 50 once the
    // direction is Right. The row at 25 is the middle of the bar.
    LoadingBar* bar = LoadingBar::create("test/bar40.png", PictureType::File, 25);
    bar->setAnchorPoint({0, 0});
    bar->setPosition({10, 20});
    scene()->addChild(bar);
    RefPtr<Image> frame = drawFrame();
    EXPECT_TRUE(near(at(*frame, 15, 25), kGreen));
    EXPECT_TRUE(near(at(*frame, 25, 25), kBlack));
    bar->setDirection(LoadingBar::Direction::Right);
    frame = drawFrame();
    EXPECT_TRUE(near(at(*frame, 15, 25), kBlack));
    EXPECT_TRUE(near(at(*frame, 45, 25), kGreen));
}

TEST_F(WidgetDraw, AButtonShowsItsPressedPictureWhileHeldAndItsDisabledOneWhenDisabled) {
    for (auto [name, color] : {std::pair{"test/normal.png", kRed}, std::pair{"test/pressed.png", kGreen},
                               std::pair{"test/disabled.png", kBlue}}) {
        Image pixels;
        pixels.initWithColor(20, 20, color);
        TextureCache::getInstance().addImage(pixels, name);
    }
    Button* button = Button::create("test/normal.png", "test/pressed.png", "test/disabled.png");
    button->setPosition({30, 24});
    scene()->addChild(button);
    EXPECT_TRUE(near(at(*drawFrame(), 30, 24), kRed));
    driver().touchBegan({30, 24});
    EXPECT_TRUE(near(at(*drawFrame(), 30, 24), kGreen));
    driver().touchMoved({60, 40});  // off the button: normal again until it comes back
    EXPECT_TRUE(near(at(*drawFrame(), 30, 24), kRed));
    // The touch ends before the button is disabled, so the last frame shows the disabled state
    // alone and not a touch still in progress.
    driver().touchEnded({60, 40});
    button->setEnabled(false);
    EXPECT_TRUE(near(at(*drawFrame(), 30, 24), kBlue));
}

}  // namespace
}  // namespace mv::test
