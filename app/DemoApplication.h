#pragma once

#include "engine/director/Application.h"

namespace marloven {

// Shows what the engine draws, moves and plays until the game's first screens exist: the design
// size rule of the game, a colour layer, sprites, text, a particle system and actions.
class DemoApplication : public mv::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace marloven
