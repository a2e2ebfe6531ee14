/*
 * Runs the fishing game from a per-frame tick and two slower timers. createWaveFish sends fish
 * across the sea every 2 s, cunDownTick takes seconds off the clock, and tick stretches the rope
 * to the hook, tests for a catch and clears away fish that have crossed. A touch throws the hook;
 * the throw ends in hookBack, or tick cuts it short with reelIn, which leads to land or hookBack.
 * m_gameState allows one throw at a time. A caught fish moves from the live list to the hook and
 * then to the layer, and it pays out only when its stars or badge land.
 */
#include "MiniGames/MiniFishingScene.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGameData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Animate.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kSheet = "Minigames/Fishing/Fishing.plist";
constexpr const char* kBubbles = "Minigames/Fishing/effect_diaoyu_paopao.plist";
constexpr const char* kRopePicture = "Minigames/Fishing/fishrope.png";
constexpr const char* kTickTimer = "MiniFishingScene::tick";
constexpr const char* kWaveTimer = "MiniFishingScene::createWaveFish";
constexpr const char* kClockTimer = "MiniFishingScene::cunDownTick";
// The two tags keep throw and reel apart: the edge test in tick cuts short only an action with
// kThrowTag, so a hook already on its way back from the window's edge is not reeled in again.
constexpr int kThrowTag = 1000;
constexpr int kReelTag = 1001;
constexpr int kOverlayZ = 10;
constexpr int kFishZ = 11;
constexpr int kLandedZ = 5;
constexpr float kRopeHeight = 2.0f;
// The hook comes back at 700 units of rope per 5 s (140 a second).
constexpr float kReelUnitsPer5s = 700.0f;
constexpr float kRestLength = 100.0f;
constexpr float kThrowLength = 800.0f;
constexpr float kThrowSeconds = 3.0f;
// The band the fish swim in: 440 − h − 50 − 100 units above the floor line at 100.
constexpr int kBandTop = 290;
// Enough draws to find a free row with the sheet's fish; beyond them the last draw stands.
constexpr int kMaxRowDraws = 12;

}  // namespace

// Rows must stand in FISH_ID order, since they are indexed by the id. For the time fish the value
// must be 5 or 10, because land picks the badge picture by testing for 5 and uses the 10 picture
// otherwise. The last column multiplies the reel time: the fish in the last row pays 7 stars but
// takes twice as long to pull in.
const std::array<_FishData, kFishKinds> fishLevelDatas = {{
    {FISH_ID_0, "fishing_ani_fiah_01.png", 12.0f, FISH_KIND_STARS, 2, {0.1f, 0.3f}, 90, 1},
    {FISH_ID_1, "fishing_ani_fiah_02.png", 15.0f, FISH_KIND_STARS, 1, {0.1f, 0.3f}, 90, 1},
    {FISH_ID_2, "fishing_ani_fiah_03.png", 9.0f, FISH_KIND_STARS, 2, {0.4f, 0.9f}, 0, 1},
    {FISH_ID_3, "fishing_ani_fiah_04.png", 12.0f, FISH_KIND_TAKES_TIME, 5, {0.1f, 0.2f}, 90, 1},
    {FISH_ID_4, "fishing_ani_fiah_05.png", 7.5f, FISH_KIND_TAKES_TIME, 10, {0.1f, 0.2f}, 90, 1},
    {FISH_ID_5, "fishing_ani_fiah_06.png", 10.5f, FISH_KIND_GIVES_TIME, 5, {0.1f, 0.2f}, 90, 1},
    {FISH_ID_6, "fishing_ani_fiah_07.png", 7.5f, FISH_KIND_GIVES_TIME, 10, {0.1f, 0.2f}, 90, 1},
    {FISH_ID_7, "fishing_ani_fiah_08.png", 6.0f, FISH_KIND_STARS, 3, {0.4f, 0.9f}, 0, 1},
    {FISH_ID_8, "fishing_ani_fiah_09.png", 4.5f, FISH_KIND_STARS, 7, {0.1f, 0.4f}, 90, 2},
}};

