/*
 * Gives the mini games their common frame: the countdown, the top bar, the pause and game over
 * panels, muting, and pictures that fly to a label. m_panelState decides what the back key and the
 * pause button do. Pausing saves the volumes and stops this layer, and the ways out of a pause put
 * the volumes back. Panels join the running scene beside the layer, not inside it, so their own
 * actions can run while the layer stands still. The score measured against getTargetScore()
 * decides both what the game over panel shows and where quitting leads.
 */
#include "MiniGames/MiniBaseLayer.h"

#include <algorithm>

#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGame.h"
#include "MiniGames/MiniGameData.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kCountdownStepSeconds = 0.6f;
// Sizes the picture array and sets the number of repeats. Raising it without adding a picture
// would leave a null entry at the end of the array.
constexpr int kCountdownSteps = 4;
constexpr const char* kCountdownPictures[kCountdownSteps] = {
    "Minigames/Common/countdown_03.png", "Minigames/Common/countdown_02.png",
    "Minigames/Common/countdown_01.png", "Minigames/Common/countdown_go.png"};
constexpr const char* kStarPicture = "Minigames/Common/ui_minigame_floor_stars.png";
constexpr const char* kTimeBadgePicture = "Minigames/Common/mini_ui_info_time.png";
constexpr int kOverlayZ = 10;

// Length of one of the three scaling steps in delayShowNode(), so a whole pop-in takes 0.15 s
// fast, 0.3 s normal and 0.45 s slow.
float showStepSeconds(int speed) {
    switch (speed) {
        case MINI_FORM_SHOW_FAST:
            return 0.05f;
        case MINI_FORM_SHOW_SLOW:
            return 0.15f;
        default:
            return 0.1f;
    }
}

MiniGTools& tools() {
    // The instance exists once the module runs; a failed allocation there is the end of the game.
    return *MiniGTools::getInstance();
}

}  // namespace

MiniBaseLayer::MiniBaseLayer(int gameIndex) : m_gameIndex(gameIndex) {
    // The back key follows the panel on show: with none it pauses, on the pause panel it resumes,
    // and on the game over panel it quits.
    m_backKey.attach(this, [this] {
        switch (m_panelState) {
            case PANEL_NONE:
                showPausePanel();
                break;
            case PANEL_PAUSE:
                resumeGame();
                break;
            default:
                quitGame();
                break;
        }
    });
}

MiniBaseLayer::~MiniBaseLayer() {
    m_liveObjects.clear();
    // A game's sounds end with it.
    if (MiniGTools* tools = MiniGTools::getInstance())
        tools->stopAllSound();
}

// A null game still yields a scene, just an empty one.
mv::Scene* MiniBaseLayer::sceneWith(MiniBaseLayer* game) {
    mv::Scene* scene = mv::Scene::create();
    if (scene && game)
        scene->addChild(game);
    return scene;
}

void MiniBaseLayer::onEnter() {
    mv::Layer::onEnter();
    // The key is live only between onEnter() and onExit(), so a layer that is off screen does not
    // react to it.
    m_backKey.setEnabled(true);
}

void MiniBaseLayer::onExit() {
    mv::Layer::onExit();
    m_backKey.setEnabled(false);
}

// An index outside the table gives a target of 0, which a score of 0 already meets in quitGame()
// and showGameOverPanel().
int MiniBaseLayer::getTargetScore() const {
    return m_gameIndex >= 0 && m_gameIndex < kMiniGameCount ? miniGameDatas[m_gameIndex].targetScore : 0;
}

void MiniBaseLayer::reportState(StateFields& fields) const {
    fields.set("mini", m_gameIndex);
    fields.set("score", m_score);
    fields.set("target", getTargetScore());
    // A negative value means there is no clock to report; 0 is still written.
    if (const int seconds = secondsLeft(); seconds >= 0)
        fields.set("time", seconds);
    if (m_muted)
        fields.set("sound", "0");
}

void MiniBaseLayer::addLiveObject(mv::Node* node) {
    if (node)
        m_liveObjects.emplace_back(node);
}

