/*
 * Runs the mouse-hitting game from layout to game over. createUI measures the board and derives
 * the lanes from it, then startGame runs the countdown, which starts two timers: one takes seconds
 * off the clock, the other sends waves of mice. A tap picks a lane and strikes; a mouse leaves
 * either through its finished hit animation or through the end of its run, and both ways meet in
 * removeMouse. Score and time penalties are applied in callbacks handed to the flying stars and
 * badges, so these check first that the game is not over.
 */
#include "MiniGames/MiniHitMouseScene.h"

#include <algorithm>
#include <new>

#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGameData.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kArmature = "HitMouseAni";
constexpr const char* kSheet = "Minigames/HitMouse/hitmouse.plist";
constexpr const char* kArmatureFile = "Minigames/HitMouse/HitMouseAni.json";
constexpr const char* kBlast = "Minigames/HitMouse/effect_dalaoshu_bao_add.plist";
constexpr const char* kStarBurst = "Minigames/HitMouse/effect_dalaoshu_star.plist";
constexpr const char* kClockTimer = "MiniHitMouseScene::tick";
constexpr const char* kWaveTimer = "MiniHitMouseScene::createMouseWave";
constexpr int kHitterStrike = 0;
constexpr int kHitterStand = 1;
constexpr int kMouseZ = 3;
constexpr int kHitterZ = 8;
constexpr int kBatchZ = 9;
// The zone spans x 650 to 750 in every lane. As a mouse's box reaches 80 to each side, a mouse can
// be struck while its position is between about 570 and 830.
constexpr float kStrikeZoneX = 650;
constexpr float kStrikeZoneWidth = 100;
constexpr float kStartX = -100;
// Added to the run width, this gives the distance of a run. From the start at -100, a run width of
// 800 gives 950 to travel and an end at x 850, 50 past the run.
constexpr float kRunBeyond = 150;
constexpr EFFECT_MUSIC kMissSounds[MiniHitMouseScene::kLanes] = {EFFECT_HIT1, EFFECT_HIT2, EFFECT_HIT3,
                                                                 EFFECT_HIT4};

}  // namespace

MiniHitMouseScene* MiniHitMouseScene::create() {
    return mv::initAndAutorelease(new (std::nothrow) MiniHitMouseScene());
}

mv::Scene* MiniHitMouseScene::createScene() {
    return sceneWith(create());
}

MiniHitMouseScene::MiniHitMouseScene() : MiniBaseLayer(MINI_GAME_HIT_MOUSE) {
    // Loading here puts the armature in place before init, where createUI creates the hitter from
    // it.
    preLoadResource();
}

MiniHitMouseScene::~MiniHitMouseScene() {
    m_lanesTaken.clear();
    unloadResource();
}

void MiniHitMouseScene::preLoadResource() {
    mv::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSheet);
    if (!mv::ArmatureDataManager::getInstance().addArmatureFileInfo(kArmatureFile))
        mv::logError("MiniHitMouseScene: the mice's armature %s is missing", kArmatureFile);
}

bool MiniHitMouseScene::init() {
    if (!mv::Layer::init())
        return false;
    createUI();
    return true;
}

