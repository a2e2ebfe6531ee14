#pragma once

#include <array>
#include <vector>

#include "MiniGames/MiniBaseLayer.h"
#include "MiniGames/Mouse.h"
#include "engine/armature/MovementEventType.h"

namespace mv {
class Armature;
class Event;
class ParticleBatchNode;
class Scene;
class TextAtlas;
class Touch;
}  // namespace mv

// Hit the mouse: mice run along four lanes to the house; a tap in a lane moves the hitter there
// and strikes every running mouse in the lane's strike zone. An escape costs seconds. 120 seconds
// from the end of the countdown.
class MiniHitMouseScene : public MiniBaseLayer {
public:
    enum GameState { STATE_COUNTDOWN = 0, STATE_PLAYING = 2 };
    static constexpr int kGameSeconds = 120;
    static constexpr int kLanes = 4;

    static MiniHitMouseScene* create();
    static mv::Scene* createScene();
    ~MiniHitMouseScene() override;

    bool init() override;
    void restartGame() override;
    void refresh() override;

    int getTime() const { return m_time; }
    int getWaveCount() const { return m_waveCount; }
    int getCurrentLane() const { return m_currentLane; }
    float getRunWidth() const { return m_runWidth; }
    float laneCentre(int lane) const { return m_laneCentres[static_cast<size_t>(lane)]; }
    float laneEdge(int edge) const { return m_laneEdges[static_cast<size_t>(edge)]; }
    const mv::Rect& strikeZone(int lane) const { return m_strikeZones[static_cast<size_t>(lane)]; }
    mv::Armature* getHitter() const { return m_hitter; }

    // Exposed for the rules' tests: a wave now, a tick of the clock now, a strike in the lane.
    void createMouseWave(float dt);
    void tick(float dt);
    void hitCheck();

protected:
    int secondsLeft() const override { return m_time; }
    bool onTouchBegan(mv::Touch* touch, mv::Event* event) override;

private:
    MiniHitMouseScene();
    void preLoadResource();
    void unloadResource() {}
    void createUI();
    void startGame();
    void onMouseFinishAction(Mouse* mouse);
    void removeMouse(mv::Node* mouse);
    void movementCallback(mv::Armature* armature, mv::MovementEventType type, const std::string& name);
    void burst(mv::ParticleBatchNode* batch, const char* file, mv::Vec2 at);

    mv::TextAtlas* m_timeLabel = nullptr;
    mv::TextAtlas* m_scoreLabel = nullptr;
    float m_runWidth = 0;
    float m_laneHeight = 0;
    std::array<float, kLanes + 1> m_laneEdges{};
    std::array<float, kLanes> m_laneCentres{};
    std::array<mv::Rect, kLanes> m_strikeZones{};
    int m_waveCount = 0;
    int m_currentLane = -1;
    int m_time = kGameSeconds;
    std::vector<int> m_lanesTaken;
    mv::Armature* m_hitter = nullptr;
    mv::ParticleBatchNode* m_blastBatch = nullptr;
    mv::ParticleBatchNode* m_starBatch = nullptr;
};
