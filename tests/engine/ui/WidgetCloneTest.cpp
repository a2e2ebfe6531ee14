/*
 * Checks that cloning a widget yields a separate widget of the same type, with the model's
 * properties and children but not its callbacks. The fixture caches two pictures, and each test
 * builds a model, clones it and compares the result. CounterWidget joins in through two overrides,
 * one that makes the empty instance and one that fills it from the model. The copy is held in a
 * RefPtr, since it has no parent to keep it alive until a test adds it to the scene.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/WidgetLookup.h"

namespace mv::test {
namespace {

// A game-side widget with state of its own, copied by its clone.
class CounterWidget : public ImageView {
public:
    // The new widget goes to the autorelease pool, so a caller that wants to keep it must retain
    // it or add it to a parent.
    static CounterWidget* create() {
        auto* widget = new CounterWidget();
        widget->init();
        widget->autorelease();
        return widget;
    }
    int count = 0;

protected:
    // Gives the clone its dynamic type: without this override there would be no CounterWidget for
    // the copy step to fill.
    Widget* createCloneInstance() const override { return create(); }
    // The base call carries over the ImageView state, such as the texture. The cast is unchecked,
    // so the model must really be a CounterWidget.
    void copySpecialProperties(const Widget& model) override {
        ImageView::copySpecialProperties(model);
        count = static_cast<const CounterWidget&>(model).count;
    }
};

class WidgetClone : public UiTest {
protected:
    // The sizes matter later: 8 × 8 is the expected size of the cloned icon, and 30 and 8 are the
    // item heights in the list sum.
    WidgetClone() {
        makePicture("test/cell.png", 40, 30);
        makePicture("test/dot.png", 8, 8);
    }
};

TEST_F(WidgetClone, CopiesPropertiesAndEveryChildButNotCallbacks) {
    ImageView* cell = ImageView::create("test/cell.png");
    cell->setName("Img_Parent2");
    cell->setTag(7);
    cell->setNodeMark(3);
    cell->setTagData("{1,2}");
    // Set while the widget still adapts to its picture, so this only stores the custom size; the
    // next call makes it the content size.
    cell->setContentSize({120, 90});
    cell->ignoreContentAdaptWithSize(false);
    cell->setPosition({300, 200});
    cell->setOpacity(0);
    cell->setCascadeOpacityEnabled(false);
    cell->setTouchEnabled(true);
    cell->setSwallowTouches(false);
    int taps = 0;
    cell->addClickEventListener([&](Ref*) { ++taps; });

    // The children mix plain nodes with widgets, and their z orders (-1, 2, 1 and 0) differ from
    // the order of adding, so the copy has to keep the z order too.
    Sprite* dot = Sprite::create("test/dot.png");
    dot->setName("Spr_Dot");
    cell->addChild(dot, -1);
    Node* group = Node::create();
    group->setName("Node_Group");
    cell->addChild(group, 2);
    // Sits below a plain Node, so it is copied only if cloning also descends through children that
    // are not widgets.
    ImageView* icon = ImageView::create("test/dot.png");
    icon->setName("Img_Icon");
    icon->ignoreContentAdaptWithSize(true);
    group->addChild(icon);
    Button* button = Button::create("test/cell.png");
    button->setName("Btn_Go");
    button->setTitleText("Go");
    cell->addChild(button, 1);
    Text* label = Text::create("12", "", 18);
    label->setName("Label_Count");
    cell->addChild(label);

    RefPtr<Widget> copy = cell->clone();
    ASSERT_TRUE(copy);
    auto* image = dynamic_cast<ImageView*>(copy.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getName(), "Img_Parent2");
    EXPECT_EQ(image->getTag(), 7);
    EXPECT_EQ(image->getNodeMark(), 3);
    EXPECT_EQ(image->getTagData(), "{1,2}");
    EXPECT_EQ(image->getContentSize(), Size(120, 90));
    EXPECT_EQ(image->getCustomSize(), Size(120, 90));
    EXPECT_FALSE(image->isIgnoreContentAdaptWithSize());
    EXPECT_EQ(image->getTextureName(), "test/cell.png");
    EXPECT_EQ(image->getOpacity(), 0);
    EXPECT_FALSE(image->isCascadeOpacityEnabled());
    EXPECT_TRUE(image->isTouchEnabled());
    EXPECT_FALSE(image->isSwallowTouches());

    // Counts direct children only: the icon belongs to the group and is looked up by name below.
    ASSERT_EQ(image->getChildrenCount(), 4u);
    EXPECT_EQ(image->getChildren()[0]->getName(), "Spr_Dot");  // z -1 stays first
    EXPECT_EQ(image->getChildren()[0]->getLocalZOrder(), -1);
    auto* iconCopy = seekWidget<ImageView>(image, "Img_Icon", "test");
    ASSERT_NE(iconCopy, nullptr);
    EXPECT_NE(iconCopy, icon);
    EXPECT_EQ(iconCopy->getContentSize(), Size(8, 8));
    EXPECT_EQ(iconCopy->getParent()->getName(), "Node_Group");
    auto* buttonCopy = seekWidget<Button>(image, "Btn_Go", "test");
    ASSERT_NE(buttonCopy, nullptr);
    EXPECT_EQ(buttonCopy->getTitleText(), "Go");
    EXPECT_TRUE(buttonCopy->isTouchEnabled());
    auto* textCopy = seekWidget<Text>(image, "Label_Count", "test");
    ASSERT_NE(textCopy, nullptr);
    EXPECT_EQ(textCopy->getString(), "12");
    EXPECT_EQ(textCopy->getFontSize(), 18);
    EXPECT_NE(dynamic_cast<Sprite*>(image->getChildren()[0]), nullptr);

    // The copy is touchable but has no callback; the model keeps its own.
    cell->setPosition({100, 100});
    // 500 × 300 away from the model, so the two 120 × 90 boxes cannot overlap and each tap reaches
    // just one of them.
    copy->setPosition({600, 400});
    scene()->addChild(cell);
    scene()->addChild(copy.get());
    driver().tap({600, 400});
    EXPECT_EQ(taps, 0);
    driver().tap({100, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetClone, ASubclassCopiesItsOwnState) {
    CounterWidget* model = CounterWidget::create();
    model->count = 5;
    model->loadTexture("test/dot.png");
    RefPtr<Widget> copy = model->clone();
    auto* counter = dynamic_cast<CounterWidget*>(copy.get());
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->count, 5);
    EXPECT_EQ(counter->getTextureName(), "test/dot.png");
}

TEST_F(WidgetClone, AListCopiesItsItemsInOrder) {
    ListView* list = ListView::create();
    list->setContentSize({200, 100});
    list->setItemsMargin(4);
    for (const char* name : {"a", "b", "c"}) {
        ImageView* item = ImageView::create("test/cell.png");
        item->setName(name);
        list->pushBackCustomItem(item);
    }
    // Inserting at 0 shifts the named items to 1, 2 and 3, so the copy must follow the list order
    // and not the order of creation.
    list->insertCustomItem(ImageView::create("test/dot.png"), 0);
    RefPtr<Widget> copy = list->clone();
    auto* listCopy = dynamic_cast<ListView*>(copy.get());
    ASSERT_NE(listCopy, nullptr);
    ASSERT_EQ(listCopy->getItems().size(), 4u);
    EXPECT_EQ(listCopy->getItem(1)->getName(), "a");
    EXPECT_EQ(listCopy->getItem(3)->getName(), "c");
    EXPECT_EQ(listCopy->getItemsMargin(), 4);
    // One 8-high item, three 30-high items and the three gaps between four items: 8 + 90 + 12 =
    // 110.
    EXPECT_EQ(listCopy->getInnerContainerSize().height, 8 + 3 * 30 + 3 * 4);
}

}  // namespace
}  // namespace mv::test
