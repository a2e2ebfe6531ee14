/*
 * Prepares a game's start screen and hands over to the game. createScene stores the index after
 * init has run, so the layout is built on the first entry to the stage, when the index is known.
 * That index then picks the pictures, the reported target score and the layer that a finished
 * touch on the start button creates.
 */
#include "MiniGames/MiniGamePreview.h"

#include <new>

#include "MiniGames/MiniFindCatScene.h"
#include "MiniGames/MiniFishingScene.h"
#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGame.h"
#include "MiniGames/MiniGameData.h"
#include "MiniGames/MiniHitMouseScene.h"
#include "engine/base/Factory.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ImageView.h"

MiniGamePreview* MiniGamePreview::create() {
    return mv::initAndAutorelease(new (std::nothrow) MiniGamePreview());
}

mv::Scene* MiniGamePreview::createScene(int index) {
    mv::Scene* scene = mv::Scene::create();
    if (MiniGamePreview* layer = create()) {
        // This must happen before the layer enters the stage, because createUI reads the index
        // there and runs only once.
        layer->setGameIndex(index);
        scene->addChild(layer);
    }
    return scene;
}

bool MiniGamePreview::init() {
    if (!mv::Layer::init())
        return false;
    m_backKey.attach(this, [this] {
        // Switching the key off first keeps a second release from asking for another scene.
        m_backKey.setEnabled(false);
        mv::Director::getInstance().replaceScene(MiniGame::loadMiniGame(false));
    });
    return true;
}

void MiniGamePreview::onEnter() {
    mv::Layer::onEnter();
    // A layer can enter the stage more than once; the flag keeps a second layout from being added.
    if (!m_built) {
        m_built = true;
        createUI();
    }
    m_backKey.setEnabled(true);
}

void MiniGamePreview::onExit() {
    mv::Layer::onExit();
    m_backKey.setEnabled(false);
}

void MiniGamePreview::reportState(StateFields& fields) const {
    fields.set("mini", "preview");
    // The index is stored unchecked, so it is tested before each use as an array subscript.
    if (m_gameIndex >= 0 && m_gameIndex < kMiniGameCount)
        fields.set("target", miniGameDatas[m_gameIndex].targetScore);
}

void MiniGamePreview::createUI() {
    mv::Widget* root = mini::loadLayout(this, "Minigames/Mini_UI_Select.json");
    if (!root)
        return;
    const mv::Size window = mini::windowSize();
    mini::fitToWindow(mini::seek<mv::Widget>(root, "Image_Bg"));
    if (auto* top = mini::seek<mv::Widget>(root, "Panel_Top"))
        top->setPositionY(window.height - top->getContentSize().height);
    if (auto* start = mini::seek<mv::Widget>(root, "Button_Start")) {
        start->setPositionX(window.width - start->getContentSize().width / 2 - 10);
        start->addTouchEventListener(
            [this](mv::Ref* sender, mv::TouchEventType type) { onStartGameClick(sender, type); });
    }
    if (auto* bar = mini::seek<mv::Widget>(root, "Image_Bar")) {
        bar->setPosition(0, window.height - bar->getContentSize().height / 2);
        // The test avoids a division by zero. A bar 640 wide in a window 960 wide is stretched by
        // 1.5.
        if (bar->getContentSize().width > 0)
            bar->setScaleX(window.width / bar->getContentSize().width);
    }
    if (auto* preview = mini::seek<mv::Widget>(root, "Image_Preview"))
        preview->setPosition(window.width / 2, window.height / 2);
    // Everything placed so far is the same for each game; only the pictures below need a valid
    // index.
    if (m_gameIndex < 0 || m_gameIndex >= kMiniGameCount)
        return;
    if (auto* game = mini::seek<mv::ImageView>(root, "Image_Game"))
        game->loadTexture(miniGameDatas[m_gameIndex].previewImage);
    if (auto* title = mini::seek<mv::ImageView>(root, "Image_Name_Title"))
        title->loadTexture(miniGameDatas[m_gameIndex].titleImage);
}

void MiniGamePreview::onStartGameClick(mv::Ref*, mv::TouchEventType type) {
    if (type != mv::TouchEventType::Ended)
        return;
    MiniGTools* tools = MiniGTools::getInstance();
    if (tools)
        tools->playEffect(EFFECT_BUTTON, false);
    // The game is built before anything else changes: if it is null, the preview stays on screen,
    // no effects are preloaded and the flag below is not written.
    mv::Layer* game = createGameLayer(m_gameIndex);
    if (!game)
        return;
    if (tools)
        tools->preloadAllEffect();
    mv::UserDefault::getInstance().setBoolForKey(kHasRunMiniGameKey, true);
    mv::Scene* scene = mv::Scene::create();
    scene->addChild(game);
    mv::Director::getInstance().replaceScene(scene);
}

mv::Layer* MiniGamePreview::createGameLayer(int index) {
    switch (index) {
        case MINI_GAME_HIT_MOUSE:
            return MiniHitMouseScene::create();
        case MINI_GAME_FIND_CAT:
            return MiniFindCatScene::create();
        case MINI_GAME_FISHING:
            return MiniFishingScene::create();
        default:
            return nullptr;
    }
}
