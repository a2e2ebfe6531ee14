#pragma once

#include "engine/base/Geometry.h"

union SDL_Event;

namespace mv {

// Turns SDL's events into the engine's input: the left mouse button and its motion are the one
// finger (touch id 0, in view pixels), Escape, Backspace and Android's back are the back key, a
// window minimised and restored sends the application to the background and back, a resize gives
// the view its new frame size, and closing the window asks the program to end.
class EventPump {
public:
    EventPump() = default;
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Window coordinates (SDL's points) times this are frame pixels (high-DPI displays).
    void setPixelRatio(Vec2 ratio) { m_pixelRatio = ratio; }

    // Handles every pending event.
    void pump();
    void handle(const SDL_Event& event);

    bool isCloseRequested() const { return m_closeRequested; }
    bool isMinimised() const { return m_minimised; }

private:
    Vec2 toView(int x, int y) const {
        return {static_cast<float>(x) * m_pixelRatio.x, static_cast<float>(y) * m_pixelRatio.y};
    }
    void enterBackground();
    void enterForeground();

    Vec2 m_pixelRatio{1, 1};
    bool m_fingerDown = false;
    bool m_minimised = false;
    bool m_closeRequested = false;
};

}  // namespace mv