void MiniHitMouseScene::createUI() {
    const mv::Size window = mini::windowSize();
    // The game also starts without a layout, but then the lanes have no height and createMouseWave
    // returns at once.
    m_rootLayout = mini::loadLayout(this, "Minigames/Mini_Game_HitMouse.json");
    mv::Widget* root = m_rootLayout;
    float boardHeight = 0;
    if (root) {
        m_scoreLabel = layoutTopBar(root);
        auto fillHeight = [&window](mv::Widget* widget) {
            if (widget && widget->getContentSize().height > 0)
                widget->setScaleY(window.height / widget->getContentSize().height);
        };
        if (auto* bg = mini::seek<mv::Widget>(root, "Image_Bg")) {
            fillHeight(bg);
            // Only the background's height is scaled here, so its content width serves as the run
            // width. The house is stretched over the rest: a window 1136 wide with a run of 800
            // leaves it 336.
            m_runWidth = bg->getContentSize().width;
        }
        if (auto* house = mini::seek<mv::Widget>(root, "Image_House")) {
            fillHeight(house);
            if (house->getContentSize().width > 0)
                house->setScaleX((window.width - m_runWidth) / house->getContentSize().width);
        }
        fillHeight(mini::seek<mv::Widget>(root, "Image_Line"));
        fillHeight(mini::seek<mv::Widget>(root, "Image_Line_Shadown"));
        if (auto* board = mini::seek<mv::Widget>(root, "Image_Board")) {
            board->setPositionY(window.height / 2);
            boardHeight = board->getContentSize().height;
        }
        m_timeLabel = mini::seek<mv::TextAtlas>(root, "Label_Time");
    }
    m_hitter = mv::Armature::create(kArmature);
    if (m_hitter) {
        m_hitter->setPosition(m_runWidth + 10, window.height / 2);
        addChild(m_hitter, kHitterZ);
        m_hitter->getAnimation()->playWithIndex(kHitterStand);
        // In a window 640 high the hitter keeps its own size; at 960 it grows by 1.5.
        m_hitter->setScale(window.height / 640);
    }
    m_laneHeight = boardHeight / kLanes;
    // Lane 0 is the lowest. The 2 is half of kLanes and must change with it. A board 480 high in a
    // window 640 high gives lanes of 120, edges at 80, 200, 320, 440 and 560, and a first centre
    // at 140.
    m_laneEdges[0] = window.height / 2 - 2 * m_laneHeight;
    for (int k = 1; k <= kLanes; ++k)
        m_laneEdges[static_cast<size_t>(k)] = m_laneEdges[static_cast<size_t>(k - 1)] + m_laneHeight;
    for (size_t k = 0; k < kLanes; ++k) {
        m_laneCentres[k] = m_laneEdges[k] + m_laneHeight / 2;
        m_strikeZones[k] = {kStrikeZoneX, m_laneEdges[k], kStrikeZoneWidth, m_laneHeight};
    }
    m_blastBatch = mini::particleBatchFor(kBlast);
    if (m_blastBatch)
        addChild(m_blastBatch, kBatchZ);
    m_starBatch = mini::particleBatchFor(kStarBurst);
    if (m_starBatch)
        addChild(m_starBatch, kBatchZ);

    listenForTouches();
    startGame();
}

void MiniHitMouseScene::startGame() {
    // No lane has been tapped yet; hitCheck strikes nothing while this is negative.
    m_currentLane = -1;
    m_waveCount = 0;
    m_time = kGameSeconds;
    m_score = 0;
    m_countdownStep = 0;
    refresh();
    m_gameState = STATE_COUNTDOWN;
    runCountdown(
        EFFECT_MOUSE_BG,
        [this](int step) {
            // Play is declared open at step 3, while the clock and the waves wait for step 4 in
            // the other callback.
            if (step == 3)
                m_gameState = STATE_PLAYING;
        },
        [this](int step) {
            if (step != 4)
                return;
            unschedule(kClockTimer);
            unschedule(kWaveTimer);
            schedule([this](float dt) { tick(dt); }, 1.0f, kClockTimer);
            schedule([this](float dt) { createMouseWave(dt); }, 4.0f, kWaveTimer);
            // The wave timer first fires after four seconds, so the opening wave is sent by hand.
            createMouseWave(0);
        });
}

void MiniHitMouseScene::tick(float) {
    // One call stands for one second. A penalty may already have brought the time to 0; the game
    // then ends here, at the next tick.
    m_time = std::max(m_time - 1, 0);
    refresh();
    if (m_time > 0)
        return;
    // Both timers stop before the panel opens, so no further tick opens it again and no new wave
    // starts behind it.
    unschedule(kClockTimer);
    unschedule(kWaveTimer);
    showGameOverPanel();
}

void MiniHitMouseScene::refresh() {
    if (m_gameState == kGameStateOver)
        m_time = 0;
    if (m_timeLabel)
        m_timeLabel->setString(MiniGTools::intToTime(m_time));
    if (m_scoreLabel)
        m_scoreLabel->setString(std::to_string(m_score));
}

