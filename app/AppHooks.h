#pragma once

#include <functional>
#include <string>

namespace mv {
class Node;
}

namespace marloven {

// What the game tells the desktop program about itself. Set them from createGameApplication (or
// the application's launch); the program reads them while scripts run.

// The pairs of the script's `state` line ("key=value key=value"). Without one the line reads
// "window=-1 top=-1".
using StateProvider = std::function<std::string()>;
void setStateProvider(StateProvider provider);
std::string currentStateLine();

// Whether a node is a touch-enabled widget for the script's tap-widget. Without one, a widget
// counts while its touch is enabled and any other visible node with the name counts.
using TouchTargetFilter = std::function<bool(const mv::Node&)>;
void setTouchTargetFilter(TouchTargetFilter filter);
const TouchTargetFilter& touchTargetFilter();
// The filter set, or the default rule above.
bool countsAsTouchTarget(const mv::Node& node);

// Switches the game to the screen of a window id for the script's open-window; false when the
// game cannot. Without one every call answers false.
using WindowOpener = std::function<bool(int windowId)>;
void setWindowOpener(WindowOpener opener);
bool openWindow(int windowId);

}  // namespace marloven
