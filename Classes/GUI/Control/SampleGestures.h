#pragma once

#include "GUI/Control/GestureTypes.h"

namespace FingerRecognizer {

// The raw point lists of the built-in templates, in view coordinates (y grows downwards).
class SampleGestures {
public:
    static Path2D getGestureUpToDownLine();
    static Path2D getGestureDownToUpLine();
    static Path2D getGestureCircle();
    static Path2D getGestureCircleR();
    static Path2D getSwipeRight();
};

}  // namespace FingerRecognizer
