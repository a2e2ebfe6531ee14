#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace mv {

class Renderer;
class Scene;
class SdlRenderer;
class Texture;
class View;

// The one drawing device of the process: an SDL renderer that draws every frame into a frame
// picture of the view's frame size, then (with a window) copies it to the window. So a window and
// a headless run draw the same pixels, and a screenshot of any frame is a read-back.
//
// Headless, it uses SDL's offscreen video driver with OpenGL (or GLES) through Mesa's EGL where the
// machine has it, else SDL's software renderer on a plain surface; MARLOVEN_RENDERER=software
// forces the latter. With a window it uses an accelerated renderer with vsync, else software.
//
// Opened once; textures are tied to it. close() frees every texture's device picture (textures
// still held then draw nothing) and is meant for the program's end.
class RenderDevice {
public:
    static RenderDevice& getInstance();

    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    [[nodiscard]] bool openHeadless(Size frameSize);
    [[nodiscard]] bool openForWindow(SDL_Window* window);
    // Opens headless at 960 × 640 unless already open (tests, tools).
    [[nodiscard]] bool ensureOpen();
    bool isOpen() const { return m_renderer != nullptr; }
    bool hasWindow() const { return m_window != nullptr; }
    void close();

    // "opengl", "opengles2", "software", ...; empty when closed.
    const std::string& getBackendName() const { return m_backendName; }
    bool isAccelerated() const { return m_accelerated; }

    Renderer& getRenderer();
    SdlRenderer& getSdlRenderer() { return *m_sdlRenderer; }
    SDL_Renderer* getNativeRenderer() const { return m_renderer; }

    // One frame of the running scene through the director's view: the frame picture is cleared to
    // black, the design area is clipped to the view's viewport, the scene visited. With a window the
    // frame is then shown.
    void drawScene(Scene& scene);
    // The same steps for callers that draw themselves (benchmarks).
    void beginFrame(const View& view);
    void endFrame();
    // Pixels of the last frame drawn; an empty image before the first.
    RefPtr<Image> readFrame();
    Size getFrameSize() const;
    // Makes the director draw each frame with drawScene.
    void installFrameDrawer();

    // Render textures draw between these: the picture becomes the target, world units are its
    // pixels (origin bottom left). They nest.
    void beginTarget(Texture& target);
    void endTarget();
    // Pixels of a render target, rows top first; colour is returned as stored (premultiplied).
    RefPtr<Image> readTarget(Texture& target);
    SDL_Texture* createTargetTexture(int width, int height);

    void registerTexture(Texture* texture) { m_textures.insert(texture); }
    void unregisterTexture(Texture* texture) { m_textures.erase(texture); }

private:
    RenderDevice();
    ~RenderDevice();
    bool openRenderer(bool software);
    bool ensureFrameTexture(int width, int height);
    void adopt(SDL_Renderer* renderer);

    SDL_Window* m_window = nullptr;            // the program's window, not owned
    SDL_Window* m_hiddenWindow = nullptr;      // owned: the headless GL surface
    SDL_Surface* m_softwareSurface = nullptr;  // owned: the headless software surface
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlRenderer> m_sdlRenderer;
    SDL_Texture* m_frame = nullptr;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    bool m_frameDrawn = false;
    bool m_accelerated = false;
    std::string m_backendName;
    std::unordered_set<Texture*> m_textures;
};

}  // namespace mv
