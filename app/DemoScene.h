#pragma once

#include "engine/scene/Scene.h"

namespace marloven {

// The demonstration scene: a sky-blue colour layer, donuts that turn and bounce (tap the big one),
// and whatever else the engine shows off. The scene's node mark counts the taps on the big donut.
class DemoScene : public mv::Scene {
public:
    static DemoScene* create();
    bool init() override;

private:
    DemoScene() = default;
};

}  // namespace marloven
