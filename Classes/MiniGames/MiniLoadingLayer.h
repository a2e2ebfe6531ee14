#pragma once

#include <vector>

#include "Common/StateReport.h"
#include "engine/scene/Layer.h"

namespace mv {
class Scene;
class Widget;
}  // namespace mv

// The 3-second loading screen shown on every way into the game list, with three dots that count
// up while it waits and the host's native advert when one is loaded.
class MiniLoadingLayer : public mv::Layer, public StateReporter {
public:
    static MiniLoadingLayer* create();
    static mv::Scene* createScene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void reportState(StateFields& fields) const override { fields.set("mini", "loading"); }

private:
    MiniLoadingLayer() = default;
    void tick(float dt);
    void onFinishLoadingCallbakc();

    int m_tickCount = 0;
    std::vector<mv::Widget*> m_dots;
};
