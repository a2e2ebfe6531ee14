#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlDevice.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Scene.h"

#if defined(__SANITIZE_ADDRESS__)
// Address-sanitised builds: Mesa's GL driver keeps its thread-local state in a way the sanitizer's
// tracking of dynamic TLS misreads, and the leak check at exit then crashes. Programs that draw
// (every one that links this file) turn that tracking off.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace mv {
namespace {
bool softwareForced() {
    const char* choice = std::getenv("MARLOVEN_RENDERER");
    return choice && std::strcmp(choice, "software") == 0;
}

RefPtr<Image> readPixels(SDL_Renderer* renderer, int width, int height) {
    RefPtr<Image> image(Image::create());
    if (width <= 0 || height <= 0)
        return image;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        logError("RenderDevice: reading pixels failed: %s", SDL_GetError());
        return image;
    }
    (void)image->initWithRawData(pixels.data(), pixels.size(), width, height);
    return image;
}
}  // namespace

RenderDevice& RenderDevice::getInstance() {
    // Never destroyed: textures released during static destruction still find it. The process's
    // end frees what SDL and the GL driver hold (closing the driver first would only hide its own
    // allocations from the leak checker).
    static RenderDevice* device = new RenderDevice();
    return *device;
}

RenderDevice::RenderDevice() : m_native(std::make_unique<Native>()) {}
RenderDevice::~RenderDevice() {
    close();
}

bool RenderDevice::isOpen() const {
    return m_native->renderer != nullptr;
}

bool RenderDevice::hasWindow() const {
    return m_native->window != nullptr;
}

const std::string& RenderDevice::getBackendName() const {
    return m_native->backendName;
}

bool RenderDevice::isAccelerated() const {
    return m_native->accelerated;
}

size_t RenderDevice::getDrawCalls() const {
    return m_native->sdlRenderer ? m_native->sdlRenderer->drawCalls() : 0;
}

void RenderDevice::resetDrawCalls() {
    if (m_native->sdlRenderer)
        m_native->sdlRenderer->resetDrawCalls();
}

void RenderDevice::Native::adopt(SDL_Renderer* made) {
    renderer = made;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(made, &info);
    backendName = info.name ? info.name : "unknown";
    accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0 && backendName != "software";
    sdlRenderer = std::make_unique<SdlRenderer>(made);
    finishDrawing = nullptr;
    if (!window && backendName.rfind("opengl", 0) == 0)
        finishDrawing = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    logInfo("RenderDevice: drawing with SDL's %s renderer%s", backendName.c_str(),
            window ? "" : " (headless)");
}

