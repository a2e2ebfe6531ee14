#pragma once

#include "Common/StateReport.h"
#include "MiniGames/MiniLayerSupport.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace mv {
class Scene;
}

// The game list: one cell per game; a tap opens the game's preview, the close button and the
// back key leave the mini-games.
class MiniGame : public mv::Layer, public StateReporter {
public:
    static MiniGame* create();
    static mv::Scene* createScene();
    // The way into the mini-games (reset true: the main game opens them) and back to the list.
    static mv::Scene* loadMiniGame(bool reset);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void reportState(StateFields& fields) const override;

private:
    MiniGame() = default;
    void createUI();
    void onListItemClick(mv::Ref* sender, mv::TouchEventType type);
    void onQuitMiniGameClick(mv::Ref* sender, mv::TouchEventType type);
    void leave();

    mini::BackKey m_backKey;
};
