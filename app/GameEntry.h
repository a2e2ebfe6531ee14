#pragma once

#include <memory>

#include "engine/director/Application.h"

namespace mv {
class Scene;
}

namespace marloven {

// The one place where the program gets its application. The program has already made the view
// (named "Marloven", the frame size in pixels) and the drawing device; it then calls
// applicationDidFinishLaunching, which runs the game's launch sequence.
std::unique_ptr<mv::Application> createGameApplication();

// The scene of `--view-skeleton` without a file: every customer and the cake-eating girl playing
// their animations in turn. Null (logged) when none can be shown.
mv::Scene* createCharacterViewerScene();

}  // namespace marloven
