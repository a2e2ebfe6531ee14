#pragma once

#include "engine/base/Geometry.h"

// The design area and its scale factors, set once at launch and read by the layout code of every
// screen. Layout files are made for a 960 × 640 landscape reference.
extern float GAME_DEFAULT_W;  // design width (960 before launch)
extern float GAME_DEFAULT_H;  // design height (640 before launch)
extern float GAME_SCALE_X;    // GAME_DEFAULT_W / 960 (0 before launch)
extern float GAME_SCALE_Y;    // GAME_DEFAULT_H / 640 (0 before launch)
extern float GAME_DESTINY_X;  // frame pixels per design unit, across (0 before launch)
extern float GAME_DESTINY_Y;  // frame pixels per design unit, up (0 before launch)

// The design-size rule: the design area has the frame's own aspect and is never smaller than
// 960 × 640. Wider than 3:2 keeps the height at 640; 3:2 or narrower keeps the width at 960.
// All arithmetic is single precision, as the layouts were tuned with it.
struct DesignSize {
    float width = 960;
    float height = 640;
    float scaleX = 1;
    float scaleY = 1;
    float destinyX = 1;
    float destinyY = 1;

    // `window` is the size the director reports before any design resolution (the frame size);
    // `frame` is the frame in pixels. A frame or window with no area keeps the 960 × 640 reference.
    static DesignSize fromFrame(const mv::Size& window, const mv::Size& frame);

    // Writes the six globals.
    void store() const;
};
