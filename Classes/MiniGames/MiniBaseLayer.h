#pragma once

#include <functional>
#include <optional>

#include "Common/StateReport.h"
#include "MiniGames/MiniGameSounds.h"
#include "MiniGames/MiniLayerSupport.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace mv {
class Event;
class Scene;
class Sprite;
class TextAtlas;
class Touch;
class Widget;
}  // namespace mv

// The step of the panels' pop-in: 0 0.05 s, 2 0.15 s, others 0.1 s.
enum MINI_FORM_SHOW_SPEED { MINI_FORM_SHOW_FAST = 0, MINI_FORM_SHOW_NORMAL = 1, MINI_FORM_SHOW_SLOW = 2 };

// The base of the three games: the score, the game's state, the live objects that pause with the
// layer, the back key, pausing with the audio muted, the pause and game-over panels with the
// success test against the game's target, and the two ways out (the list, or out of the
// mini-games with the won result).
class MiniBaseLayer : public mv::Layer, public StateReporter {
public:
    // Over, in every game.
    static constexpr int kGameStateOver = 6;
    enum PanelState { PANEL_NONE = 0, PANEL_PAUSE = 1, PANEL_GAME_OVER = 2 };

    ~MiniBaseLayer() override;

    void onEnter() override;
    void onExit() override;

    virtual void showPausePanel();
    virtual void showGameOverPanel();
    virtual void resumeGame();
    // Every game calls this first, then replaces the running scene by a new instance of itself.
    virtual void restartGame();
    virtual void quitGame();
    virtual void refresh() {}
    virtual void pauseMiniGame();
    virtual void resumeMiniGame();

    // Scales the node in from 0 after the delay: 1.3, 0.9, 1.0, each step of `speed`.
    static void delayShowNode(mv::Node* node, float delay, int speed);
    void showPopAd();

    int getScore() const { return m_score; }
    int getGameState() const { return m_gameState; }
    int getPanelState() const { return m_panelState; }
    int getGameIndex() const { return m_gameIndex; }
    int getTargetScore() const;
    bool isMuted() const { return m_muted; }
    const std::vector<mv::RefPtr<mv::Node>>& getLiveObjects() const { return m_liveObjects; }

    // mini= the game's index, score=, target= and, for a game with a clock, time=; while the pause
    // has muted the game, sound=0.
    void reportState(StateFields& fields) const override;

protected:
    explicit MiniBaseLayer(int gameIndex);

    // Seconds left on the game's clock, or -1 for a game without one.
    virtual int secondsLeft() const { return -1; }

    void addLiveObject(mv::Node* node);
    void removeLiveObject(mv::Node* node);
    void clearLiveObjects();

    // A new scene holding the game (a scene without it when the game could not be built).
    static mv::Scene* sceneWith(MiniBaseLayer* game);

    // The top bar every game's layout has below `root`: "Panel_Top" at the top edge, "Img_Bar_Bg"
    // across the window, the pause button bound with its centre `pauseInset` units left of the
    // right edge (by default half its width and 10 more) and the target on "Label_Target".
    // Answers the score label "Label_Coin" (null when missing).
    mv::TextAtlas* layoutTopBar(mv::Widget* root, std::optional<float> pauseInset = std::nullopt);
    // Builds the pause button of the game's top bar: its touch opens the pause panel and its world
    // position is kept for the panel's close button.
    void bindPauseButton(mv::Widget* button);
    // From now on the layer's touches reach onTouchBegan, first in the scene graph's order.
    void listenForTouches();
    // A touch's start on a listening game: true claims the touch.
    virtual bool onTouchBegan(mv::Touch*, mv::Event*) { return false; }
    // The start countdown, run on the layer: four times [show step, 0.6 s, advance]. `onShown`
    // runs as each picture shows (step 0 to 3), `onAdvanced` after each advance (step 1 to 4).
    void runCountdown(EFFECT_MUSIC music, std::function<void(int step)> onShown,
                      std::function<void(int step)> onAdvanced);
    // A score star or a time badge flies from `from` to the label, then `onLand` runs and it goes.
    // With a delay it stays hidden until then (and `soundOnShow` plays as it shows).
    void flyToLabel(mv::Node* flyer, mv::Node* label, float delay, float jumpDx, int soundOnShow,
                    std::function<void()> onLand);
    // A star picture at the point on the layer, flying to the label.
    void launchStar(mv::Vec2 from, mv::Node* label, float delay, int soundOnShow,
                    std::function<void()> onLand);
    // The time badge with its seconds picture (a sprite frame) beside it.
    void launchTimeBadge(mv::Vec2 from, const char* secondsFrame, mv::Node* label, float delay,
                         mv::Vec2 anchor, std::function<void()> onLand);
    static long randomNumber();
    unsigned playEffect(EFFECT_MUSIC sound, bool loop = false);

    int m_score = 0;
    int m_panelState = PANEL_NONE;
    int m_gameIndex = 0;
    int m_gameState = 0;
    int m_countdownStep = 0;
    mv::Widget* m_rootLayout = nullptr;
    mv::Vec2 m_pauseButtonPosition;

private:
    void buildPanelBoard(mv::Widget* panel, bool native);
    void restoreVolumes();

    float m_savedMusicVolume = 1.0f;
    float m_savedEffectsVolume = 1.0f;
    bool m_muted = false;
    mv::RefPtr<mv::Widget> m_pausePanel;
    mv::RefPtr<mv::Widget> m_gameOverPanel;
    std::vector<mv::RefPtr<mv::Node>> m_liveObjects;
    mini::BackKey m_backKey;
};
