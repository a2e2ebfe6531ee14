#pragma once

#include <functional>
#include <string>

#include "MiniGames/MiniGameSounds.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace mv {
class Node;
class Ref;
class Widget;
}  // namespace mv

// The result the mini-games hand back to the main game when they close.
enum MiniGameResult {
    // The list was left after a game had been started during this visit.
    MINIGAME_RESULT_PLAYED = 0,
    // A game was quit with its target score reached.
    MINIGAME_RESULT_WON = 1,
    // The list was left without starting a game.
    MINIGAME_RESULT_LEFT = 2,
};

// The mini-games' only door to the rest of the game. The main game fills the hooks before it
// opens the module; the module asks them for the sound switch and the adverts and reports its
// result through the last one. An empty hook is never an error: a bool hook answers false, a
// void hook does nothing. Besides the hooks it holds the module's own services: its sounds, frame
// animations, the time string, node utilities and the way out.
class MiniGTools {
public:
    // The one instance, made on first use; null only when it cannot be allocated.
    static MiniGTools* getInstance();
    static void purgeInstance();

    // ---- the hooks, assigned by the host in this order
    std::function<bool()> isSoundEnabledFunc;
    std::function<bool()> isNativeAdLoadedFunc;
    std::function<bool()> isShowAdLeaveGameFunc;
    std::function<void(const mv::Rect& worldRect)> showNativeAdFunc;
    std::function<void()> hideNativeAdFunc;
    std::function<void()> showLoadingNativeAdFunc;
    std::function<bool()> isPopAdLoadedFunc;
    std::function<void()> showPop1Func;
    std::function<void()> showPop2Func;
    std::function<void()> confirmPopFunc;
    std::function<void()> showNormalPopAdFunc;
    std::function<void()> hidePopAdFunc;
    std::function<void()> showBannerAdFunc;
    std::function<void()> hideBannerAdFunc;
    std::function<bool()> isRejectPopAndNativeFunc;
    std::function<bool()> isShowRandomPopAvailableFunc;
    // Called once, by the first returnGameMainScene after it was set.
    std::function<void(int result)> resultCallback;

    void SetResultCallback(std::function<void(int result)> callback) { resultCallback = std::move(callback); }

    // ---- hook wrappers
    bool isSoundEnabled() const;
    bool isNativeAdLoaded() const;
    bool isShowAdLeaveGame() const;
    // The node's world rectangle goes to the host.
    void showNativeAd(mv::Node* node) const;
    void hideNativeAd() const;
    void showLoadingNativeAd() const;
    // Always true: the host's answer is not consulted.
    bool isPopAdLoaded() const { return true; }
    void showPop1() const;
    void showPop2() const;
    void showPop2AndConfirm() const;
    void showNormalPopAd() const;
    void hidePopAd() const;
    void showBannerAd() const;
    void hideBannerAd() const;
    bool isRejectPopAndNative() const;
    bool isShowRandomPopAvailable() const;
    // The first step of an interstitial now, its second `delay` seconds later.
    void showPopAd(float delay);

    // ---- sound, gated by the sound hook
    // The effect's id, or 0 when sound is off (nothing plays, and stopping 0 does nothing).
    unsigned playEffect(EFFECT_MUSIC sound, bool loop);
    void stopEffect(unsigned id);
    void playBgMusic(EFFECT_MUSIC sound, bool loop);
    void stopBgMusic(bool release);
    void preloadAllEffect();
    void unloadAllEffect();
    void stopAllSound();

    // ---- frame animations: frames "<prefix>01.png" up to "<prefix><count>.png", stopping at the
    // first one the sprite-frame cache lacks; 0.1 s a frame, played once. False, nothing cached,
    // when not even the first frame exists.
    bool addAnimation(const std::string& prefix, const std::string& name, int count);
    void removeAnimation(const std::string& name);

    // "m:ss", hours dropped: 125 gives "2:05".
    static std::string intToTime(int seconds);

    // The module keeps no coins; the host credits the prize of a won game.
    int getCoin() const { return 0; }
    void setCoin(int) {}

    // ---- nodes and widgets
    // Disabled at once, enabled again 0.5 s later.
    static void delayEnableWidget(mv::Widget* widget);
    // The node's bounding box with its origin in world space.
    static mv::Rect toWorldRect(const mv::Node* node);
    static mv::Vec2 toWorldPoint(const mv::Node* node);
    // The node and its whole subtree.
    static void pauseNode(mv::Node* node);
    static void resumeNode(mv::Node* node);

    // Leaves the module: sounds stop, its graphics go, the result is reported once and the scene
    // the main game pushed is popped.
    void returnGameMainScene(int result);

    MiniGTools(const MiniGTools&) = delete;
    MiniGTools& operator=(const MiniGTools&) = delete;

private:
    MiniGTools();
    ~MiniGTools();

    // The scheduler's target for the delayed steps (the module's timers die with it).
    mv::RefPtr<mv::Ref> m_timerTarget;
};
