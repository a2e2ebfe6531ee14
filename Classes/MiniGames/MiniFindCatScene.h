#pragma once

#include <array>

#include "MiniGames/MiniBaseLayer.h"

namespace mv {
class LayerColor;
class Scene;
class TextAtlas;
class Touch;
class Event;
}  // namespace mv

class Box;

// One row of the level table: the wave of that level.
struct _CatLevelData {
    int level;
    int boxCount;
    int swapCount;
    float swapSeconds;
    int stars;
};

constexpr int _levelDataCounts = 30;
extern const std::array<_CatLevelData, _levelDataCounts> catLevelDatas;
// The row a wave of that level is built from: level 30 and later all take the last row.
const _CatLevelData& catLevelData(int level);

// Find the cat: a cat hides in one of two to four boxes, the boxes close and change places, and
// the child taps the box that holds it. A catch pays stars and brings the next, harder wave; a
// wrong tap opens every box and ends the game.
class MiniFindCatScene : public MiniBaseLayer {
public:
    enum GameState { STATE_CONSTRUCTED = 0, STATE_BUSY = 1, STATE_WAITING = 2 };

    static MiniFindCatScene* create();
    static mv::Scene* createScene();
    ~MiniFindCatScene() override;

    bool init() override;
    void restartGame() override;
    void refresh() override;

    // The box standing in (or moving to) that slot, or null.
    Box* getBoxByIndex(int slot) const;
    // The slot positions of the current wave, in the box layer's space.
    const std::array<mv::Vec2, 4>& slotPoints() const { return _points; }
    mv::Node* getBoxLayer() const;
    int getLevel() const { return m_level; }
    int getCatBox() const { return m_catBox; }
    int getSwapsDone() const { return _cSwapeCount; }

protected:
    bool onTouchBegan(mv::Touch* touch, mv::Event* event) override;

private:
    MiniFindCatScene();
    void preLoadResource();
    void unloadResource() {}
    void createUI();
    void startGame();
    void createBoxWave();
    void randomSwapeBox();
    void onSwapDone();
    void finishSwaps();
    void launchStars(Box* box);

    mv::TextAtlas* m_levelLabel = nullptr;
    mv::TextAtlas* m_scoreLabel = nullptr;
    int m_level = 1;
    int m_boxCount = 2;
    float m_swapSeconds = 1.0f;
    int _BOX_SWAP_COUNT = 1;
    int _cSwapeCount = 0;
    bool m_catFound = false;
    int m_catBox = 0;
    mv::LayerColor* m_boxLayer = nullptr;
    std::array<mv::Vec2, 4> _points{};
};
