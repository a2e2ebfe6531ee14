#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Scene.h"

namespace mv {

// The drawing device's SDL side, for the engine's SDL backends (the window, the renderer, the
// textures) and their tests and benchmarks; nothing else includes this.
struct RenderDevice::Native {
    SDL_Window* window = nullptr;            // the program's window, not owned
    SDL_Window* hiddenWindow = nullptr;      // owned: the headless GL surface
    SDL_Surface* softwareSurface = nullptr;  // owned: the headless software surface
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderer> sdlRenderer;
    SDL_Texture* frame = nullptr;
    int frameWidth = 0;
    int frameHeight = 0;
    bool frameDrawn = false;
    bool accelerated = false;
    std::string backendName;
    // Headless GL only: waits until the driver has drawn everything handed to it.
    void (*finishDrawing)() = nullptr;
    // Headless: the scene of the last frame, drawn when its pixels are read.
    RefPtr<Scene> pendingScene;

    void adopt(SDL_Renderer* made);
    bool ensureFrameTexture(int width, int height);
    // A transparent target picture; null (and a log line) when the device refuses it.
    SDL_Texture* createTargetTexture(int width, int height);
};

// Opens the drawing device on the program's window (accelerated with vsync, else software).
[[nodiscard]] bool openRenderDeviceForWindow(SDL_Window* window);

// The SDL texture behind a picture; null once the device has closed.
inline SDL_Texture* sdlTextureOf(const Texture& texture) {
    return reinterpret_cast<SDL_Texture*>(texture.getDeviceTexture());
}

}  // namespace mv
