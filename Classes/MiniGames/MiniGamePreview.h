#pragma once

#include "Common/StateReport.h"
#include "MiniGames/MiniLayerSupport.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace mv {
class Scene;
}

// A game's preview: its title, its picture and the start button that replaces the preview by the
// game. The back key goes back to the list through the loading screen.
class MiniGamePreview : public mv::Layer, public StateReporter {
public:
    static MiniGamePreview* create();
    static mv::Scene* createScene(int index);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void reportState(StateFields& fields) const override;

    virtual int getGameIndex() const { return m_gameIndex; }
    virtual void setGameIndex(int index) { m_gameIndex = index; }

    // A new layer of the game of that index, or null when the index names no game or the game
    // cannot be built.
    static mv::Layer* createGameLayer(int index);

private:
    MiniGamePreview() = default;
    void createUI();
    void onStartGameClick(mv::Ref* sender, mv::TouchEventType type);

    int m_gameIndex = 0;
    bool m_built = false;
    mini::BackKey m_backKey;
};
