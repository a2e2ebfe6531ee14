#pragma once

#include <vector>

namespace FingerRecognizer {

// Kinds of gesture the touch detector reports. Taps are told apart by the detector itself; the
// others are the recogniser's templates, and 34 means that nothing matched well enough.
enum E_INPUT_KIND : int {
    E_INPUT_KIND_CLICK = 0,
    E_INPUT_KIND_DOUBLE_CLICK = 1,
    E_INPUT_KIND_LINE_UP_TO_DOWN = 2,
    E_INPUT_KIND_LINE_DOWN_TO_UP = 3,
    E_INPUT_KIND_CIRCLE = 14,
    E_INPUT_KIND_CIRCLE_R = 15,
    E_INPUT_KIND_SWIPE_RIGHT = 33,
    E_INPUT_KIND_NONE = 34,
};

struct Point2D {
    double x = 0;
    double y = 0;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct RecognitionResult {
    E_INPUT_KIND kind = E_INPUT_KIND_NONE;
    double score = 0;
};

using Path2D = std::vector<Point2D>;

struct GestureTemplate {
    E_INPUT_KIND kind = E_INPUT_KIND_NONE;
    Path2D points;  // normalised
};

}  // namespace FingerRecognizer