void MiniHitMouseScene::createMouseWave(float) {
    if (!m_rootLayout)
        return;
    int count = 1;
    // Waves 4, 8, 12 and so on, counted from 0, have an even chance of bringing two mice.
    if (m_waveCount > 0 && m_waveCount % 4 == 0)
        count = randomNumber() % 2 == 1 ? 2 : 1;
    m_lanesTaken.clear();
    const float distance = m_runWidth + kRunBeyond;
    // A lane change lands somewhere in the run's second quarter; a run narrower than four units
    // has no quarter to draw from.
    const int quarter = std::max(1, static_cast<int>(m_runWidth / 4));
    for (int i = 0; i < count; ++i) {
        const int d = static_cast<int>(randomNumber() % 100);
        MOUSE kind = MOUSE_SLOW;
        // Waves 0 to 3 are all slow. After that, d from 0 to 49 gives a slow mouse, 50 to 79 a
        // lane changer and 80 to 99 a fast one: 50, 30 and 20 percent.
        if (m_waveCount > 3)
            kind = d < 50 ? MOUSE_SLOW : d < 80 ? MOUSE_LANE_CHANGER : MOUSE_FAST;
        Mouse* mouse = Mouse::create(kArmature, kind);
        if (!mouse)
            continue;
        mouse->playRunAnimation();
        int lane = static_cast<int>(randomNumber() % kLanes);
        // Draws again until the lane is free, so two mice of a wave never start in the same lane.
        // The loop can end because a wave has at most two mice for four lanes.
        while (std::find(m_lanesTaken.begin(), m_lanesTaken.end(), lane) != m_lanesTaken.end())
            lane = static_cast<int>(randomNumber() % kLanes);
        m_lanesTaken.push_back(lane);
        mouse->setPosition(kStartX, laneCentre(lane));
        // The second mouse sets off 0.2 to 1.19 seconds after the first.
        const float delay = i == 0 ? 0.0f : 0.2f + static_cast<float>(randomNumber() % 100) / 100.0f;
        m_rootLayout->addChild(mouse, kMouseZ);

        std::vector<mv::FiniteTimeAction*> run{mv::DelayTime::create(delay)};
        switch (kind) {
            case MOUSE_SLOW:
                run.push_back(mv::MoveBy::create(6.0f, {distance, 0}));
                break;
            case MOUSE_FAST:
                run.push_back(mv::MoveBy::create(1.5f, {distance, 0}));
                break;
            case MOUSE_LANE_CHANGER: {
                const float first = m_runWidth / 2 + static_cast<float>(randomNumber() % quarter);
                const float rest = distance - first;
                int dir = randomNumber() % 2 == 1 ? 1 : -1;
                // In the outer lanes the direction is forced inwards, or the mouse would leave the
                // board.
                if (lane == 0)
                    dir = 1;
                if (lane == kLanes - 1)
                    dir = -1;
                // Each leg's time is its share of the distance times 3 seconds, which keeps the
                // speed constant. With a distance of 950, a first leg of 400 takes about 1.26
                // seconds and the remaining 550 about 1.74; a sidestep of 120 adds about 0.38.
                run.push_back(mv::MoveBy::create(first / distance * 3, {first, 0}));
                run.push_back(mv::MoveBy::create(m_laneHeight / distance * 3,
                                                 {0, m_laneHeight * static_cast<float>(dir)}));
                run.push_back(mv::MoveBy::create(rest / distance * 3, {rest, 0}));
                break;
            }
        }
        // Reached only if the run is not stopped earlier, so arriving here means that the mouse
        // has escaped.
        run.push_back(mv::CallFunc::create([this, mouse] { onMouseFinishAction(mouse); }));
        mouse->runAction(mv::Sequence::create(run));
        addLiveObject(mouse);
    }
    ++m_waveCount;
}

bool MiniHitMouseScene::onTouchBegan(mv::Touch* touch, mv::Event*) {
    // No strikes behind the pause or the game-over panel.
    if (m_panelState != PANEL_NONE || m_gameState == kGameStateOver)
        return false;
    const float y = touch->getLocation().y;
    // A tap above or below the lanes is accepted but neither moves the hitter nor strikes.
    if (y < m_laneEdges[0] || y > m_laneEdges[kLanes])
        return true;
    // The search leaves out each lane's upper edge, so a tap exactly on the topmost edge keeps
    // this starting value, the top lane.
    int lane = kLanes - 1;
    for (int k = 0; k < kLanes; ++k)
        if (y >= m_laneEdges[static_cast<size_t>(k)] && y < m_laneEdges[static_cast<size_t>(k + 1)]) {
            lane = k;
            break;
        }
    m_currentLane = lane;
    if (m_hitter)
        m_hitter->setPositionY(laneCentre(lane));
    hitCheck();
    return true;
}

