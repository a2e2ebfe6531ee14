#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Geometry.h"

namespace mv {

// The desktop window: resizable, high-DPI aware, drawn into by the render device (accelerated
// when the machine allows). Its frame size in pixels is what the view starts with. Its input
// (the mouse as the finger, the back keys, minimising, resizing, closing) reaches the engine
// through pumpEvents().
class Window {
public:
    // Null (and a log line) when no window can be opened (no display).
    static std::unique_ptr<Window> open(std::string_view title, Size sizeInPoints);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Size getFrameSizeInPixels() const;
    // Hands every pending input event to the engine.
    void pumpEvents();
    // The window was closed: the program should end.
    bool isCloseRequested() const;

private:
    struct Native;  // engine/window/sdl/Window.cpp
    explicit Window(std::unique_ptr<Native> native);
    std::unique_ptr<Native> m_native;
};

}  // namespace mv
