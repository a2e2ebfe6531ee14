#pragma once

#include <array>
#include <string>

#include "MiniGames/Fish.h"
#include "MiniGames/MiniBaseLayer.h"

namespace mv {
class Event;
class Scale9Sprite;
class Scene;
class Sprite;
class TextAtlas;
class Touch;
class Widget;
}  // namespace mv

// What a fish kind is worth: 0 stars, 1 seconds taken, 2 seconds given.
enum FISH_KIND { FISH_KIND_STARS = 0, FISH_KIND_TAKES_TIME = 1, FISH_KIND_GIVES_TIME = 2 };

struct _FishData {
    FISH_ID id;
    std::string image;
    // Seconds to cross the screen.
    float crossSeconds;
    int kind;
    // Stars, or seconds.
    int value;
    // The fish's anchor and rotation while it hangs on the hook.
    mv::Vec2 hookAnchor;
    float hookRotation;
    // Multiplies the reel-in time.
    float reelFactor;
};

constexpr int kFishKinds = 9;
extern const std::array<_FishData, kFishKinds> fishLevelDatas;
// The kind a draw of 0 to 99 picks.
FISH_ID fishForDraw(int draw);

// Fishing: a hook swings under a boat; a tap throws it along the rope; the fish it meets is reeled
// in for stars or seconds. 120 seconds, from the start (the clock runs through the countdown).
class MiniFishingScene : public MiniBaseLayer {
public:
    enum GameState { STATE_COUNTDOWN = 0, STATE_READY = 1, STATE_HOOK_OUT = 2 };
    static constexpr int kGameSeconds = 120;

    static MiniFishingScene* create();
    static mv::Scene* createScene();
    ~MiniFishingScene() override;

    bool init() override;
    void restartGame() override;
    void refresh() override;
    void pauseMiniGame() override;
    void resumeMiniGame() override;

    int getTime() const { return m_time; }
    int getWaveCount() const { return m_waveCount; }
    mv::Scale9Sprite* getRope() const { return m_rope; }
    mv::Sprite* getHook() const { return m_hook; }
    // The fish on the hook, or null.
    Fish* getHookedFish() const;
    // The hook's tip in world space while it is out.
    mv::Vec2 hookPoint() const;

    // Exposed for the rules' tests: a wave now, a tick of the clock now, and the landing callbacks.
    void createWaveFish(float dt);
    void cunDownTick(float dt);
    void onAddCoinCallback();
    void onAddTimeCallback(int seconds);
    void onSubTimeCallback(int seconds);

protected:
    int secondsLeft() const override { return m_time; }
    bool onTouchBegan(mv::Touch* touch, mv::Event* event) override;

private:
    MiniFishingScene();
    void preLoadResource();
    void unloadResource() {}
    void createUI();
    void startGame();
    void tick(float dt);
    void removePoolFish(Fish* fish);
    static void removeFish(mv::Node* fish);
    void onFishFinishAction(Fish* fish);
    void reelIn(float seconds, bool landing);
    void startRopeSound();
    void stopRopeSound();
    // The hook is back: the swing goes on, unless the game is over.
    void hookBack();
    void land();

    mv::TextAtlas* m_timeLabel = nullptr;
    mv::TextAtlas* m_scoreLabel = nullptr;
    int m_time = 0;
    mv::Widget* m_boat = nullptr;
    mv::Scale9Sprite* m_rope = nullptr;
    mv::Sprite* m_hook = nullptr;
    mv::Vec2 m_ropeOrigin;
    mv::Vec2 m_landingPoint;
    int m_waveCount = 0;
    unsigned m_ropeSound = 0;
    float m_lastFishY = 0;
    float m_lastFishHalfHeight = 0;
    bool m_timeOver = false;
};
