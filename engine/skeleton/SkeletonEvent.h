#pragma once

#include <string>

namespace mv {

// A named moment of an animation ("the pour starts here"), with the optional values the file gives.
struct SkeletonEvent {
    float time = 0;  // seconds from the start of the animation
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

}  // namespace mv
