/*
 * Runs the cat-and-boxes game as a chain of timed callbacks on one layer. startGame shows a
 * preview during the countdown, createBoxWave builds the boxes of the current level,
 * randomSwapeBox and onSwapDone alternate until the swaps are done, and finishSwaps opens the game
 * to a tap. onTouchBegan judges the tap and, after a pause, leads back to createBoxWave or on to
 * the game-over panel. Taps are judged only in STATE_WAITING, so nothing can be picked while boxes
 * are shown, moved or opened. A box is found by the slot stored as its target, not by its place in
 * the live list.
 */
#include "MiniGames/MiniFindCatScene.h"

#include <algorithm>
#include <new>

#include "MiniGames/Box.h"
#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGameData.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kArmature = "FindCatAni";
constexpr const char* kSheet = "Minigames/FindCat/FindCatAni.plist";
constexpr const char* kArmatureFile = "Minigames/FindCat/FindCatAni.json";
constexpr int kPreviewTag = 1000;
constexpr int kBoxLayerZ = 5;
constexpr int kPreviewZ = 9;
constexpr float kWaveStartSeconds = 2.0f;
// Time from the tap to the next wave or the game-over panel. After a wrong tap the other boxes
// open 0.5 s in, which leaves 1.5 s to see where the cat was.
constexpr float kAnswerSeconds = 2.0f;
// The local z of a box in slot 0 to 3: the lower row is drawn over the upper one.
constexpr int _zOrers[4] = {2, 2, 1, 1};
// The order in which the slots are tested under a tap.
constexpr int _checkSeq[4] = {0, 1, 2, 3};

}  // namespace

// The columns are level, boxes, swaps, seconds per swap and stars. Rows must stay in level order,
// because catLevelData finds them by position. The box count has to stay between 2 and 4: a swap
// needs two different slots, and the slot tables hold four. Level 16, for example, makes 6 swaps
// of 0.3 s among 4 boxes, 1.8 s in all, and pays 4 stars.
const std::array<_CatLevelData, _levelDataCounts> catLevelDatas = {{
    {1, 2, 1, 0.75f, 1}, {2, 2, 2, 0.75f, 1}, {3, 2, 3, 0.75f, 1}, {4, 2, 3, 0.75f, 2}, {5, 2, 4, 0.75f, 2},
    {6, 3, 4, 0.5f, 2},  {7, 3, 4, 0.5f, 3},  {8, 3, 5, 0.5f, 3},  {9, 3, 5, 0.5f, 3},  {10, 3, 5, 0.5f, 3},
    {11, 3, 5, 0.5f, 3}, {12, 3, 5, 0.5f, 3}, {13, 3, 5, 0.5f, 3}, {14, 3, 6, 0.5f, 3}, {15, 3, 6, 0.5f, 3},
    {16, 4, 6, 0.3f, 4}, {17, 4, 6, 0.3f, 4}, {18, 4, 6, 0.3f, 4}, {19, 4, 7, 0.3f, 4}, {20, 4, 7, 0.3f, 4},
    {21, 4, 7, 0.3f, 4}, {22, 4, 7, 0.3f, 4}, {23, 4, 7, 0.3f, 4}, {24, 4, 7, 0.3f, 4}, {25, 4, 7, 0.3f, 4},
    {26, 4, 8, 0.3f, 4}, {27, 4, 8, 0.3f, 4}, {28, 4, 8, 0.3f, 4}, {29, 4, 8, 0.3f, 4}, {30, 4, 8, 0.3f, 5},
}};

const _CatLevelData& catLevelData(int level) {
    // The level is clamped before 1 is taken off, so the index stays within the table: level 0
    // gives row 0 and level 35 gives row 29.
    return catLevelDatas[static_cast<size_t>(std::clamp(level, 1, _levelDataCounts) - 1)];
}

MiniFindCatScene* MiniFindCatScene::create() {
    return mv::initAndAutorelease(new (std::nothrow) MiniFindCatScene());
}

mv::Scene* MiniFindCatScene::createScene() {
    return sceneWith(create());
}

