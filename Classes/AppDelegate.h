#pragma once

#include "engine/director/Application.h"

// The game's application object: made once per process by the host's initialisation entry (or
// the desktop program) and driven by the engine through the app's life.
class AppDelegate : public mv::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    // RGBA 8 bits each, depth 24, stencil 8.
    void initGLContextAttrs() override;

    // The launch: a view named "Marloven" when the director has none, statistics off, 60 frames a
    // second, the design size from the frame (DesignSize), the design resolution with ShowAll,
    // initGameConfig, then the first scene (LaunchScene: the loading screen unless a test installed
    // another). Always succeeds.
    bool applicationDidFinishLaunching() override;

    // Going to the background and back only stop and restart the animation loop: sound, timers,
    // screens and saved state are left alone.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Seeds the random generator with the time in seconds, puts "res" first among the asset search
    // paths and, on the first launch, writes the first-launch defaults: the flag itself, day 1 and
    // adverts on. A value the store already holds is never overwritten, so a store whose flag was
    // lost keeps its day counter.
    void initGameConfig();
};