// Maps a draw from 0 to 99 to a fish through cumulative upper bounds, so a fish's chance is the
// gap to the bound before it. A draw of 52 is not below 50 but is below 55, which gives FISH_ID_4,
// a fish with 5 chances in 100. The bounds must keep rising, and a draw of 100 or more ends at
// FISH_ID_8.
FISH_ID fishForDraw(int draw) {
    constexpr int kUpperBounds[kFishKinds] = {10, 30, 40, 50, 55, 70, 80, 95, 100};
    for (int i = 0; i < kFishKinds; ++i)
        if (draw < kUpperBounds[i])
            return static_cast<FISH_ID>(i);
    return FISH_ID_8;
}

MiniFishingScene* MiniFishingScene::create() {
    return mv::initAndAutorelease(new (std::nothrow) MiniFishingScene());
}

mv::Scene* MiniFishingScene::createScene() {
    return sceneWith(create());
}

MiniFishingScene::MiniFishingScene() : MiniBaseLayer(MINI_GAME_FISHING) {
    preLoadResource();
}

MiniFishingScene::~MiniFishingScene() {
    unloadResource();
}

void MiniFishingScene::preLoadResource() {
    mv::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSheet);
    if (MiniGTools* tools = MiniGTools::getInstance()) {
        tools->addAnimation("fish_ani_zengyi_", "ANI_ZENGYI", 99);
        tools->addAnimation("fish_ani_jianyi_", "ANI_JIANYI", 99);
    }
}

bool MiniFishingScene::init() {
    if (!mv::Layer::init())
        return false;
    createUI();
    return true;
}

void MiniFishingScene::createUI() {
    const mv::Size window = mini::windowSize();
    m_rootLayout = mini::loadLayout(this, "Minigames/Mini_Game_Fishing.json");
    mv::Widget* root = m_rootLayout;
    if (root) {
        m_scoreLabel = layoutTopBar(root, 33);
        float seaHeight = 0;
        if (auto* sea = mini::seek<mv::Widget>(root, "Image_Sea"); sea && sea->getContentSize().width > 0) {
            sea->setScaleX(window.width / sea->getContentSize().width);
            seaHeight = sea->getContentSize().height;
        }
        if (auto* sky = mini::seek<mv::Widget>(root, "Image_Sky"); sky && sky->getContentSize().height > 0) {
            sky->setScale(window.width / sky->getContentSize().width,
                          (window.height - seaHeight + 40) / sky->getContentSize().height);
            sky->setPositionY(window.height);
        }
        m_boat = mini::seek<mv::Widget>(root, "Img_Boat");
        if (m_boat) {
            // The boat is moved before its dots are read, because the rope's origin and the
            // landing point are stored as world positions and would not follow the boat
            // afterwards.
            m_boat->setPositionX(window.width / 2);
            if (auto* dot = mini::seek<mv::Widget>(m_boat, "Img_Boat_Dot1"))
                m_ropeOrigin = MiniGTools::toWorldPoint(dot);
            if (auto* dot = mini::seek<mv::Widget>(m_boat, "Img_Boat_Dot2"))
                m_landingPoint = MiniGTools::toWorldPoint(dot);
        }
        m_timeLabel = mini::seek<mv::TextAtlas>(root, "Label_Time");
    }
    mv::Node* parent = root ? static_cast<mv::Node*>(root) : this;

    listenForTouches();

    if (mv::ParticleBatchNode* batch = mini::particleBatchFor(kBubbles)) {
        parent->addChild(batch, kOverlayZ);
        if (mv::ParticleSystem* bubbles = mv::ParticleSystem::create(kBubbles)) {
            bubbles->setPosition(0.5f * window.width, 0);
            batch->addChild(bubbles);
        }
    }

    m_rope = mv::Scale9Sprite::create(kRopePicture, {1, 0, 6, 2});
    if (!m_rope)
        return;
    m_rope->setContentSize({kRestLength, kRopeHeight});
    // Anchored at its left end, the rope grows away from the boat when tick changes its width, and
    // the swing turns about that end.
    m_rope->setAnchorPoint({0, 0.5f});
    parent->addChild(m_rope, kOverlayZ);
    m_rope->setPosition(parent->convertToNodeSpace(m_ropeOrigin));
    m_rope->setColor(mv::Color3B::BLACK);
    m_rope->setRotation(90);
    // Rotation runs clockwise, so 90 hangs straight down, 135 leans left and 45 leans right. The
    // first leg covers 45 degrees and the later ones 90, all in 2.5 s, so the swing starts at half
    // speed.
    m_rope->runAction(mv::RepeatForever::create(
        mv::Sequence::create(mv::RotateTo::create(2.5f, 135), mv::RotateTo::create(2.5f, 45))));
    m_hook = mv::Sprite::createWithSpriteFrameName("fishing_ani_hook.png");
    if (m_hook) {
        // The hook is a child of the rope, so it swings along, and its x is the rope's length.
        // Turning it by -90 cancels the rope's 90, which leaves it upright when the rope hangs
        // straight down.
        m_hook->setAnchorPoint({0.5f, 1});
        m_hook->setRotation(-90);
        m_hook->setPosition(kRestLength, kRopeHeight * 0.5f);
        m_rope->addChild(m_hook);
    }
    schedule([this](float dt) { tick(dt); }, kTickTimer);
    startGame();
}