MiniFindCatScene::MiniFindCatScene() : MiniBaseLayer(MINI_GAME_FIND_CAT) {
    // Loaded before init runs, because createUI ends in startGame, which already builds boxes from
    // the armature.
    preLoadResource();
}

MiniFindCatScene::~MiniFindCatScene() {
    unloadResource();
}

void MiniFindCatScene::preLoadResource() {
    mv::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSheet);
    if (!mv::ArmatureDataManager::getInstance().addArmatureFileInfo(kArmatureFile))
        mv::logError("MiniFindCatScene: the boxes' armature %s is missing", kArmatureFile);
}

bool MiniFindCatScene::init() {
    if (!mv::Layer::init())
        return false;
    createUI();
    return true;
}

mv::Node* MiniFindCatScene::getBoxLayer() const {
    return m_boxLayer;
}

void MiniFindCatScene::createUI() {
    const mv::Size window = mini::windowSize();
    mv::Widget* layout = mini::loadLayout(this, "Minigames/Mini_Game_FindCat.json");
    m_rootLayout = layout ? mini::seek<mv::Widget>(layout, "Panel_Game") : nullptr;
    if (m_rootLayout) {
        m_scoreLabel = layoutTopBar(m_rootLayout);
        mini::fitToWindow(mini::seek<mv::Widget>(m_rootLayout, "Image_Bg"));
        m_levelLabel = mini::seek<mv::TextAtlas>(m_rootLayout, "Label_Round");
    }
    m_boxLayer = mv::LayerColor::create({0, 0, 0, 0});
    // Centred, so that the wave's scale draws the boxes together around the middle.
    m_boxLayer->setAnchorPoint({0.5f, 0.5f});
    m_boxLayer->setPosition(window.width / 2, window.height / 2);
    // The layer's own colour has alpha 0; if its opacity cascaded, the boxes inside would be drawn
    // fully transparent.
    m_boxLayer->setCascadeOpacityEnabled(false);
    m_boxLayer->setCascadeColorEnabled(false);
    if (m_rootLayout)
        m_rootLayout->addChild(m_boxLayer, kBoxLayerZ);
    else
        addChild(m_boxLayer, kBoxLayerZ);

    // Touches may arrive from here on. startGame sets STATE_BUSY and the countdown leaves it so,
    // which makes onTouchBegan turn them down.
    listenForTouches();
    startGame();
}

void MiniFindCatScene::startGame() {
    m_countdownStep = 0;
    m_level = 1;
    m_score = 0;
    m_gameState = STATE_BUSY;
    refresh();
    const mv::Size window = mini::windowSize();
    mv::Layer* preview = mv::Layer::create();
    preview->setScale(0.8f);
    addChild(preview, kPreviewZ, kPreviewTag);
    // These two empty boxes are not registered as live objects; they belong to the preview layer
    // alone and go with it when step 4 of the countdown removes it by its tag.
    for (float x : {0.25f, 0.75f}) {
        if (Box* box = Box::create(kArmature, BOXSTATE_EMPTY)) {
            box->setPosition(x * window.width, 0.4f * window.height);
            preview->addChild(box);
        }
    }
    runCountdown(EFFECT_CAT_BG, nullptr, [this](int step) {
        if (step <= 3)
            return;
        removeChildByTag(kPreviewTag);
        createBoxWave();
    });
}

