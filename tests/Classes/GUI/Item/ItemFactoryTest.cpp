/*
 * Checks what ItemFactory::create makes of an image, a kind and an item id: the class of the
 * widget, the state in which the image is left, and the pictures and particles shown afterwards.
 * The fixture is ItemTestScene itself, whose m_image at (200, 300) and m_target at (600, 300)
 * explain the touch points used here. A widget becomes a child of its image, so a test that needs
 * a second widget creates another image.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "Classes/GUI/Item/ItemTestScene.h"
#include "Classes/Json/support/LogCapture.h"
#include "GUI/Control/CTouchManager.h"
#include "GUI/Item/EssenceWidget.h"
#include "GUI/Item/ItemFactory.h"
#include "GUI/Item/MilkWidget.h"
#include "GUI/Item/PatternWidget.h"
#include "GUI/Item/SugarWidget.h"
#include "GUI/Item/WaterWidget.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using ItemFactoryTest = ItemTestScene;

// Counts direct children only, hidden ones included; each comparison adds 0 or 1.
int particlesIn(const mv::Node* node) {
    int count = 0;
    for (const mv::Node* child : node->getChildren())
        count += dynamic_cast<const mv::ParticleSystem*>(child) != nullptr;
    return count;
}

}  // namespace

TEST_F(ItemFactoryTest, EachKindBuildsItsClassOverTheImage) {
    struct Row {
        int kind;
        int itemID;
        // A reference, because type_info cannot be copied; the objects that typeid yields live as
        // long as the program.
        const std::type_info& type;
    };
    // Kind and item id are separate numbers: they agree in the first rows, but kind 6 goes with
    // item 7, kind 7 with item 6 and kind 8 with item 102.
    const Row rows[] = {{0, 0, typeid(ItemWidget)},    {1, 1, typeid(WaterWidget)},
                        {5, 5, typeid(SugarWidget)},   {6, 7, typeid(MilkWidget)},
                        {7, 6, typeid(EssenceWidget)}, {8, 102, typeid(PatternWidget)}};
    for (const Row& row : rows) {
        mv::ImageView* image = mv::ImageView::create();
        // With adapting to the content switched off, the 100 x 100 set next holds for an image
        // that has no picture.
        image->ignoreContentAdaptWithSize(false);
        image->setContentSize({100, 100});
        m_scene->addChild(image);
        ItemWidget* widget = ItemFactory::getInstance()->create(image, row.kind, row.itemID, "", "");
        ASSERT_NE(widget, nullptr) << row.kind;
        // typeid of the dereferenced pointer gives the run-time class, so the match is exact: a
        // class derived from the expected one would fail.
        EXPECT_EQ(typeid(*widget), row.type);
        EXPECT_EQ(widget->getItemType(), row.kind);
        EXPECT_EQ(widget->getParent(), image);
        // The image turns invisible through its opacity but takes the touches, while the widget's
        // render node, centred at (50, 50) in the 100 x 100 box, is what is seen.
        EXPECT_EQ(image->getOpacity(), 0);
        EXPECT_TRUE(image->isTouchEnabled());
        EXPECT_EQ(widget->getContentSize(), image->getContentSize());
        EXPECT_EQ(widget->getRender()->getPosition(), (mv::Vec2{50, 50}));
    }
}

TEST_F(ItemFactoryTest, WhatCannotBeBuiltIsNullAndLeavesTheImageAsItWas) {
    LogCapture log;
    EXPECT_EQ(ItemFactory::getInstance()->create(m_image, 3, 0), nullptr);
    // The expected text includes the file, the function and the number 60, so a change to any of
    // them in the logged message fails the test.
    EXPECT_NE(log.lines().back().find("Classes/GUI/Item/ItemFactory function:create line:60"),
              std::string::npos);
    for (int kind : {2, 4, 9, -1})
        EXPECT_EQ(ItemFactory::getInstance()->create(m_image, kind, 0), nullptr);
    EXPECT_EQ(ItemFactory::getInstance()->create(nullptr, 0, 0), nullptr);
    EXPECT_EQ(ItemFactory::getInstance()->create(m_image, 0, 4242), nullptr);
    // Cleared so that the lines found below can only come from the picture that could not be
    // loaded.
    log.clear();
    EXPECT_EQ(ItemFactory::getInstance()->create(m_image, 0, 0, "imgs/no/such_picture.png"), nullptr);
    EXPECT_FALSE(log.lines().empty());
    // Checked once after all the failed calls, so none of them may have left a child, a changed
    // opacity or touch switched on.
    EXPECT_TRUE(m_image->getChildren().empty());
    EXPECT_EQ(m_image->getOpacity(), 255);
    EXPECT_FALSE(m_image->isTouchEnabled());
}

TEST_F(ItemFactoryTest, PicturesGivenToTheFactoryShowAtRestAndWhileHeld) {
    ItemWidget* widget = ItemFactory::getInstance()->create(m_image, 0, 0, "imgs/common/ui_coin_icon.png",
                                                            "imgs/common/dot.png");
    ASSERT_NE(widget, nullptr);
    auto* render = dynamic_cast<mv::ImageView*>(widget->getRender());
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->getTextureName(), "imgs/common/ui_coin_icon.png");
    // (200, 300) is the centre of m_image. Each touch is followed by a step before the picture is
    // read.
    m_driver.touchBegan({200, 300});
    m_driver.step();
    EXPECT_EQ(render->getTextureName(), "imgs/common/dot.png");
    m_driver.touchEnded({200, 300});
    m_driver.step();
    EXPECT_EQ(render->getTextureName(), "imgs/common/ui_coin_icon.png");
}

TEST_F(ItemFactoryTest, WithoutPicturesAPictureItemShowsACopyOfItsImage) {
    // The texture is set before the widget is created, as the render node copies the picture its
    // image has at that time.
    m_image->loadTexture("imgs/common/dot.png");
    ItemWidget* widget = ItemFactory::getInstance()->create(m_image, 0, 0);
    ASSERT_NE(widget, nullptr);
    auto* render = dynamic_cast<mv::ImageView*>(widget->getRender());
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->getTextureName(), "imgs/common/dot.png");
    // The copy is fully opaque although the image fades to 0, and it takes no touches itself.
    EXPECT_EQ(render->getOpacity(), 255);
    EXPECT_FALSE(render->isTouchEnabled());
}

TEST_F(ItemFactoryTest, LiquidsPourFromDotToDotAtEachHitAndSugarSprinklesAtEachDotItHas) {
    ItemWidget* water = ItemFactory::getInstance()->create(m_image, 1, 1);
    ASSERT_NE(water, nullptr);
    mv::Node* spout = water->getRender()->getChildByName("Img_Dot_1");
    mv::Node* bowl = water->getRender()->getChildByName("Img_Dot_2");
    ASSERT_TRUE(spout && bowl);
    // Two hits in the same frame must give two pours, not one. They start late: none is there at
    // 0.15 s, both are at 0.25 s.
    water->onItemHit();
    water->onItemHit();
    m_driver.runFor(0.15f);
    EXPECT_EQ(particlesIn(water->getRender()), 0);
    m_driver.runFor(0.1f);
    EXPECT_EQ(particlesIn(water->getRender()), 2);
    m_driver.runFor(2.0f);
    for (const mv::Node* child : water->getRender()->getChildren())
        if (dynamic_cast<const mv::ParticleSystem*>(child)) {
            // Once the pour is over, a particle system that is still a child must be hidden and
            // have arrived at the bowl's dot.
            EXPECT_FALSE(child->isVisible());
            EXPECT_EQ(child->getPosition(), bowl->getPosition());
        }

    mv::ImageView* spoon = mv::ImageView::create();
    spoon->ignoreContentAdaptWithSize(false);
    spoon->setContentSize({100, 100});
    m_scene->addChild(spoon);
    ItemWidget* sugar = ItemFactory::getInstance()->create(spoon, 5, 5);
    ASSERT_NE(sugar, nullptr);
    // With one dot removed, a single hit must still sprinkle at the remaining ones, giving two
    // particle systems.
    sugar->getRender()->removeChildByName("Img_Dot_2");
    sugar->onItemHit();
    m_driver.runFor(0.15f);
    EXPECT_EQ(particlesIn(sugar->getRender()), 2);
}

TEST_F(ItemFactoryTest, TheCutterReportsItsTriggerAsItStartsOntoTheDough) {
    ItemWidget* cutter = ItemFactory::getInstance()->create(m_image, 8, 102);
    ASSERT_NE(cutter, nullptr);
    cutter->setTargetWidget(m_target);
    int triggers = 0;
    cutter->setOnTriggerCallback([&](ItemWidget*) { ++triggers; });
    m_driver.touchBegan({200, 300});
    m_driver.step();
    // No step follows this move: the trigger must be reported, and the listening ended, while the
    // touch event itself is handled.
    m_driver.touchMoved({600, 300});
    EXPECT_EQ(triggers, 1);
    EXPECT_FALSE(cutter->getTouchManager()->isListening());
}