void MiniFishingScene::startGame() {
    m_time = kGameSeconds;
    m_score = 0;
    m_gameState = STATE_COUNTDOWN;
    m_countdownStep = 0;
    m_waveCount = 0;
    m_timeOver = false;
    refresh();
    runCountdown(EFFECT_FISH_BG, nullptr, [this](int step) {
        if (step > 3 && m_gameState == STATE_COUNTDOWN)
            m_gameState = STATE_READY;
    });
    unschedule(kWaveTimer);
    unschedule(kClockTimer);
    schedule([this](float dt) { createWaveFish(dt); }, 2.0f, kWaveTimer);
    schedule([this](float dt) { cunDownTick(dt); }, 1.0f, kClockTimer);
}

void MiniFishingScene::cunDownTick(float) {
    m_time = std::max(m_time - 1, 0);
    refresh();
    if (m_time > 0)
        return;
    unschedule(kWaveTimer);
    unschedule(kClockTimer);
    m_timeOver = true;
    showGameOverPanel();
}

void MiniFishingScene::refresh() {
    if (m_time < 0 || m_timeOver)
        m_time = 0;
    if (m_timeLabel)
        m_timeLabel->setString(MiniGTools::intToTime(m_time));
    if (m_scoreLabel)
        m_scoreLabel->setString(std::to_string(m_score));
}

void MiniFishingScene::createWaveFish(float) {
    if (!m_rootLayout)
        return;
    const mv::Size window = mini::windowSize();
    int count = 1;
    // The count starts at 0 and rises after each wave, so the 4th, 7th and 10th waves bring two or
    // three fish and the ones before and between them a single fish.
    if (m_waveCount > 0 && m_waveCount % 3 == 0)
        count = randomNumber() % 2 == 1 ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        const FISH_ID id = fishForDraw(static_cast<int>(randomNumber() % 100));
        const _FishData& row = fishLevelDatas[id];
        Fish* fish = Fish::create(row.image, id);
        if (!fish)
            continue;
        m_rootLayout->addChild(fish, kFishZ);
        const mv::Size size = fish->getContentSize();
        const char* badge = row.kind == FISH_KIND_TAKES_TIME   ? "ANI_JIANYI"
                            : row.kind == FISH_KIND_GIVES_TIME ? "ANI_ZENGYI"
                                                               : nullptr;
        if (badge) {
            if (mv::Animation* animation = mv::AnimationCache::getInstance().getAnimation(badge)) {
                mv::Sprite* mark = mv::Sprite::create();
                mark->setPosition(row.kind == FISH_KIND_TAKES_TIME
                                      ? mv::Vec2{0.7f * size.width, 0.44f * size.height}
                                      : mv::Vec2{0.5f * size.width, 0.5f * size.height});
                fish->addChild(mark);
                mark->runAction(mv::RepeatForever::create(mv::Animate::create(animation)));
            }
        }
        // The rows the fish swim in: a fish taller than the band is logged and kept at its bottom.
        int band = static_cast<int>(kBandTop - size.height);
        if (band <= 0) {
            mv::logError("MiniFishingScene: %s is too tall for the sea (%g units)", row.image.c_str(),
                         static_cast<double>(size.height));
            band = 1;
        }
        // The centre is drawn so that the whole fish stays in the band: for a fish 60 units high
        // the band is 230 and y runs from 130 to 359. Up to 11 further draws look for a row at
        // least half the previous fish's height away from that fish, which may belong to an
        // earlier wave.
        float y = static_cast<float>(randomNumber() % band) + size.height / 2 + 100;
        for (int draw = 1; draw < kMaxRowDraws && std::fabs(y - m_lastFishY) < m_lastFishHalfHeight; ++draw)
            y = static_cast<float>(randomNumber() % band) + size.height / 2 + 100;
        m_lastFishY = y;
        m_lastFishHalfHeight = size.height / 2;

        // The path runs from half a fish outside one edge to half a fish outside the other. With a
        // window 960 wide and a fish of 80, a fish going right starts at -40, moves 1040 and ends
        // at 1000, out of sight at both ends.
        float distance = window.width + size.width;
        if (randomNumber() % 10 > 4) {
            fish->setDirection(FISH_DIRECTION_RIGHT);
            fish->setScaleX(-1);
            fish->setPosition(-size.width / 2, y);
        } else {
            fish->setDirection(FISH_DIRECTION_LEFT);
            fish->setPosition(window.width + size.width / 2, y);
            distance = -distance;
        }
        const float delay = i == 0 ? 0.0f : 0.1f + static_cast<float>(randomNumber() % 30) / 100.0f;
        fish->runAction(mv::Sequence::create(
            mv::DelayTime::create(delay), mv::MoveBy::create(row.crossSeconds, {distance, 0}),
            mv::CallFunc::create([this, fish] { onFishFinishAction(fish); })));
        addLiveObject(fish);
    }
    ++m_waveCount;
}

