/*
 * Derives a design area with the window's own aspect and publishes it through six globals.
 * fromFrame only computes and leaves the globals alone; store copies the result into them, and
 * until it runs the four factors stay 0.
 */
#include "Common/DesignSize.h"

#include "engine/base/Log.h"

float GAME_DEFAULT_W = 960;
float GAME_DEFAULT_H = 640;
float GAME_SCALE_X = 0;
float GAME_SCALE_Y = 0;
float GAME_DESTINY_X = 0;
float GAME_DESTINY_Y = 0;

DesignSize DesignSize::fromFrame(const mv::Size& window, const mv::Size& frame) {
    DesignSize design;
    // Keeps the divisions below from meeting a zero; the member defaults stand, with all factors
    // 1.
    if (window.isEmpty() || frame.isEmpty()) {
        mv::logError("DesignSize: the frame %gx%g (window %gx%g) has no area; using the 960x640 reference",
                     static_cast<double>(frame.width), static_cast<double>(frame.height),
                     static_cast<double>(window.width), static_cast<double>(window.height));
        return design;
    }

    const float w = window.width;
    const float h = window.height;
    const float aspect = w / h;
    // A 1920x1080 window gives about 1137.8x640 with scaleX 1.185; 1024x768 gives 960x720 with
    // scaleY 1.125.
    if (aspect > 1.5f) {
        design.width = aspect * 640.0f;
        design.height = 640.0f;
    } else {
        design.width = 960.0f;
        design.height = (h / w) * 960.0f;
    }
    design.scaleX = design.width / 960.0f;
    design.scaleY = design.height / 640.0f;
    design.destinyX = frame.width / design.width;
    design.destinyY = frame.height / design.height;
    return design;
}

void DesignSize::store() const {
    GAME_DEFAULT_W = width;
    GAME_DEFAULT_H = height;
    GAME_SCALE_X = scaleX;
    GAME_SCALE_Y = scaleY;
    GAME_DESTINY_X = destinyX;
    GAME_DESTINY_Y = destinyY;
}
