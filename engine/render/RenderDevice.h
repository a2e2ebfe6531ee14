#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

namespace mv {

class Renderer;
class Scene;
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
// still held then draw nothing) and is meant for the program's end. Its SDL side (engine/render/sdl)
// is the backend's alone: the window opens the device on itself through it.
class RenderDevice {
public:
    static RenderDevice& getInstance();

    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    [[nodiscard]] bool openHeadless(Size frameSize);
    // Opens headless at 960 × 640 unless already open (tests, tools).
    [[nodiscard]] bool ensureOpen();
    bool isOpen() const;
    bool hasWindow() const;
    void close();

    // "opengl", "opengles2", "software", ...; empty when closed.
    const std::string& getBackendName() const;
    bool isAccelerated() const;

    Renderer& getRenderer();
    // Draw calls handed to the device since the last reset (the benchmarks report them).
    size_t getDrawCalls() const;
    void resetDrawCalls();

    // One frame of the running scene through the director's view: the frame picture is cleared to
    // black, the design area is clipped to the view's viewport, the scene visited. With a window the
    // frame is then shown; headless it is drawn when readFrame asks for its pixels.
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
    // Clears the whole current target to `color` (a render texture's clear).
    void clearTarget(Color4B color);

    void registerTexture(Texture* texture) { m_textures.insert(texture); }
    void unregisterTexture(Texture* texture) { m_textures.erase(texture); }

    // The backend's state (engine/render/sdl/SdlDevice.h).
    struct Native;
    Native& native() { return *m_native; }

private:
    RenderDevice();
    ~RenderDevice();

    void drawNow(Scene& scene);

    std::unique_ptr<Native> m_native;
    std::unordered_set<Texture*> m_textures;
};

}  // namespace mv