void MiniFishingScene::onFishFinishAction(Fish* fish) {
    // This is called from the fish's own action, so the fish is only marked and hidden here; tick
    // removes it afterwards through removePoolFish.
    fish->setIsFinishMove(true);
    fish->setVisible(false);
}

void MiniFishingScene::removePoolFish(Fish* fish) {
    // Leaving the parent and the live list may drop the last references, and the fish is still
    // used in between, so this one holds it until the function ends.
    mv::RefPtr<Fish> keep(fish);
    fish->stopAllActions();
    fish->removeFromParent();
    removeLiveObject(fish);
}

void MiniFishingScene::removeFish(mv::Node* fish) {
    fish->stopAllActions();
    fish->removeFromParent();
}

bool MiniFishingScene::onTouchBegan(mv::Touch*, mv::Event*) {
    if (m_gameState != STATE_READY || m_panelState != PANEL_NONE || !m_rope || !m_hook)
        return false;
    // The swing stops where it is while the hook is out.
    m_rope->pause();
    m_gameState = STATE_HOOK_OUT;
    // The hook runs 700 units out and 700 back, 3 s each way, and hookBack then makes the game
    // ready again. The touch point plays no part; the direction is the angle at which the rope
    // stopped.
    mv::Action* cast =
        mv::Sequence::create(mv::MoveTo::create(kThrowSeconds, {kThrowLength, kRopeHeight / 2}),
                             mv::MoveTo::create(kThrowSeconds, {kRestLength, kRopeHeight / 2}),
                             mv::CallFunc::create([this] { hookBack(); }));
    cast->setTag(kThrowTag);
    m_hook->runAction(cast);
    return true;
}

Fish* MiniFishingScene::getHookedFish() const {
    if (!m_hook)
        return nullptr;
    for (mv::Node* child : m_hook->getChildren())
        if (auto* fish = dynamic_cast<Fish*>(child))
            return fish;
    return nullptr;
}

mv::Vec2 MiniFishingScene::hookPoint() const {
    if (!m_rope || !m_hook)
        return m_ropeOrigin;
    // The result is in world space, at the middle of the hook. Rotation is clockwise while y
    // points up, hence the minus sign: at 90 degrees, with a rope of 100 and a hook 40 high, the
    // point is 120 straight below the origin.
    const float length = m_rope->getContentSize().width + m_hook->getContentSize().height / 2;
    const float angle = m_rope->getRotation() * 0.017453292f;
    return m_ropeOrigin + mv::Vec2{std::cos(angle) * length, -std::sin(angle) * length};
}

void MiniFishingScene::startRopeSound() {
    // tick can start a second reel while the first is running, when an empty hook on its way back
    // meets a fish. Stopping the old loop first keeps its handle from being lost while it plays
    // on.
    stopRopeSound();
    if (MiniGTools* tools = MiniGTools::getInstance())
        m_ropeSound = tools->playEffect(EFFECT_ROPE, true);
}

