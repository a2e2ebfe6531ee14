/*
 * Shows the waiting screen, animates its dots and then moves on to the game list. Entering the
 * stage starts two independent things, a one-time delay that ends the screen and a repeating timer
 * for the dots.
 */
#include "MiniGames/MiniLoadingLayer.h"

#include <cstdio>
#include <new>

#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGame.h"
#include "MiniGames/MiniLayerSupport.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kLoadingSeconds = 3.0f;
constexpr float kDotSeconds = 0.2f;
constexpr const char* kDotTimer = "MiniLoadingLayer::tick";

}  // namespace

MiniLoadingLayer* MiniLoadingLayer::create() {
    return mv::initAndAutorelease(new (std::nothrow) MiniLoadingLayer());
}

mv::Scene* MiniLoadingLayer::createScene() {
    mv::Scene* scene = mv::Scene::create();
    if (MiniLoadingLayer* layer = create())
        scene->addChild(layer);
    return scene;
}

bool MiniLoadingLayer::init() {
    return mv::Layer::init();
}

void MiniLoadingLayer::onEnter() {
    mv::Layer::onEnter();
    const mv::Size window = mini::windowSize();
    MiniGTools* tools = MiniGTools::getInstance();
    if (mv::Widget* root = mini::loadLayout(this, "Minigames/Mini_UI_Loading.json")) {
        // The loading screen takes every touch: nothing below it reacts while it shows.
        root->setTouchEnabled(true);
        mini::fitToWindow(mini::seek<mv::Widget>(root, "Image_Bg"));
        if (auto* loading = mini::seek<mv::Widget>(root, "Image_Loading")) {
            if (tools && tools->isNativeAdLoaded()) {
                // With an advert the picture moves down by half its height: 100 high in a window
                // 640 high, it sits at 270 instead of 320.
                loading->setPosition(window.width / 2,
                                     window.height / 2 - loading->getContentSize().height / 2);
                tools->showLoadingNativeAd();
            } else {
                loading->setPosition(window.width / 2, window.height / 2);
            }
        }
        for (int i = 1; i <= 3; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Image_Loading_Dot%d", i);
            if (auto* dot = mini::seek<mv::Widget>(root, name)) {
                // The dots start hidden and are collected in order, since tick uses their place in
                // the list.
                dot->setVisible(false);
                m_dots.push_back(dot);
            }
        }
    }
    // The delay does not depend on the layout, so the game list follows even if the layout is
    // missing.
    runAction(mv::Sequence::create(mv::DelayTime::create(kLoadingSeconds),
                                   mv::CallFunc::create([this] { onFinishLoadingCallbakc(); })));
    schedule([this](float dt) { tick(dt); }, kDotSeconds, kDotTimer);
}

void MiniLoadingLayer::onExit() {
    mv::Layer::onExit();
    // These are plain pointers to widgets of this layout; a new entry loads another layout and
    // collects its own dots.
    m_dots.clear();
}

void MiniLoadingLayer::tick(float) {
    // Runs through -1, 0, 1, 2 and shows the dots up to that index: none, one, two, three, then
    // none again, a cycle of 0.8 seconds.
    const int shown = m_tickCount % 4 - 1;
    for (int i = 0; i < static_cast<int>(m_dots.size()); ++i)
        m_dots[i]->setVisible(shown >= i);
    ++m_tickCount;
}

void MiniLoadingLayer::onFinishLoadingCallbakc() {
    unschedule(kDotTimer);
    if (MiniGTools* tools = MiniGTools::getInstance())
        tools->hideNativeAd();
    mv::Director::getInstance().replaceScene(MiniGame::createScene());
}
