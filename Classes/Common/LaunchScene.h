#pragma once

#include <functional>

namespace mv {
class Scene;
}

// The first scene of the game, which the launch runs once the design size and the saved defaults
// are in place. The launch installs the loading screen's scene factory when none is installed (a
// test may install its own first); when the factory gives null the launch runs an empty scene and
// says so in the log.
class LaunchScene {
public:
    using Factory = std::function<mv::Scene*()>;

    // An empty factory removes the one installed.
    static void setFactory(Factory factory);
    static bool hasFactory();

    // The factory's scene (auto-released), or an empty scene.
    static mv::Scene* create();
};