void MiniFishingScene::stopRopeSound() {
    if (MiniGTools* tools = MiniGTools::getInstance(); tools && m_ropeSound != 0)
        tools->stopEffect(m_ropeSound);
    m_ropeSound = 0;
}

void MiniFishingScene::reelIn(float seconds, bool landing) {
    mv::Action* reel = mv::Sequence::create(mv::MoveTo::create(seconds, {kRestLength, kRopeHeight / 2}),
                                            mv::CallFunc::create([this, landing] {
                                                if (landing)
                                                    land();
                                                else
                                                    hookBack();
                                            }));
    reel->setTag(kReelTag);
    m_hook->runAction(reel);
    startRopeSound();
}

void MiniFishingScene::hookBack() {
    if (m_rope)
        m_rope->resume();
    // A throw still out when the clock ran out leaves the game over.
    if (m_gameState != kGameStateOver)
        m_gameState = STATE_READY;
    stopRopeSound();
}

void MiniFishingScene::tick(float) {
    if (!m_rope || !m_hook)
        return;
    m_rope->setContentSize({m_hook->getPositionX(), kRopeHeight});
    if (m_gameState == STATE_HOOK_OUT) {
        const mv::Size window = mini::windowSize();
        const mv::Vec2 point = hookPoint();
        const float ropeWidth = m_rope->getContentSize().width;
        if (m_hook->getActionByTag(kThrowTag) && (point.x <= 0 || point.x >= window.width || point.y < 0)) {
            m_hook->stopActionByTag(kThrowTag);
            // With the rope at 450 the hook has 350 units to go, which takes 350 / 700 * 5 = 2.5
            // s.
            reelIn((ropeWidth - kRestLength) / kReelUnitsPer5s * 5.0f, false);
        }
        const float hookSide = m_hook->getContentSize().height;
        // The hook's square and the fish's both take the picture's height as their side, so a fish
        // longer than it is high is caught near its middle and not by its ends.
        const mv::Rect hookRect{point.x - hookSide / 2, point.y - hookSide / 2, hookSide, hookSide};
        const auto& fishes = getLiveObjects();
        for (auto it = fishes.rbegin(); it != fishes.rend() && !getHookedFish(); ++it) {
            auto* fish = static_cast<Fish*>(it->get());
            if (fish->getIsFinishMove() || !fish->getParent())
                continue;
            const float side = fish->getContentSize().height;
            const mv::Vec2 at = MiniGTools::toWorldPoint(fish);
            if (!hookRect.intersectsRect({at.x - side / 2, at.y - side / 2, side, side}))
                continue;
            const _FishData& row = fishLevelDatas[fish->getFishID()];
            mv::RefPtr<Fish> keep(fish);
            fish->stopAllActions();
            fish->removeFromParent();
            // Takes off the time mark, which would otherwise hang on the hook with the fish.
            fish->removeAllChildren();
            fish->setPosition(0, hookSide * 0.5f);
            fish->setAnchorPoint(row.hookAnchor);
            // Undoes the mirroring of a fish that swam right, so that the row's anchor and
            // rotation fit both directions.
            fish->setScaleX(1);
            fish->setRotation(row.hookRotation);
            m_hook->addChild(fish);
            removeLiveObject(fish);
            m_hook->stopAllActions();
            // From a rope of 450, a fish with reelFactor 1 takes 2.5 s to come in and FISH_ID_8,
            // with factor 2, takes 5 s.
            reelIn(row.reelFactor * 5.0f * ((ropeWidth - kRestLength) / kReelUnitsPer5s), true);
            // removeLiveObject has changed the list being walked, so the loop must end here.
            break;
        }
    }
    // Collected first, because removePoolFish changes the live list and would upset a loop running
    // over it.
    std::vector<Fish*> finished;
    for (const auto& node : getLiveObjects())
        if (auto* fish = static_cast<Fish*>(node.get()); fish->getIsFinishMove())
            finished.push_back(fish);
    for (Fish* fish : finished)
        removePoolFish(fish);
}