void MiniHitMouseScene::hitCheck() {
    if (m_hitter)
        m_hitter->getAnimation()->playWithIndex(kHitterStrike);
    if (m_currentLane < 0)
        return;
    const mv::Rect& zone = strikeZone(m_currentLane);
    // The loop walks its own copy of the list, so changes to the live objects cannot upset the
    // iteration.
    const auto mice = getLiveObjects();
    for (auto it = mice.rbegin(); it != mice.rend(); ++it) {
        auto* mouse = static_cast<Mouse*>(it->get());
        // A struck mouse stays in the list until its hit animation is complete; skipping it here
        // keeps it from paying out twice.
        if (mouse->getState() != MOUSESTATE_RUNNING)
            continue;
        if (!zone.intersectsRect(mouse->collisionRect())) {
            playEffect(kMissSounds[m_currentLane]);
            continue;
        }
        // This also drops the callback at the end of the run, so a struck mouse cannot count as an
        // escape as well.
        mouse->stopAllActions();
        mouse->setState(MOUSESTATE_HIT);
        mouse->playDieAnimation();
        // The order matters: playDieAnimation clears the movement callback, so it has to be set
        // afterwards, or the mouse would never be removed.
        mouse->getAnimation()->setMovementEventCallFunc(
            [this](mv::Armature* armature, mv::MovementEventType type, const std::string& name) {
                movementCallback(armature, type, name);
            });
        playEffect(EFFECT_HIT_MOUSE);
        const mv::Vec2 at = convertToNodeSpace(MiniGTools::toWorldPoint(mouse));
        burst(m_blastBatch, kBlast, at);
        burst(m_starBatch, kStarBurst, at);
        playEffect(EFFECT_COIN2);
        // One star is launched per point, and each adds its point in its own callback. Stars that
        // report after the game is over no longer count.
        for (int i = 0; i < Mouse::starsWhenHit(mouse->getMouse()); ++i)
            launchStar(at, m_scoreLabel, 0, -1, [this] {
                if (m_gameState == kGameStateOver)
                    return;
                ++m_score;
                refresh();
                playEffect(EFFECT_COIN1);
            });
    }
}

void MiniHitMouseScene::burst(mv::ParticleBatchNode* batch, const char* file, mv::Vec2 at) {
    if (!batch)
        return;
    if (mv::ParticleSystem* particles = mv::ParticleSystem::create(file)) {
        particles->setAutoRemoveOnFinish(true);
        particles->setPosition(at);
        batch->addChild(particles);
    }
}

void MiniHitMouseScene::movementCallback(mv::Armature* armature, mv::MovementEventType type,
                                         const std::string& name) {
    if (type != mv::MovementEventType::Complete)
        return;
    mv::logDebug("finishAniName=%s", name.c_str());
    removeMouse(armature);
}

void MiniHitMouseScene::onMouseFinishAction(Mouse* mouse) {
    playEffect(EFFECT_ESCAPE);
    // The penalty is read now and captured by value, because the mouse is removed below and may be
    // gone when the badge's callback runs.
    const int penalty = Mouse::escapePenalty(mouse->getMouse());
    launchTimeBadge(convertToNodeSpace(MiniGTools::toWorldPoint(mouse)),
                    Mouse::escapePicture(mouse->getMouse()), m_timeLabel, 0, {1, 0.5f}, [this, penalty] {
                        if (m_gameState == kGameStateOver)
                            return;
                        m_time = std::max(m_time - penalty, 0);
                        refresh();
                        playEffect(EFFECT_DECREASE_TIME);
                    });
    removeMouse(mouse);
}

void MiniHitMouseScene::removeMouse(mv::Node* mouse) {
    // Leaving the parent and the live list can drop the last references; this one keeps the mouse
    // alive until both steps are done.
    mv::RefPtr<mv::Node> keep(mouse);
    mouse->stopAllActions();
    mouse->removeFromParent();
    removeLiveObject(mouse);
}

void MiniHitMouseScene::restartGame() {
    MiniBaseLayer::restartGame();
    // Nothing is reset in this layer: a new scene starts over with its own countdown, score and
    // lanes.
    mv::Director::getInstance().replaceScene(createScene());
}
