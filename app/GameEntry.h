#pragma once

#include <memory>

#include "engine/director/Application.h"

namespace marloven {

// The one place where the program gets its application. The program has already made the view
// (named "Marloven", the frame size in pixels) and the drawing device; it then calls
// applicationDidFinishLaunching, which runs the game's launch sequence.
std::unique_ptr<mv::Application> createGameApplication();

}  // namespace marloven
