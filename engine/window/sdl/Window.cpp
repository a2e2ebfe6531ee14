/*
 * Implements the window on SDL, keeping SDL's types out of the header by holding them in a private
 * struct. Opening prepares video, creates the window, binds the render device to it and then
 * measures the pixel ratio that the event pump applies to mouse positions and resizes. Input and
 * close requests live in that pump, so a close is noticed only after pumpEvents() has run.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/SdlDevice.h"
#include "engine/window/sdl/EventPump.h"

namespace mv {

// The window pointer is not owned: destroying this struct leaves the SDL window alive for the
// render device.
struct Window::Native {
    SDL_Window* window = nullptr;
    EventPump events;
};

Window::Window(std::unique_ptr<Native> native) : m_native(std::move(native)) {}

std::unique_ptr<Window> Window::open(std::string_view title, Size sizeInPoints) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("Window: no video: %s", SDL_GetError());
        return nullptr;
    }
    // The copy supplies the terminating NUL that SDL's C interface needs.
    std::string name(title);
    SDL_Window* native =
        SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(sizeInPoints.width), static_cast<int>(sizeInPoints.height),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    if (!native) {
        // Some machines have a display but no GL for it: the software renderer needs no GL window.
        native = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(sizeInPoints.width), static_cast<int>(sizeInPoints.height),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (!native) {
        logError("Window: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    auto parts = std::make_unique<Native>();
    parts->window = native;
    // From here on a failed return runs the destructor, which hides the window just created.
    std::unique_ptr<Window> window(new Window(std::move(parts)));
    if (!openRenderDeviceForWindow(native))
        return nullptr;
    // Measured after the device is open, because the renderer's output size is preferred. 1600
    // pixels over 800 points give a ratio of 2.
    Size pixels = window->getFrameSizeInPixels();
    int w = 0, h = 0;
    SDL_GetWindowSize(native, &w, &h);
    // A zero size skips the division and leaves the pump's ratio at 1.
    if (w > 0 && h > 0)
        window->m_native->events.setPixelRatio(
            {pixels.width / static_cast<float>(w), pixels.height / static_cast<float>(h)});
    return window;
}

Window::~Window() {
    // The render device keeps drawing into this window until the process ends; hiding it is the
    // visible part of closing.
    if (m_native->window)
        SDL_HideWindow(m_native->window);
}

void Window::pumpEvents() {
    m_native->events.pump();
}

bool Window::isCloseRequested() const {
    return m_native->events.isCloseRequested();
}

Size Window::getFrameSizeInPixels() const {
    int w = 0, h = 0;
    if (SDL_Renderer* renderer = RenderDevice::getInstance().native().renderer)
        SDL_GetRendererOutputSize(renderer, &w, &h);
    // Reached when there is no renderer or it gives no positive size.
    if (w <= 0 || h <= 0)
        SDL_GetWindowSizeInPixels(m_native->window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace mv
