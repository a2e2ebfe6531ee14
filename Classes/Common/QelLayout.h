#pragma once

#include "engine/base/Geometry.h"

namespace mv {
class Node;
}

// Placement for a portrait 640 × 960 reference layout, relative to the window's corners, edges
// and centre, with its own scale factors. It neither sets the design resolution nor touches the
// landscape globals of the launch.
extern float QEL_DEFAULT_W;  // portrait design width (640 until QelLayoutInit)
extern float QEL_DEFAULT_H;  // portrait design height (1280 until QelLayoutInit)
extern float QEL_SCALE_X;    // QEL_DEFAULT_W / 640 (0 until QelLayoutInit)
extern float QEL_SCALE_Y;    // QEL_DEFAULT_H / 960 (0 until QelLayoutInit)

// A screen anchor: column = value % 3 (left, centre, right), row = value / 3 (bottom, middle, top).
enum QelAlignment : int {
    QEL_ALIGN_BOTTOM_LEFT = 0,
    QEL_ALIGN_BOTTOM_CENTER = 1,
    QEL_ALIGN_BOTTOM_RIGHT = 2,
    QEL_ALIGN_MIDDLE_LEFT = 3,
    QEL_ALIGN_CENTER = 4,
    QEL_ALIGN_MIDDLE_RIGHT = 5,
    QEL_ALIGN_TOP_LEFT = 6,
    QEL_ALIGN_TOP_CENTER = 7,
    QEL_ALIGN_TOP_RIGHT = 8,
};

// Which scale setRelativePos sets from the portrait factors.
enum EQelScale : int {
    EQelScale_None = 0,
    EQelScale_X = 1,
    EQelScale_Y = 2,
    EQelScale_XY = 3,
};

class QelLayout {
public:
    // Computes the four globals from the window size: wider than 2:3 keeps the height at 960,
    // otherwise the width stays 640.
    static void QelLayoutInit();
    // The factor, running QelLayoutInit first while it is still (about) 0.
    static float QelGetScaleX();
    static float QelGetScaleY();

    static float QelGetCenterX();
    static float QelGetCenterY();
    static mv::Vec2 QelGetCenterXY();

    // The offset (x, y) measured from the anchor of `alignment`.
    static mv::Vec2 QelGetScreenPoint(float x, float y, QelAlignment alignment);
    static mv::Vec2 QelGetScreenPoint(const mv::Vec2& offset, QelAlignment alignment);

    // Moves the node to QelGetScreenPoint of the offset, then sets the scales `scale` names from
    // QEL_SCALE_X and QEL_SCALE_Y as they stand (0 before QelLayoutInit). A null node is ignored.
    static void setRelativePos(mv::Node* node, float x, float y, QelAlignment alignment, EQelScale scale);
    static void setRelativePos(mv::Node* node, const mv::Vec2& offset, QelAlignment alignment,
                               EQelScale scale);
};
