/*
 * Builds the game list from a layout file and routes the taps on it. createUI clones one template
 * row as often as the game count needs and stores the game index in each cell's tag, which
 * onListItemClick reads back to open the preview. The close button and the back key both end in
 * leave, which turns the stored "has run" flag into the result for the host. loadMiniGame with
 * reset clears that flag at the start of a visit.
 */
#include "MiniGames/MiniGame.h"

#include <cstdio>
#include <new>

#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGameData.h"
#include "MiniGames/MiniGamePreview.h"
#include "MiniGames/MiniLoadingLayer.h"
#include "engine/base/Factory.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

constexpr int kColumns = 3;
// Fractions of the row's width: on a window 720 wide the cells sit at 144, 360 and 576.
constexpr float kColumnX[kColumns] = {0.2f, 0.5f, 0.8f};
constexpr float kPressedScale = 1.1f;

}  // namespace

MiniGame* MiniGame::create() {
    return mv::initAndAutorelease(new (std::nothrow) MiniGame());
}

mv::Scene* MiniGame::createScene() {
    mv::Scene* scene = mv::Scene::create();
    if (MiniGame* layer = create())
        scene->addChild(layer);
    return scene;
}

// Pass true just when a visit begins. Resetting on the way back from a game would lose the flag,
// and leave would report that nothing was played.
mv::Scene* MiniGame::loadMiniGame(bool reset) {
    if (reset) {
        mv::UserDefault::getInstance().setBoolForKey(kHasRunMiniGameKey, false);
        mv::UserDefault::getInstance().flush();
    }
    return MiniLoadingLayer::createScene();
}

bool MiniGame::init() {
    if (!mv::Layer::init())
        return false;
    createUI();
    m_backKey.attach(this, [this] {
        // Disabled before leaving, so a second press cannot report and pop again.
        m_backKey.setEnabled(false);
        leave();
    });
    if (MiniGTools* tools = MiniGTools::getInstance()) {
        tools->showNormalPopAd();
        tools->showBannerAd();
    }
    return true;
}

void MiniGame::onEnter() {
    mv::Layer::onEnter();
    // Leaving the stage or the list switches the key off, so each entry has to switch it on again.
    m_backKey.setEnabled(true);
}

void MiniGame::onExit() {
    mv::Layer::onExit();
    m_backKey.setEnabled(false);
}

void MiniGame::reportState(StateFields& fields) const {
    fields.set("mini", "list");
}

void MiniGame::createUI() {
    mv::Widget* root = mini::loadLayout(this, "Minigames/Mini_UI_List.json");
    if (!root)
        return;
    const mv::Size window = mini::windowSize();
    mini::fitToWindow(mini::seek<mv::Widget>(root, "Image_Bg"));
    float topHeight = 0;
    if (auto* top = mini::seek<mv::Widget>(root, "Panel_Top")) {
        top->setPositionY(window.height - top->getContentSize().height);
        topHeight = top->getCustomSize().height;
    }
    if (auto* close = mini::seek<mv::Widget>(root, "Button_Close")) {
        // Half the button's width plus a margin of 10: a button 80 wide on a window of 720 is
        // placed at 670.
        close->setPositionX(window.width - close->getContentSize().width / 2 - 10);
        close->addTouchEventListener(
            [this](mv::Ref* sender, mv::TouchEventType type) { onQuitMiniGameClick(sender, type); });
    }
    if (auto* bar = mini::seek<mv::Widget>(root, "Image_Bar")) {
        bar->setPosition(0, window.height - bar->getContentSize().height / 2);
        // Stretches the bar to the window's width; the test avoids a division by zero.
        if (bar->getContentSize().width > 0)
            bar->setScaleX(window.width / bar->getContentSize().width);
    }
    auto* list = mini::seek<mv::ListView>(root, "ListView_Items");
    if (!list)
        return;
    list->setContentSize({window.width, window.height - topHeight});
    auto* templateRow = mini::seek<mv::Widget>(list, "Panel_Row");
    if (!templateRow)
        return;
    // Keeps the template alive once the list drops it, as it is still needed for cloning.
    mv::RefPtr<mv::Widget> model(templateRow);
    // A negative index means the row is not one of the list's items, so it is detached from its
    // parent instead.
    if (const long index = list->getIndex(templateRow); index >= 0)
        list->removeItem(static_cast<size_t>(index));
    else
        templateRow->removeFromParent();
    // Rounds up: 3 games give 5 / 3 = 1 row, 4 would give 6 / 3 = 2, with the last two cells
    // removed below.
    const int rows = (kMiniGameCount + kColumns - 1) / kColumns;
    for (int row = 0; row < rows; ++row) {
        mv::Widget* cells = model->clone();
        // A row spans the window, so that its cells' places are fractions of the window's width.
        cells->setContentSize({window.width, cells->getContentSize().height});
        list->pushBackCustomItem(cells);
        for (int column = 0; column < kColumns; ++column) {
            char name[16];
            std::snprintf(name, sizeof name, "Item_%d", column + 1);
            auto* item = mini::seek<mv::ImageView>(cells, name);
            if (!item)
                continue;
            const int index = row * kColumns + column;
            if (index >= kMiniGameCount) {
                item->removeFromParent();
                continue;
            }
            item->loadTexture(miniGameDatas[index].listIcon);
            item->setPositionX(kColumnX[column] * window.width);
            item->setTouchEnabled(true);
            item->setTag(index);
            item->addTouchEventListener(
                [this](mv::Ref* sender, mv::TouchEventType type) { onListItemClick(sender, type); });
        }
    }
}

void MiniGame::onListItemClick(mv::Ref* sender, mv::TouchEventType type) {
    auto* item = static_cast<mv::Widget*>(sender);
    switch (type) {
        case mv::TouchEventType::Began:
            item->setScale(kPressedScale);
            break;
        case mv::TouchEventType::Moved:
        case mv::TouchEventType::Canceled:
            item->setScale(1.0f);
            break;
        case mv::TouchEventType::Ended:
            if (MiniGTools* tools = MiniGTools::getInstance())
                tools->playEffect(EFFECT_BUTTON, false);
            item->setScale(1.0f);
            // Replaces the list rather than pushing on top of it, so the single popScene on the
            // way out still removes the module's scene.
            mv::Director::getInstance().replaceScene(MiniGamePreview::createScene(item->getTag()));
            break;
    }
}

void MiniGame::onQuitMiniGameClick(mv::Ref* sender, mv::TouchEventType type) {
    if (type != mv::TouchEventType::Ended)
        return;
    if (MiniGTools* tools = MiniGTools::getInstance())
        tools->playEffect(EFFECT_BUTTON, false);
    // Both ways out are blocked before leaving: the key here, the button for half a second by the
    // next call.
    m_backKey.setEnabled(false);
    MiniGTools::delayEnableWidget(static_cast<mv::Widget*>(sender));
    leave();
}

void MiniGame::leave() {
    // A key never written reads as false, which counts as no game started.
    const bool played = mv::UserDefault::getInstance().getBoolForKey(kHasRunMiniGameKey, false);
    if (MiniGTools* tools = MiniGTools::getInstance())
        tools->returnGameMainScene(played ? MINIGAME_RESULT_PLAYED : MINIGAME_RESULT_LEFT);
}