// Compares raw pointers and drops each entry for the node, so one that was added twice is gone
// after a single call. A node that is not listed changes nothing.
void MiniBaseLayer::removeLiveObject(mv::Node* node) {
    std::erase_if(m_liveObjects, [node](const mv::RefPtr<mv::Node>& held) { return held.get() == node; });
}

void MiniBaseLayer::clearLiveObjects() {
    m_liveObjects.clear();
}

void MiniBaseLayer::resumeGame() {
    resumeMiniGame();
    if (m_pausePanel) {
        m_pausePanel->removeFromParent();
        m_pausePanel = nullptr;
    }
}

// Writes back what pauseMiniGame() saved, so it relies on a pause having come first.
void MiniBaseLayer::restoreVolumes() {
    mv::AudioEngine& audio = mv::AudioEngine::getInstance();
    audio.setBackgroundMusicVolume(m_savedMusicVolume);
    audio.setEffectsVolume(m_savedEffectsVolume);
}

// Puts the sound back and hides the native ad; the score, the states and the panels stay as they
// are.
void MiniBaseLayer::restartGame() {
    if (m_muted)
        restoreVolumes();
    tools().hideNativeAd();
}

void MiniBaseLayer::quitGame() {
    if (m_muted)
        restoreVolumes();
    tools().hideNativeAd();
    // Switched off before the scene changes, so another back press cannot start a second exit.
    m_backKey.setEnabled(false);
    // Reaching the target is enough: 30 points against a target of 30 count as won. The same test
    // applies when quitting from the pause panel, so a player who already has the points leaves
    // with a win in the middle of a game.
    if (m_score >= getTargetScore())
        tools().returnGameMainScene(MINIGAME_RESULT_WON);
    else
        mv::Director::getInstance().replaceScene(MiniGame::loadMiniGame(false));
}

void MiniBaseLayer::pauseMiniGame() {
    // A second pause in a row keeps the volumes saved by the first, not the silence it made.
    if (!m_muted) {
        mv::AudioEngine& audio = mv::AudioEngine::getInstance();
        m_savedMusicVolume = audio.getBackgroundMusicVolume();
        m_savedEffectsVolume = audio.getEffectsVolume();
        audio.setBackgroundMusicVolume(0);
        audio.setEffectsVolume(0);
    }
    m_muted = true;
    // The whole screen stops: the layer's timers, the moving objects and whatever flies to the
    // labels.
    MiniGTools::pauseNode(this);
    m_panelState = PANEL_PAUSE;
}

// The counterpart of pauseMiniGame(). It leaves the pause panel alone; resumeGame() calls it and
// then removes the panel.
void MiniBaseLayer::resumeMiniGame() {
    m_muted = false;
    restoreVolumes();
    MiniGTools::resumeNode(this);
    m_panelState = PANEL_NONE;
    tools().hideNativeAd();
}

// Pops a node in after the delay: it grows from nothing to 1.3, dips to 0.9 and settles at 1.0.
// Whatever scale the node had before is lost, and its running actions are stopped, so a repeated
// call starts over. Null is ignored, which lets the panels pass parts that their layout lacks.
void MiniBaseLayer::delayShowNode(mv::Node* node, float delay, int speed) {
    if (!node)
        return;
    const float step = showStepSeconds(speed);
    node->stopAllActions();
    node->setScale(0);
    node->runAction(mv::Sequence::create(mv::DelayTime::create(delay), mv::ScaleTo::create(step, 1.3f),
                                         mv::ScaleTo::create(step, 0.9f), mv::ScaleTo::create(step, 1.0f)));
}

void MiniBaseLayer::showPopAd() {
    tools().showPopAd(1.0f);
}

void MiniBaseLayer::buildPanelBoard(mv::Widget* panel, bool native) {
    const mv::Size window = mini::windowSize();
    if (auto* center = mini::seek<mv::Widget>(panel, "Img_Center"))
        center->setPosition(window.width / 2, window.height / 2);
    auto* board = mini::seek<mv::Widget>(panel, "Panel_Board");
    if (!board)
        return;
    // Keeps the board's own opacity from carrying over to its children.
    board->setCascadeOpacityEnabled(false);
    if (!native)
        return;
    // With a native ad the two strips move to the outer edges of the board. For a board 400 high
    // and a bottom strip 120 high, they are placed at y 400 and y -120.
    if (auto* top = mini::seek<mv::Widget>(board, "Panel_Board_Top"))
        top->setPositionY(board->getContentSize().height);
    if (auto* bottom = mini::seek<mv::Widget>(board, "Panel_Board_Bottom"))
        bottom->setPositionY(-bottom->getContentSize().height);
}

