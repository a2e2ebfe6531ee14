/*
 * Opens an SDL window, attaches the render device to it and measures its frame. The order matters:
 * video first, then the window, then the device, and last the pixel ratio, which is taken from the
 * device's output size and turns window points into frame pixels. A step that fails ends the
 * opening with null.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"

namespace mv {

std::unique_ptr<Window> Window::open(std::string_view title, Size sizeInPoints) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("Window: no video: %s", SDL_GetError());
        return nullptr;
    }
    // SDL reads the title up to a NUL, which a string_view does not promise.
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
    // Owned before the device is tried, so that a failed opening hides the window again through
    // the destructor.
    std::unique_ptr<Window> window(new Window(native));
    if (!RenderDevice::getInstance().openForWindow(native))
        return nullptr;
    Size pixels = window->getFrameSizeInPixels();
    int w = 0, h = 0;
    SDL_GetWindowSize(native, &w, &h);
    // Keeps a zero size out of the division. For 800 points shown as 1600 pixels the ratio is 2.
    if (w > 0 && h > 0)
        window->m_events.setPixelRatio(
            {pixels.width / static_cast<float>(w), pixels.height / static_cast<float>(h)});
    return window;
}

Window::~Window() {
    // The render device keeps drawing into this window until the process ends; hiding it is the
    // visible part of closing.
    if (m_window)
        SDL_HideWindow(m_window);
}

Size Window::getFrameSizeInPixels() const {
    int w = 0, h = 0;
    if (SDL_Renderer* renderer = RenderDevice::getInstance().getNativeRenderer())
        SDL_GetRendererOutputSize(renderer, &w, &h);
    // With no renderer, or one that gives no usable size, the window's own pixel size stands in.
    if (w <= 0 || h <= 0)
        SDL_GetWindowSizeInPixels(m_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace mv
