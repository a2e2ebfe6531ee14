/*
 * Checks where a widget's content size comes from: its picture, its text, its atlas cells, or a
 * size set by hand. The switch is ignoreContentAdaptWithSize: while true the widget follows its
 * content, and when false it keeps the custom size. The fixture's pictures differ in size, so the
 * one in effect can be told from the numbers.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/UiTest.h"

namespace mv::test {
namespace {

class WidgetSize : public UiTest {
protected:
    WidgetSize() {
        makePicture("test/small.png", 20, 10);
        makePicture("test/big.png", 60, 40);
        makePicture("test/digits.png", 100, 16);  // ten 10 × 16 cells, "0" to "9"
    }
};

TEST_F(WidgetSize, AnImageTakesItsPicturesSizeUnlessItKeepsItsOwn) {
    ImageView* image = ImageView::create("test/small.png");
    EXPECT_EQ(image->getContentSize(), Size(20, 10));
    image->loadTexture("test/big.png");
    EXPECT_EQ(image->getContentSize(), Size(60, 40));

    image->setContentSize({100, 100});  // adapting: the custom size waits
    EXPECT_EQ(image->getContentSize(), Size(60, 40));
    EXPECT_EQ(image->getCustomSize(), Size(100, 100));
    image->ignoreContentAdaptWithSize(false);
    EXPECT_EQ(image->getContentSize(), Size(100, 100));
    image->loadTexture("test/small.png");
    EXPECT_EQ(image->getContentSize(), Size(100, 100));
    // The picture's own size is still reported after the swap, though the widget stays at 100 ×
    // 100.
    EXPECT_EQ(image->getVirtualRendererSize(), Size(20, 10));

    image->loadTexture("test/none.png");  // missing: logged, the image is empty
    EXPECT_FALSE(image->hasPicture());
    EXPECT_TRUE(logged("test/none.png"));
}

TEST_F(WidgetSize, ATextTakesItsTextsSizeOrLaysOutInsideItsArea) {
    Text* text = Text::create("Hello", "fonts/ARLRDBD.TTF", 20);  // the shipped font
    // Text sizes are compared with each other and not with fixed numbers, which would depend on
    // the font's metrics.
    const Size free = text->getContentSize();
    EXPECT_GT(free.width, 0);
    EXPECT_GT(free.height, 0);
    text->setString("Hello, world");
    EXPECT_GT(text->getContentSize().width, free.width);
    EXPECT_EQ(text->getStringLength(), 12u);
    // Setting an area also ends the adapting, so the shorter string below leaves the size alone.
    text->setTextAreaSize({300, 50});
    EXPECT_EQ(text->getContentSize(), Size(300, 50));
    text->setString("Hi");
    EXPECT_EQ(text->getContentSize(), Size(300, 50));
    text->ignoreContentAdaptWithSize(true);
    EXPECT_LT(text->getContentSize().width, free.width);
}

TEST_F(WidgetSize, AnAtlasTextIsOneCellACharacter) {
    // Width is characters times cell width: 3 × 10 = 30, then 5 × 10 = 50 for the longer string.
    TextAtlas* digits = TextAtlas::create("120", "test/digits.png", 10, 16, '0');
    EXPECT_EQ(digits->getContentSize(), Size(30, 16));
    digits->setString("99999");
    EXPECT_EQ(digits->getContentSize(), Size(50, 16));
    EXPECT_EQ(digits->getString(), "99999");
}

TEST_F(WidgetSize, AButtonTakesItsNormalPicturesSizeAndTouchesFromTheStart) {
    // The pressed picture is larger on purpose: 60 × 40 must not affect the button's size.
    Button* button = Button::create("test/small.png", "test/big.png");
    EXPECT_EQ(button->getContentSize(), Size(20, 10));
    EXPECT_TRUE(button->isTouchEnabled());
    button->setEnabled(false);
    EXPECT_FALSE(button->isBright());
    button->setEnabled(true);
    EXPECT_TRUE(button->isBright());
}

}  // namespace
}  // namespace mv::test