bool RenderDevice::openHeadless(Size frameSize) {
    if (isOpen())
        return true;
    Native& n = *m_native;
    int width = std::max(1, static_cast<int>(frameSize.width));
    int height = std::max(1, static_cast<int>(frameSize.height));
    if (!softwareForced()) {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                logWarn("RenderDevice: no video driver for headless GL: %s", SDL_GetError());
        }
        if (SDL_WasInit(SDL_INIT_VIDEO)) {
            // Headless frames are drawn into the frame texture, never into the window's own
            // buffers: a window of one pixel spares their colour and depth planes (4.4 MiB at
            // 1136 x 640 in Mesa).
            n.hiddenWindow = SDL_CreateWindow("Marloven", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
            if (n.hiddenWindow) {
                SDL_Renderer* renderer = SDL_CreateRenderer(
                    n.hiddenWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
                if (renderer) {
                    n.adopt(renderer);
                    return n.ensureFrameTexture(width, height);
                }
                logWarn("RenderDevice: no GL renderer headless (%s); using software", SDL_GetError());
                SDL_DestroyWindow(n.hiddenWindow);
                n.hiddenWindow = nullptr;
            }
        }
    }
    // The software renderer needs no video driver at all: it draws into a surface.
    n.softwareSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = n.softwareSurface ? SDL_CreateSoftwareRenderer(n.softwareSurface) : nullptr;
    if (!renderer) {
        logError("RenderDevice: no renderer at all: %s", SDL_GetError());
        if (n.softwareSurface)
            SDL_FreeSurface(n.softwareSurface);
        n.softwareSurface = nullptr;
        return false;
    }
    n.adopt(renderer);
    return n.ensureFrameTexture(width, height);
}

bool openRenderDeviceForWindow(SDL_Window* window) {
    RenderDevice& device = RenderDevice::getInstance();
    if (device.isOpen()) {
        logWarn("RenderDevice: already open; the window is not attached");
        return false;
    }
    if (!window)
        return false;
    RenderDevice::Native& n = device.native();
    n.window = window;
    SDL_Renderer* renderer = nullptr;
    if (!softwareForced()) {
        renderer = SDL_CreateRenderer(
            window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        logError("RenderDevice: no renderer for the window: %s", SDL_GetError());
        n.window = nullptr;
        return false;
    }
    n.adopt(renderer);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return n.ensureFrameTexture(width, height);
}

bool RenderDevice::ensureOpen() {
    if (isOpen())
        return true;
    View* view = Director::getInstance().getView();
    return openHeadless(view ? view->getFrameSize() : Size{960, 640});
}

void RenderDevice::close() {
    Native& n = *m_native;
    if (!n.renderer)
        return;
    for (Texture* texture : m_textures)
        texture->dropNativeHandle();
    if (n.frame)
        SDL_DestroyTexture(n.frame);
    n.frame = nullptr;
    n.frameWidth = n.frameHeight = 0;
    n.frameDrawn = false;
    n.sdlRenderer.reset();
    SDL_DestroyRenderer(n.renderer);
    n.renderer = nullptr;
    if (n.hiddenWindow)
        SDL_DestroyWindow(n.hiddenWindow);
    n.hiddenWindow = nullptr;
    if (n.softwareSurface)
        SDL_FreeSurface(n.softwareSurface);
    n.softwareSurface = nullptr;
    n.window = nullptr;
    n.finishDrawing = nullptr;
    n.pendingScene = nullptr;
    n.backendName.clear();
    n.accelerated = false;
}

Renderer& RenderDevice::getRenderer() {
    (void)ensureOpen();
    return *m_native->sdlRenderer;
}

SDL_Texture* RenderDevice::Native::createTargetTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        logError("RenderDevice: no %d x %d render target: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // A new target holds whatever memory it got: start transparent.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, previous);
    return texture;
}

bool RenderDevice::Native::ensureFrameTexture(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (frame && width == frameWidth && height == frameHeight)
        return true;
    if (frame)
        SDL_DestroyTexture(frame);
    frame = createTargetTexture(width, height);
    frameWidth = frame ? width : 0;
    frameHeight = frame ? height : 0;
    frameDrawn = false;
    return frame != nullptr;
}

Size RenderDevice::getFrameSize() const {
    return {static_cast<float>(m_native->frameWidth), static_cast<float>(m_native->frameHeight)};
}

void RenderDevice::beginFrame(const View& view) {
    Native& n = *m_native;
    if (!ensureOpen())
        return;
    Size frame = view.getFrameSize();
    if (!n.ensureFrameTexture(static_cast<int>(frame.width), static_cast<int>(frame.height)))
        return;
    Rect viewport = view.getViewportInPixels();
    SdlRenderer::Target target;
    target.texture = n.frame;
    target.originX = viewport.origin.x;
    target.originY = viewport.origin.y + viewport.size.height;
    target.scaleX = view.getScaleX();
    target.scaleY = view.getScaleY();
    SDL_Rect clip{static_cast<int>(std::lround(viewport.origin.x)),
                  static_cast<int>(std::lround(viewport.origin.y)),
                  static_cast<int>(std::lround(viewport.size.width)),
                  static_cast<int>(std::lround(viewport.size.height))};
    // A viewport that fills the frame needs no clip (and the GL driver then skips its scissor test).
    if (clip.x > 0 || clip.y > 0 || clip.w < n.frameWidth || clip.h < n.frameHeight)
        target.clip = clip;
    n.sdlRenderer->pushTarget(target);
    n.sdlRenderer->clear({0, 0, 0, 255});
}

void RenderDevice::endFrame() {
    Native& n = *m_native;
    if (!n.sdlRenderer || n.sdlRenderer->targetDepth() == 0)
        return;
    n.sdlRenderer->popTarget();
    n.frameDrawn = true;
    if (!n.window && n.finishDrawing) {
        // Nothing paces a headless GL driver: unfinished, Mesa queues frame after frame.
        SDL_RenderFlush(n.renderer);
        n.finishDrawing();
    }
    if (n.window) {
        SDL_SetRenderTarget(n.renderer, nullptr);
        SDL_SetRenderDrawColor(n.renderer, 0, 0, 0, 255);
        SDL_RenderClear(n.renderer);
        SDL_SetTextureBlendMode(n.frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(n.renderer, n.frame, nullptr, nullptr);
        SDL_RenderPresent(n.renderer);
    }
}

void RenderDevice::drawScene(Scene& scene) {
    Native& n = *m_native;
    if (!n.window && n.renderer) {
        // Headless, a frame is drawn when its pixels are read (a screenshot, a test's read-back),
        // from the scene as the last step left it; the game clock runs on unchanged. Measured on
        // the release build, 10 s of the home screen: frames left unfinished let Mesa queue them
        // without bound (410 MiB; 2 GiB and 111 s for 30 rounds of home, hall and back); drawing
        // and finishing every frame costs 17 ms of wall time a frame (10.6 s, 139 MiB); drawing on
        // demand takes 0.85 s and 132 MiB (30 rounds: 1.6 s, 119 MiB).
        n.pendingScene = &scene;
        n.frameDrawn = true;
        return;
    }
    drawNow(scene);
}

void RenderDevice::drawNow(Scene& scene) {
    Native& n = *m_native;
    View* view = Director::getInstance().getView();
    if (!view)
        return;
    beginFrame(*view);
    if (n.sdlRenderer && n.sdlRenderer->targetDepth() > 0)
        scene.visit(*n.sdlRenderer, AffineTransform::identity());
    endFrame();
}

RefPtr<Image> RenderDevice::readFrame() {
    Native& n = *m_native;
    if (RefPtr<Scene> pending = std::move(n.pendingScene))
        drawNow(*pending);
    if (!n.renderer || !n.frame || !n.frameDrawn)
        return RefPtr<Image>(Image::create());
    n.sdlRenderer->flush();
    SDL_Texture* previous = SDL_GetRenderTarget(n.renderer);
    SDL_SetRenderTarget(n.renderer, n.frame);
    RefPtr<Image> image = readPixels(n.renderer, n.frameWidth, n.frameHeight);
    SDL_SetRenderTarget(n.renderer, previous);
    return image;
}

void RenderDevice::installFrameDrawer() {
    Director::getInstance().setFrameDrawer(
        [](Scene& scene) { RenderDevice::getInstance().drawScene(scene); });
}

void RenderDevice::beginTarget(Texture& target) {
    Native& n = *m_native;
    if (!n.sdlRenderer || !sdlTextureOf(target))
        return;
    SdlRenderer::Target t;
    t.texture = sdlTextureOf(target);
    t.originX = 0;
    t.originY = static_cast<float>(target.getPixelsHigh());
    n.sdlRenderer->pushTarget(t);
}

void RenderDevice::endTarget() {
    Native& n = *m_native;
    if (n.sdlRenderer)
        n.sdlRenderer->popTarget();
}

RefPtr<Image> RenderDevice::readTarget(Texture& target) {
    Native& n = *m_native;
    if (!n.renderer || !sdlTextureOf(target))
        return RefPtr<Image>(Image::create());
    n.sdlRenderer->flush();
    SDL_Texture* previous = SDL_GetRenderTarget(n.renderer);
    SDL_SetRenderTarget(n.renderer, sdlTextureOf(target));
    RefPtr<Image> image = readPixels(n.renderer, target.getPixelsWide(), target.getPixelsHigh());
    SDL_SetRenderTarget(n.renderer, previous);
    return image;
}

void RenderDevice::clearTarget(Color4B color) {
    if (m_native->sdlRenderer)
        m_native->sdlRenderer->clear(color);
}

}  // namespace mv