void MiniBaseLayer::showPausePanel() {
    // Comes before the panel is built, so the game already stands still and is silent while the
    // layout loads.
    pauseMiniGame();
    m_panelState = PANEL_PAUSE;
    if (m_pausePanel) {
        m_pausePanel->removeFromParent();
        m_pausePanel = nullptr;
    }
    MiniGTools& hooks = tools();
    // The pop-up ad and the native ad may show together unless the hooks reject that pair; in that
    // case the pop-up wins. With no pop-up available, a loaded native ad is enough.
    const bool pop = hooks.isShowRandomPopAvailable();
    const bool native =
        pop ? !hooks.isRejectPopAndNative() && hooks.isNativeAdLoaded() : hooks.isNativeAdLoaded();

    mv::Widget* panel = mini::loadLayout(nullptr, "Minigames/Mini_Game_Pause.json");
    // The game stays paused even without the layout, and m_panelState already tells the back key
    // handler to resume.
    if (!panel)
        return;
    m_pausePanel = panel;
    // The panel takes every touch: the game below gets none while it shows.
    panel->setTouchEnabled(true);
    buildPanelBoard(panel, native);
    auto* board = mini::seek<mv::Widget>(panel, "Panel_Board");
    mv::Node* title = board ? mini::seek<mv::Widget>(board, "Img_Title") : nullptr;
    auto* restart = board ? mini::seek<mv::Widget>(board, "Button_Restart") : nullptr;
    auto* quit = board ? mini::seek<mv::Widget>(board, "Button_Quit") : nullptr;
    auto* close = board ? mini::seek<mv::Widget>(board, "Button_Close") : nullptr;
    mini::onTouchEnded(restart, [this](mv::Widget*) {
        playEffect(EFFECT_BUTTON);
        restartGame();
    });
    mini::onTouchEnded(quit, [this](mv::Widget*) {
        playEffect(EFFECT_BUTTON);
        quitGame();
    });
    mini::onTouchEnded(close, [this](mv::Widget*) {
        playEffect(EFFECT_BUTTON);
        resumeGame();
    });
    if (pop)
        hooks.showPop1();
    // The parts appear one after another, each taking 0.3 s: the title is done at 0.5 s, the
    // restart and quit buttons at 0.9 s and the close button at 1.1 s.
    delayShowNode(title, 0.2f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(restart, 0.6f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(quit, 0.6f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(close, 0.8f, MINI_FORM_SHOW_NORMAL);
    if (mv::Scene* scene = mv::Director::getInstance().getRunningScene())
        scene->addChild(panel);
    // Puts the close button exactly where bindPauseButton() found the pause button. This follows
    // addChild(), because converting from world space depends on the panel's place in the scene.
    if (close && close->getParent())
        close->setPosition(close->getParent()->convertToNodeSpace(m_pauseButtonPosition));
    // The ads wait until the title has settled at 0.5 s. The callback receives the board as its
    // argument and captures only the two flags, so it holds no pointer to this layer.
    if (board)
        board->runAction(mv::Sequence::create(mv::DelayTime::create(0.5f),
                                              mv::CallFuncN::create([native, pop](mv::Node* node) {
                                                  if (native)
                                                      tools().showNativeAd(node);
                                                  if (pop)
                                                      tools().showPop2AndConfirm();
                                              })));
}

void MiniBaseLayer::showGameOverPanel() {
    if (m_gameOverPanel) {
        m_gameOverPanel->removeFromParent();
        m_gameOverPanel = nullptr;
    }
    // Both states change before refresh(), so anything it reads already says that the game is
    // over.
    m_gameState = kGameStateOver;
    m_panelState = PANEL_GAME_OVER;
    refresh();
    MiniGTools& hooks = tools();
    // Stricter than on the pause panel: here a rejected pair rules out the native ad without
    // asking whether a pop-up is available, since showPop1() is called in any case.
    const bool native = !hooks.isRejectPopAndNative() && hooks.isNativeAdLoaded();

    mv::Widget* panel = mini::loadLayout(nullptr, "Minigames/Mini_Game_GameOver.json");
    const bool success = m_score >= getTargetScore();
    // Played before the layout is checked, so the result is heard even when the panel cannot be
    // shown.
    playEffect(success ? EFFECT_GAME_WIN : EFFECT_GAME_OVER);
    if (!panel)
        return;
    m_gameOverPanel = panel;
    panel->setTouchEnabled(true);
    buildPanelBoard(panel, native);
    auto* board = mini::seek<mv::Widget>(panel, "Panel_Board");
    if (!board)
        return;
    auto* successTitle = mini::seek<mv::Widget>(board, "Img_Success_Title");
    auto* failTitle = mini::seek<mv::Widget>(board, "Img_Fail_Title");
    if (successTitle)
        successTitle->setVisible(success);
    if (failTitle)
        failTitle->setVisible(!success);
    auto* boardBg = mini::seek<mv::Widget>(board, "Img_Board_Bg");
    auto* bonus = mini::seek<mv::Widget>(board, "Img_Bonus");
    auto* target = mini::seek<mv::Widget>(board, "Img_Target");
    auto* ticket1 = mini::seek<mv::TextAtlas>(board, "Label_Ticket_1");
    auto* ticket2 = mini::seek<mv::TextAtlas>(board, "Label_Ticket_2");
    auto* ticket3 = mini::seek<mv::TextAtlas>(board, "Label_Ticket_3");
    const std::string score = std::to_string(m_score);
    // Two labels take the same score and only one is visible: the first after a success, the
    // second after a failure.
    if (ticket1) {
        ticket1->setString(score);
        ticket1->setVisible(success);
    }
    if (ticket2) {
        ticket2->setString(score);
        ticket2->setVisible(!success);
    }
    if (ticket3)
        ticket3->setString(std::to_string(getTargetScore()));
    auto* retry = mini::seek<mv::Widget>(board, "Button_Retry");
    auto* quit = mini::seek<mv::Widget>(board, "Button_Quit");
    mini::onTouchEnded(retry, [this](mv::Widget*) {
        playEffect(EFFECT_BUTTON);
        restartGame();
    });
    mini::onTouchEnded(quit, [this](mv::Widget*) {
        playEffect(EFFECT_BUTTON);
        quitGame();
    });
    // After a success there is nothing to retry, so the quit button moves to the middle; on a
    // board 600 wide that is x 300.
    if (success) {
        if (retry)
            retry->setVisible(false);
        if (quit)
            quit->setPositionX(board->getContentSize().width / 2);
    }
    hooks.showPop1();
    delayShowNode(success ? successTitle : failTitle, 0.2f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(boardBg, 0.2f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(bonus, 0.6f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(success ? ticket1 : ticket2, 0.7f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(target, 0.8f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(ticket3, 0.9f, MINI_FORM_SHOW_NORMAL);
    // Harmless for a retry button hidden above, because the pop-in changes the scale and not the
    // visibility.
    delayShowNode(retry, 1.0f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(quit, 1.0f, MINI_FORM_SHOW_NORMAL);
    if (mv::Scene* scene = mv::Director::getInstance().getRunningScene())
        scene->addChild(panel);
    board->runAction(
        mv::Sequence::create(mv::DelayTime::create(0.5f), mv::CallFuncN::create([native](mv::Node* node) {
                                 if (native)
                                     tools().showNativeAd(node);
                                 tools().showPop2();
                             })));
}

// Fits the bar to the window and returns the "Label_Coin" label for the caller to keep up to date,
// or null if the layout has none.
mv::TextAtlas* MiniBaseLayer::layoutTopBar(mv::Widget* root, std::optional<float> pauseInset) {
    const mv::Size window = mini::windowSize();
    if (auto* top = mini::seek<mv::Widget>(root, "Panel_Top"))
        top->setPositionY(window.height - top->getContentSize().height);
    // The width test guards the division. A bar 640 wide in a window 1280 wide is stretched by 2.
    if (auto* bar = mini::seek<mv::Widget>(root, "Img_Bar_Bg"); bar && bar->getContentSize().width > 0)
        bar->setScaleX(window.width / bar->getContentSize().width);
    if (auto* pause = mini::seek<mv::Widget>(root, "Button_Pause")) {
        // Without an inset, a button 80 wide gets 80 / 2 + 10 = 50 and sits 50 left of the
        // window's right edge. The move must come before bindPauseButton(), which records the
        // position.
        pause->setPositionX(window.width - pauseInset.value_or(pause->getContentSize().width / 2 + 10));
        bindPauseButton(pause);
    }
    if (auto* target = mini::seek<mv::TextAtlas>(root, "Label_Target"))
        target->setString(std::to_string(getTargetScore()));
    return mini::seek<mv::TextAtlas>(root, "Label_Coin");
}

// Only the start of a touch is passed on, and the return value of onTouchBegan() tells the
// dispatcher whether the touch was taken.
void MiniBaseLayer::listenForTouches() {
    mv::EventListenerTouchOneByOne* listener = mv::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](mv::Touch* touch, mv::Event* event) {
        return onTouchBegan(touch, event);
    };
    mv::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void MiniBaseLayer::bindPauseButton(mv::Widget* button) {
    if (!button)
        return;
    mini::onTouchEnded(button, [this](mv::Widget*) {
        // Ignores taps while a panel is up; otherwise a tap after the game has ended would replace
        // the game over state with a pause.
        if (m_panelState != PANEL_NONE)
            return;
        playEffect(EFFECT_BUTTON);
        showPausePanel();
    });
    // Saved once, in world space. Call this when the button has its final place, or the close
    // button of the pause panel will appear elsewhere.
    m_pauseButtonPosition = MiniGTools::toWorldPoint(button);
}

// Shows four pictures 0.6 s apart, so the countdown lasts 2.4 s. onShown receives 0 to 3 as each
// picture appears, and onAdvanced receives 1 to 4 after each wait, with 4 marking the end. The
// step lives in a member because the repeated actions share it, so run one countdown at a time.
void MiniBaseLayer::runCountdown(EFFECT_MUSIC music, std::function<void(int step)> onShown,
                                 std::function<void(int step)> onAdvanced) {
    m_countdownStep = 0;
    auto show = mv::CallFunc::create([this, music, onShown] {
        // Keeps the index inside the picture array whatever the member holds.
        const int step = std::clamp(m_countdownStep, 0, kCountdownSteps - 1);
        playEffect(step < kCountdownSteps - 1 ? EFFECT_COUNTDOWN : EFFECT_GO);
        // The music starts looping with the first number, not after the last picture.
        if (step == 0)
            tools().playBgMusic(music, true);
        if (mv::Sprite* picture = mv::Sprite::create(kCountdownPictures[step])) {
            const mv::Size window = mini::windowSize();
            picture->setPosition(window.width / 2, window.height / 2);
            picture->setScale(4);
            addChild(picture, kOverlayZ);
            // Each picture shrinks for 0.5 s, fades for 0.5 s and is removed at 1.5 s. The next
            // one arrives at 0.6 s, while this one is fading.
            picture->runAction(mv::Sequence::create(mv::ScaleTo::create(0.5f, 1.0f),
                                                    mv::FadeOut::create(0.5f), mv::DelayTime::create(0.5f),
                                                    mv::RemoveSelf::create()));
        }
        if (onShown)
            onShown(step);
    });
    auto advance = mv::CallFunc::create([this, onAdvanced] {
        ++m_countdownStep;
        if (onAdvanced)
            onAdvanced(m_countdownStep);
    });
    runAction(mv::Repeat::create(
        mv::Sequence::create(show, mv::DelayTime::create(kCountdownStepSeconds), advance), kCountdownSteps));
}

// Throws the flyer in a short hop, lets it rest, then sends it shrinking to the label and removes
// it. After the delay this takes 0.3 + 0.3 + 0.5 = 1.1 s. A null flyer returns at once, and onLand
// is not called.
void MiniBaseLayer::flyToLabel(mv::Node* flyer, mv::Node* label, float delay, float jumpDx, int soundOnShow,
                               std::function<void()> onLand) {
    if (!flyer)
        return;
    std::vector<mv::FiniteTimeAction*> steps;
    // The sound belongs to the delayed appearance: with no delay the flyer is visible from the
    // start and soundOnShow is not used. A negative number means silence.
    if (delay > 0) {
        flyer->setVisible(false);
        steps.push_back(mv::DelayTime::create(delay));
        steps.push_back(mv::Show::create());
        if (soundOnShow >= 0)
            steps.push_back(mv::CallFunc::create(
                [this, soundOnShow] { playEffect(static_cast<EFFECT_MUSIC>(soundOnShow)); }));
    }
    const float dx = jumpDx;
    // For a draw of 0 or more, the hop ends 71 to 130 below its start, and the height given to the
    // jump is 70 to 129.
    const float dy = static_cast<float>(randomNumber() % 60 - 30 - 100);
    const float height = static_cast<float>(randomNumber() % 60 - 30 + 100);
    steps.push_back(mv::JumpBy::create(0.3f, {dx, dy}, height, 1));
    steps.push_back(mv::DelayTime::create(0.3f));
    // The label's place is read once, here, so the flyer does not follow a label that moves later.
    // The end point is converted to this layer's space, which is why the flyer should be a direct
    // child of the layer.
    const mv::Vec2 target = label ? MiniGTools::toWorldPoint(label) : flyer->getPosition();
    steps.push_back(mv::Spawn::create(mv::MoveTo::create(0.5f, convertToNodeSpace(target)),
                                      mv::ScaleTo::create(0.5f, 0.2f)));
    // The landing callback comes before the removal, so the flyer is still on screen when the
    // callback runs.
    steps.push_back(mv::CallFunc::create(std::move(onLand)));
    steps.push_back(mv::RemoveSelf::create());
    flyer->runAction(mv::Sequence::create(steps));
}

void MiniBaseLayer::launchStar(mv::Vec2 from, mv::Node* label, float delay, int soundOnShow,
                               std::function<void()> onLand) {
    mv::Sprite* star = mv::Sprite::create(kStarPicture);
    if (!star)
        return;
    star->setPosition(from);
    addChild(star, kOverlayZ);
    // Spreads stars sideways, by -50 to 49 for a draw of 0 or more, so several launched from one
    // point separate.
    const float dx = static_cast<float>(randomNumber() % 100 - 50);
    flyToLabel(star, label, delay, dx, soundOnShow, std::move(onLand));
}

void MiniBaseLayer::launchTimeBadge(mv::Vec2 from, const char* secondsFrame, mv::Node* label, float delay,
                                    mv::Vec2 anchor, std::function<void()> onLand) {
    mv::Sprite* badge = mv::Sprite::create(kTimeBadgePicture);
    if (!badge)
        return;
    badge->setAnchorPoint(anchor);
    badge->setPosition(from);
    addChild(badge, kOverlayZ);
    // The number is a child of the badge, so it is hidden, moved and shrunk along with it. On a
    // badge of 50 by 40 it starts at (55, 20), just past the right edge and halfway up. A missing
    // frame leaves the badge flying without a number.
    if (mv::Sprite* seconds = mv::Sprite::createWithSpriteFrameName(secondsFrame)) {
        const mv::Size size = badge->getContentSize();
        seconds->setAnchorPoint({0, 0.5f});
        seconds->setPosition(size.width * 1.1f, size.height * 0.5f);
        seconds->setScale(0.6f);
        badge->addChild(seconds);
    }
    // Hops straight, without sideways drift, and the -1 keeps it silent.
    flyToLabel(badge, label, delay, 0, -1, std::move(onLand));
}

// The offsets of stars and badges draw from this one generator, so each launch advances the
// sequence for the next user of it.
long MiniBaseLayer::randomNumber() {
    return mv::random48().next();
}

unsigned MiniBaseLayer::playEffect(EFFECT_MUSIC sound, bool loop) {
    return tools().playEffect(sound, loop);
}