void MiniFindCatScene::createBoxWave() {
    mv::logDebug("=====FindCatGame::createBoxWave=====");
    for (auto it = getLiveObjects().rbegin(); it != getLiveObjects().rend(); ++it)
        if ((*it)->getParent())
            (*it)->removeFromParent();
    clearLiveObjects();

    const _CatLevelData& row = catLevelData(m_level);
    m_boxCount = row.boxCount;
    m_swapSeconds = row.swapSeconds;
    _BOX_SWAP_COUNT = row.swapCount;

    const mv::Size window = mini::windowSize();
    const float w = window.width;
    const float h = window.height;
    float scale = 0.9f;
    // Slots 0 and 1 form the lower row and 2 and 3 the upper one, which the values in _zOrers rely
    // on. Unused slots keep a zero point and are not reached, because the slot draws stay below
    // m_boxCount.
    switch (m_boxCount) {
        case 2:
            _points = {mv::Vec2{0.25f * w, 0.4f * h}, {0.75f * w, 0.4f * h}, {}, {}};
            scale = 0.9f;
            break;
        case 3:
            _points = {mv::Vec2{0.25f * w, 0.2f * h}, {0.75f * w, 0.2f * h}, {0.5f * w, 0.6f * h}, {}};
            scale = 0.8f;
            break;
        default:
            _points = {mv::Vec2{0.2f * w, 0.2f * h},
                       {0.8f * w, 0.2f * h},
                       {0.2f * w, 0.6f * h},
                       {0.8f * w, 0.6f * h}};
            scale = 0.7f;
            break;
    }
    m_boxLayer->runAction(mv::ScaleTo::create(0.2f, scale));

    // This is the cat's slot at the start of the wave. The swaps do not update it, so afterwards
    // the cat is known by its box's state and not by this number.
    m_catBox = static_cast<int>(randomNumber() % m_boxCount);
    for (int i = 0; i < m_boxCount; ++i) {
        Box* box = Box::create(kArmature, i == m_catBox ? BOXSTATE_CAT : BOXSTATE_EMPTY);
        if (!box)
            continue;
        box->setPosition(_points[static_cast<size_t>(i)]);
        box->setTarget(i);
        m_boxLayer->addChild(box, _zOrers[i]);
        addLiveObject(box);
    }
    m_gameState = STATE_BUSY;
    m_catFound = false;
    _cSwapeCount = 0;
    for (const auto& box : getLiveObjects())
        static_cast<Box*>(box.get())->playInitAnimation();
    runAction(mv::Sequence::create(mv::DelayTime::create(kWaveStartSeconds),
                                   mv::CallFunc::create([this] { randomSwapeBox(); })));
    // Advanced after the row was read, so during a wave m_level is already the next one: while the
    // boxes of level 1 move it holds 2. launchStars subtracts 1 for that reason.
    ++m_level;
}

Box* MiniFindCatScene::getBoxByIndex(int slot) const {
    for (const auto& node : getLiveObjects())
        if (auto* box = static_cast<Box*>(node.get()); box->getTarget() == slot)
            return box;
    return nullptr;
}

void MiniFindCatScene::randomSwapeBox() {
    int a = static_cast<int>(randomNumber() % m_boxCount);
    // The first swap of a wave always moves the cat's box.
    if (_cSwapeCount == 0)
        a = m_catBox;
    int b = static_cast<int>(randomNumber() % m_boxCount);
    while (b == a)
        b = static_cast<int>(randomNumber() % m_boxCount);
    Box* boxA = getBoxByIndex(a);
    Box* boxB = getBoxByIndex(b);
    // A move from the previous swap may still be running when the layer's timer fires, as both
    // take m_swapSeconds. Such a box is first put exactly on its slot, using the target it still
    // has, so this must come before the targets change.
    for (Box* box : {boxA, boxB}) {
        if (box && box->getNumberOfRunningActions() > 0) {
            box->stopAllActions();
            box->setPosition(_points[static_cast<size_t>(box->getTarget())]);
            box->setLocalZOrder(_zOrers[box->getTarget()]);
        }
    }
    if (!boxA || !boxB) {
        // A slot without its box would stall the game: the wave goes on to the tap.
        mv::logError("error ，target is null: slot %d or %d holds no box; the swaps end here", a, b);
        finishSwaps();
        return;
    }
    ++_cSwapeCount;
    // The targets change at once, while the boxes need m_swapSeconds to arrive. From here
    // getBoxByIndex answers with the box that is heading for a slot.
    boxA->setTarget(b);
    boxB->setTarget(a);
    boxA->runAction(mv::MoveTo::create(m_swapSeconds, _points[static_cast<size_t>(b)]));
    boxA->setLocalZOrder(_zOrers[b]);
    boxB->runAction(mv::MoveTo::create(m_swapSeconds, _points[static_cast<size_t>(a)]));
    boxB->setLocalZOrder(_zOrers[a]);
    runAction(mv::Sequence::create(mv::DelayTime::create(m_swapSeconds),
                                   mv::CallFunc::create([this] { onSwapDone(); })));
}