void MiniFishingScene::land() {
    if (Fish* fish = getHookedFish()) {
        mv::RefPtr<Fish> keep(fish);
        // Read while the fish still hangs on the hook; once it has left its parent, its position
        // no longer leads to a place in the world.
        const mv::Vec2 world = MiniGTools::toWorldPoint(fish);
        fish->removeFromParent();
        fish->setPosition(convertToNodeSpace(world));
        addChild(fish, kLandedZ);
        const _FishData& row = fishLevelDatas[fish->getFishID()];
        const mv::Vec2 at = fish->getPosition();
        const mv::Size window = mini::windowSize();
        const int value = row.value;
        switch (row.kind) {
            case FISH_KIND_STARS:
                playEffect(EFFECT_COIN2);
                for (int i = 0; i < value; ++i)
                    launchStar(at, m_scoreLabel, 0.2f, -1, [this] { onAddCoinCallback(); });
                break;
            case FISH_KIND_TAKES_TIME:
                if (mv::Sprite* flash = mv::Sprite::createWithSpriteFrameName("fish_attack_effect.png")) {
                    flash->setPosition(window.width / 2, window.height / 2);
                    flash->setScale(window.width / flash->getContentSize().width,
                                    window.height / flash->getContentSize().height);
                    addChild(flash, kOverlayZ);
                    flash->runAction(mv::Sequence::create(
                        mv::Repeat::create(
                            mv::Sequence::create(mv::FadeOut::create(0.1f), mv::FadeIn::create(0.1f)), 3),
                        mv::RemoveSelf::create()));
                }
                playEffect(EFFECT_DAMAGE);
                launchTimeBadge(at, value == 5 ? "fish_sub_5s.png" : "fish_sub_10s.png", m_timeLabel, 0.2f,
                                {0.5f, 0.5f}, [this, value] { onSubTimeCallback(value); });
                break;
            default:
                launchTimeBadge(at, value == 5 ? "fish_add_5s.png" : "fish_add_10s.png", m_timeLabel, 0.2f,
                                {0.5f, 0.5f}, [this, value] { onAddTimeCallback(value); });
                break;
        }
        fish->runAction(mv::Sequence::create(
            mv::Spawn::create(mv::JumpTo::create(1.0f, convertToNodeSpace(m_landingPoint), 200, 1),
                              mv::ScaleTo::create(1.0f, 0)),
            mv::CallFuncN::create([](mv::Node* node) { removeFish(node); })));
        // The spin is a separate action because it never ends and would hold up a sequence;
        // removeFish stops it after the 1 s jump.
        fish->runAction(mv::RepeatForever::create(mv::RotateBy::create(1.0f, 360)));
    }
    // Reached with or without a fish, and right away, so the next throw can start while the fish
    // is still flying to the boat.
    hookBack();
}

void MiniFishingScene::onAddCoinCallback() {
    if (m_gameState == kGameStateOver)
        return;
    ++m_score;
    refresh();
    playEffect(EFFECT_COIN1);
}

void MiniFishingScene::onAddTimeCallback(int seconds) {
    if (m_gameState == kGameStateOver)
        return;
    // The clock cannot rise above its starting value: when 4 s have passed, a fish that gives 10 s
    // returns only those 4.
    m_time = std::min(m_time + seconds, kGameSeconds);
    refresh();
    playEffect(EFFECT_INCREASE_TIME);
}

void MiniFishingScene::onSubTimeCallback(int seconds) {
    if (m_gameState == kGameStateOver)
        return;
    // With 3 s left, a fish that takes 5 s sets the clock to 0 and not to -2. That does not end
    // the game here; cunDownTick does so on its next call.
    m_time = std::max(m_time - seconds, 0);
    refresh();
    playEffect(EFFECT_DECREASE_TIME);
}

void MiniFishingScene::pauseMiniGame() {
    MiniBaseLayer::pauseMiniGame();
}

void MiniFishingScene::resumeMiniGame() {
    // The check must follow the base call, which may set the swing going again. A hook with
    // running actions is being thrown or reeled in; at rest it has none.
    MiniBaseLayer::resumeMiniGame();
    // The swing stays stopped while the hook is out.
    if (m_rope && m_hook && m_hook->getNumberOfRunningActions() > 0)
        m_rope->pause();
}

void MiniFishingScene::restartGame() {
    MiniBaseLayer::restartGame();
    mv::Director::getInstance().replaceScene(createScene());
}
