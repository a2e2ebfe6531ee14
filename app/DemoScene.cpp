/*
 * Builds the demonstration scene once, in init, and then leaves it to run by itself through
 * repeating actions and a particle system. The pictures come from the painters in DemoPictures and
 * go into the texture cache, where one donut texture serves the big donut and the small ones. The
 * sole input is a touch on the big donut, which raises the scene's node mark; DemoApplication
 * reports that number in its state line.
 */
#include "app/DemoScene.h"

#include "app/DemoPictures.h"
#include "engine/actions/Jump.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Rotate.h"
#include "engine/actions/Scale.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawNode.h"
#include "engine/render/FontCache.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace marloven {

// A scene whose init fails is released here and the caller gets null; a good one goes to the
// autorelease pool, so the caller doesn't own it and must run or retain it to keep it.
DemoScene* DemoScene::create() {
    auto* scene = new DemoScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    scene->release();
    return nullptr;
}

bool DemoScene::init() {
    if (!Scene::init())
        return false;
    const mv::Size win = mv::Director::getInstance().getWinSize();
    // Depth order: background -1, big donut and sparkles 1, small donuts 2, card 3, title 4. The
    // card and the title share a position, so the title needs the higher number.
    addChild(mv::LayerColor::create({120, 230, 240, 255}), -1);

    mv::TextureCache& textures = mv::TextureCache::getInstance();
    mv::Image donutPicture;
    paintDonut(donutPicture, 256);
    mv::Texture* donut = textures.addImage(donutPicture, "demo/donut");

    mv::Sprite* big = mv::Sprite::createWithTexture(donut);
    if (big) {
        big->setName("Img_Donut");
        big->setPosition(win.width * 0.5f, win.height * 0.5f);
        big->runAction(mv::RepeatForever::create(mv::RotateBy::create(6.0f, 360.0f)));
        addChild(big, 1);

        auto* listener = mv::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [big](mv::Touch* touch, mv::Event*) {
            // Testing in the donut's own space keeps the circle right while it turns and swells.
            // The 256-pixel picture gives a circle around its middle that reaches half its width;
            // the hole counts as a hit too.
            mv::Vec2 local = big->convertToNodeSpace(touch->getLocation());
            mv::Size size = big->getContentSize();
            return local.distance({size.width / 2, size.height / 2}) <= size.width / 2;
        };
        listener->onTouchEnded = [this, big](mv::Touch*, mv::Event*) {
            // Counted when the finger lifts, wherever that happens, as long as the touch began on
            // the donut. ScaleTo aims at absolute scales, so repeated taps don't make the donut
            // grow step by step.
            setNodeMark(getNodeMark() + 1);
            big->runAction(mv::Sequence::create(mv::ScaleTo::create(0.1f, 1.15f),
                                                mv::ScaleTo::create(0.1f, 1.0f), nullptr));
        };
        mv::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                                big);
    }

    // A counter on a white card with a pink rim, and the title.
    mv::DrawNode* card = mv::DrawNode::create();
    // The corners are given around the node's origin, so the 300x72 card is centred on the
    // position set next.
    card->drawPolygon({{-150, -36}, {150, -36}, {150, 36}, {-150, 36}}, {1, 1, 1, 0.85f}, 6,
                      {0.98f, 0.47f, 0.67f, 1});
    card->setPosition(win.width * 0.5f, win.height * 0.86f);
    addChild(card, 3);
    mv::Label* title = mv::Label::createWithTTF("Marloven", "fonts/ARLRDBD.TTF", 44);
    title->setTextColor({250, 120, 170, 255});
    title->enableOutline({255, 255, 255, 255}, 3);
    title->setPosition(win.width * 0.5f, win.height * 0.86f);
    addChild(title, 4);

    // Sparkles rising around the big donut.
    mv::Image sparkPicture;
    paintSpark(sparkPicture, 32);
    // At 50 particles a second living 1.6 s on average, about 80 are alive at once, which is the
    // capacity asked for. One shot straight up at 90 against a gravity of -40 climbs some 93 units
    // in that time.
    if (mv::ParticleSystem* sparkles = mv::ParticleSystem::createWithTotalParticles(80)) {
        mv::ParticleSystem::Config& c = sparkles->config();
        c.life = 1.6f;
        c.lifeVar = 0.4f;
        c.angle = 90;
        c.angleVar = 40;
        c.speed = 90;
        c.speedVar = 30;
        c.gravity = {0, -40};
        c.posVar = {110, 20};
        c.startSize = 22;
        c.startSizeVar = 8;
        c.endSize = 4;
        c.startColor = {1.0f, 0.95f, 0.6f, 1.0f};
        c.startColorVar = {0, 0.05f, 0.3f, 0};
        c.endColor = {1.0f, 0.6f, 0.8f, 0.0f};
        sparkles->setEmissionRate(50);
        sparkles->setTexture(textures.addImage(sparkPicture, "demo/spark"));
        sparkles->setPosition(win.width * 0.5f, win.height * 0.36f);
        addChild(sparkles, 1);
    }

    const mv::Color3B tints[] = {{255, 255, 255}, {255, 220, 120}, {170, 255, 170}, {200, 180, 255}};
    for (int i = 0; i < 4; ++i) {
        mv::Sprite* small = mv::Sprite::createWithTexture(donut);
        if (!small)
            break;
        small->setScale(0.35f);
        small->setColor(tints[i]);
        // The four stand at 0.14, 0.38, 0.62 and 0.86 of the width, evenly around the middle.
        small->setPosition(win.width * (0.14f + 0.24f * static_cast<float>(i)), win.height * 0.16f);
        small->setFlippedX(i % 2 == 1);
        // The jump's offset is zero, so each repeat lands where it began. Durations from 1.2 to
        // 1.8 s keep the four out of step.
        small->runAction(mv::RepeatForever::create(
            mv::JumpBy::create(1.2f + 0.2f * static_cast<float>(i), {0, 0}, 40.0f, 1)));
        addChild(small, 2);
    }
    return true;
}

}  // namespace marloven
