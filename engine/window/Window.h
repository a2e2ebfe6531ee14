#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/window/EventPump.h"

struct SDL_Window;

namespace mv {

// The desktop window: resizable, high-DPI aware, drawn into by the render device (accelerated
// when the machine allows). Its frame size in pixels is what the view starts with.
class Window {
public:
    // Null (and a log line) when no window can be opened (no display).
    static std::unique_ptr<Window> open(std::string_view title, Size sizeInPoints);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Size getFrameSizeInPixels() const;
    EventPump& events() { return m_events; }
    SDL_Window* getNativeWindow() const { return m_window; }

private:
    explicit Window(SDL_Window* window) : m_window(window) {}
    SDL_Window* m_window;
    EventPump m_events;
};

}  // namespace mv