void MiniFindCatScene::onSwapDone() {
    mv::logDebug("_cSwapeCount=%d  ,_BOX_SWAP_COUNT=%d  ", _cSwapeCount, _BOX_SWAP_COUNT);
    // The count was raised when the swap began, so it includes the one just finished. With 3 swaps
    // the calls see 1, 2 and 3, and the third ends the swapping.
    if (_cSwapeCount < _BOX_SWAP_COUNT) {
        randomSwapeBox();
        return;
    }
    mv::logDebug("swape finished");
    finishSwaps();
}

void MiniFindCatScene::finishSwaps() {
    // Taps count from this moment, so a box can already be picked during the 0.4 s pulse.
    m_gameState = STATE_WAITING;
    for (const auto& box : getLiveObjects())
        box->runAction(
            mv::Sequence::create(mv::ScaleTo::create(0.2f, 1.1f), mv::ScaleTo::create(0.2f, 1.0f)));
}

bool MiniFindCatScene::onTouchBegan(mv::Touch* touch, mv::Event*) {
    if (m_gameState != STATE_WAITING || m_panelState != PANEL_NONE)
        return false;
    // The boxes stand in the scaled box layer: the touch is taken into its space.
    const mv::Vec2 point = m_boxLayer->convertToNodeSpace(touch->getLocation());
    Box* hit = nullptr;
    for (int slot : _checkSeq) {
        Box* box = getBoxByIndex(slot);
        if (box && box->collisionRect().containsPoint(point)) {
            hit = box;
            break;
        }
    }
    // A tap beside the boxes is claimed but costs nothing: the state stays STATE_WAITING and the
    // child can tap again.
    if (!hit)
        return true;
    m_gameState = STATE_BUSY;
    // Marked before the loop below, which skips the selected box so that its wrong-answer
    // animation is not replaced.
    hit->setSelected(true);
    if (hit->getState() == BOXSTATE_EMPTY) {
        hit->playOpenWrongAnimation(0);
        playEffect(EFFECT_JUNK);
    } else {
        hit->playOpenAnimation(0);
        m_catFound = true;
        playEffect(EFFECT_CAT_MIAO);
        launchStars(hit);
    }
    if (!m_catFound)
        for (const auto& node : getLiveObjects())
            if (auto* box = static_cast<Box*>(node.get()); !box->getSelected())
                box->playOpenAnimation(0.5f);
    m_gameState = STATE_BUSY;
    runAction(mv::Sequence::create(mv::DelayTime::create(kAnswerSeconds), mv::CallFunc::create([this] {
                                       if (m_catFound)
                                           createBoxWave();
                                       else
                                           showGameOverPanel();
                                   })));
    return true;
}

void MiniFindCatScene::launchStars(Box* box) {
    // The wave was built from the row of the level before the advance.
    const int stars = catLevelData(m_level - 1).stars;
    // The box's position is in the scaled box layer's space; going through world space gives this
    // layer's coordinates, in which the stars fly.
    const mv::Vec2 from = convertToNodeSpace(box->getParent()->convertToWorldSpace(box->getPosition()));
    for (int i = 0; i < stars; ++i)
        launchStar(from, m_scoreLabel, 0.5f, EFFECT_COIN2, [this] {
            // A star that lands after the game is over adds nothing. Otherwise the score rises by
            // one per landing, so a catch on level 16 adds its 4 points one by one.
            if (m_gameState == kGameStateOver)
                return;
            ++m_score;
            refresh();
            playEffect(EFFECT_COIN1);
        });
}

void MiniFindCatScene::refresh() {
    if (m_levelLabel)
        m_levelLabel->setString(std::to_string(m_level));
    if (m_scoreLabel)
        m_scoreLabel->setString(std::to_string(m_score));
}

void MiniFindCatScene::restartGame() {
    MiniBaseLayer::restartGame();
    mv::Director::getInstance().replaceScene(createScene());
}
