#pragma once

#include <functional>

// How the screens open the mini-games. Form::playMiniGame calls open(); the opener fills the
// mini-games' host hooks, pushes their scene over the running scene and hands them the result
// handler, which they call once, with their result code, just before they pop their scene
// (1: a game was quit with its target reached; 0 and 2: left without that).
class MiniGameLauncher {
public:
    using ResultHandler = std::function<void(int result)>;
    using Opener = std::function<bool(bool showBannerOnLeave, ResultHandler onResult)>;

    // True when the mini-games were opened.
    static bool open(bool showBannerOnLeave, ResultHandler onResult);
    // Replaces the opener (tests install a double). An empty opener puts the mini-games back.
    static void setOpener(Opener opener);
};
