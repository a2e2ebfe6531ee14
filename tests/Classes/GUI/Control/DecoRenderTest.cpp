/*
 * Checks the decorated product picture by its pixels and by its layers. The fixture puts the
 * model, colour and cream into the shared Player and starts a scene; a DecoRender then builds its
 * layers when it enters that scene. Tests sample single points with getColorInRender or compare
 * whole pictures from newImage. Decorations also come from Player, so they are set before show is
 * called.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/GUI/support/ScreenTest.h"
#include "Entity/ItemData.h"
#include "Entity/Player.h"
#include "GUI/Control/DecoRender.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"

namespace {

// The product of model 1 in colour 3 with cream 2, shown at (480, 320).
class DecoRenderTest : public ScreenTest {
protected:
    DecoRenderTest() {
        Player* player = Player::getInstance();
        player->setModelID(1);
        player->setAssistID(3);
        player->setCreamID(2);
        m_scene = mv::Scene::create();
        m_driver.run(m_scene);
    }

    // EXPECT is used rather than ASSERT because GoogleTest's fatal checks need a function that
    // returns void. The scene is already running, so the render has entered it when this returns.
    DecoRender* show() {
        DecoRender* render = DecoRender::create();
        EXPECT_NE(render, nullptr);
        render->setPosition({480, 320});
        m_scene->addChild(render);
        return render;
    }
    // A world point at (x, y) of the picture's own space.
    mv::Vec2 at(const DecoRender* render, float x, float y) const {
        // getColorInRender takes world points; converting through the sprite keeps the samples
        // right wherever the render is placed.
        return render->getSprite()->convertToWorldSpace({x, y});
    }
    int visibleLayers(const DecoRender* render) const {
        int count = 0;
        for (const mv::Node* child : render->getRenderSprite()->getChildren())
            count += child->isVisible();
        return count;
    }
    // Sizes come first: std::equal reads as many bytes from b as a has, which needs b to be at
    // least as large.
    static bool sameImage(const mv::Image& a, const mv::Image& b) {
        return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight() &&
               std::equal(a.getData(), a.getData() + a.getDataLen(), b.getData());
    }

    mv::Scene* m_scene = nullptr;
};

}  // namespace

TEST_F(DecoRenderTest, ItDrawsTheModelItsColourAndItsShadowWithTheCreamHiddenUntilAsked) {
    DecoRender* render = DecoRender::create();
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->getSize(), (mv::Size{360, 360}));
    render->freshCreamColor();  // before entering: no layers, nothing happens
    EXPECT_EQ(render->getCreamLayer(), nullptr);
    render->setPosition({480, 320});
    m_scene->addChild(render);
    EXPECT_EQ(visibleLayers(render), 4);
    EXPECT_FALSE(render->getCreamLayer()->isVisible());

    const float w = render->getSize().width, h = render->getSize().height;
    mv::Color4B middle = render->getColorInRender(at(render, w / 2, h / 2));
    EXPECT_EQ(middle.a, 255);
    // The shadow lies a little below the model: the lowest drawn pixel of the middle column is
    // its half-transparent black, and without it the picture starts higher up.
    auto lowest = [&](mv::Color4B& colour) {
        // Walking up from y = 0 makes the first pixel with any alpha the lowest one. An empty
        // column gives h, and colour keeps its last transparent sample.
        for (float y = 0; y < h; ++y) {
            colour = render->getColorInRender(at(render, w / 2, y));
            if (colour.a > 0)
                return y;
        }
        return h;
    };
    mv::Color4B colour;
    float withShadow = lowest(colour);
    EXPECT_LT(colour.a, 255);
    EXPECT_LT(colour.r, 40);
    render->setShadowVisible(false);
    render->refresh();
    EXPECT_EQ(visibleLayers(render), 3);
    EXPECT_GT(lowest(colour), withShadow + 5);

    // Taken before the cream is shown, so the later comparison differs by the cream alone.
    mv::RefPtr<mv::Image> before = render->newImage();
    render->freshCreamColor();
    EXPECT_TRUE(render->getCreamLayer()->isVisible());
    EXPECT_FLOAT_EQ(render->getCreamLayer()->getScale(), 0.6f);
    // For the 360 x 360 picture this is (180, 216).
    EXPECT_EQ(render->getCreamLayer()->getPosition(), (mv::Vec2{w / 2, h * 0.6f}));
    EXPECT_FALSE(sameImage(*before, *render->newImage()));
}

TEST_F(DecoRenderTest, PlacedDecorationsAreDrawnOverTheModelAndUnknownKindsAreSkipped) {
    DecoRender* plain = show();
    mv::RefPtr<mv::Image> without = plain->newImage();
    plain->removeFromParent();

    Player::getInstance()->setItemDatas({new ItemData(0, 1, {40, 320})});
    DecoRender* skipped = show();
    EXPECT_TRUE(sameImage(*without, *skipped->newImage()));
    skipped->removeFromParent();

    // (40, 320) is near the upper left corner of the 360 x 360 picture, where the bare product
    // leaves it transparent, so an opaque pixel there must come from the decoration.
    auto* chocolate = new ItemData(1, 1, {40, 320});
    chocolate->setAniScale(1.2f);
    chocolate->setAniAngel(30);
    Player::getInstance()->setItemDatas({chocolate});
    DecoRender* decorated = show();
    EXPECT_EQ(without->getWidth(), decorated->newImage()->getWidth());
    EXPECT_EQ(plain->getColorInRender(at(plain, 40, 320)).a, 0);
    EXPECT_EQ(decorated->getColorInRender(at(decorated, 40, 320)).a, 255);
}

TEST_F(DecoRenderTest, OutsideThePictureIsTransparentAndEnteringAgainKeepsTheLayers) {
    DecoRender* render = show();
    EXPECT_EQ(render->getColorInRender(at(render, -5, 100)).a, 0);
    EXPECT_EQ(render->getColorInRender(at(render, 100, render->getSize().height + 5)).a, 0);
    size_t layers = render->getRenderSprite()->getChildrenCount();
    // The parent's reference goes with the removal; keep holds the render alive until it is added
    // back.
    mv::RefPtr<DecoRender> keep(render);
    render->removeFromParentAndCleanup(false);
    m_scene->addChild(render);
    EXPECT_EQ(render->getRenderSprite()->getChildrenCount(), layers);
}
