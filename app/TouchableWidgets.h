#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace mv {
class Node;
}

namespace marloven {

// A widget a finger could touch now, as the scripts' `widgets` command lists it and the monkey
// aims at it: its name, its centre and the box around its corners, in design units.
struct TouchableWidget {
    std::string name;
    mv::Vec2 centre;
    mv::Rect bounds;
};

using TouchTargetRule = std::function<bool(const mv::Node&)>;

// A widget shown on stage that takes touches: by `rule` when given, else while its touch is on.
bool isTouchableWidget(const mv::Node& node, const TouchTargetRule& rule);
// Every such widget of the running scene, top-most first.
std::vector<TouchableWidget> touchableWidgets(const TouchTargetRule& rule);

}  // namespace marloven
