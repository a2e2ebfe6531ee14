/*
 * Owns the SDL renderer and the frame texture, and draws scenes through them. The device opens on
 * a given window or, at first need, headless on a hidden GL window, with a software surface as the
 * last resort; each way ends in adopt() and ensureFrameTexture(). drawScene() runs beginFrame(),
 * the scene's visit and endFrame(), and the depth of SdlRenderer's target stack tells whether a
 * target was pushed. Drawing goes to m_frame first, which lets readFrame() read a finished frame
 * later.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/render/Texture.h"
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
    // An exact match: any other value, or none, leaves the accelerated renderer to be tried first.
    return choice && std::strcmp(choice, "software") == 0;
}

// Reads the current render target, so the caller selects it first. On an empty size or a failed
// read the result is an empty image, not a null pointer.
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

RenderDevice::RenderDevice() = default;
RenderDevice::~RenderDevice() {
    close();
}

// m_window must be set before this call, since the log line tells a window from headless by it.
void RenderDevice::adopt(SDL_Renderer* renderer) {
    m_renderer = renderer;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    m_backendName = info.name ? info.name : "unknown";
    m_accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0 && m_backendName != "software";
    m_sdlRenderer = std::make_unique<SdlRenderer>(renderer);
    logInfo("RenderDevice: drawing with SDL's %s renderer%s", m_backendName.c_str(),
            m_window ? "" : " (headless)");
}

bool RenderDevice::openHeadless(Size frameSize) {
    // An open device is kept as it is, and the size asked for is ignored.
    if (isOpen())
        return true;
    int width = std::max(1, static_cast<int>(frameSize.width));
    int height = std::max(1, static_cast<int>(frameSize.height));
    if (!softwareForced()) {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            // SDL reads the hint when the video subsystem starts, so it has to be set before; a
            // video driver already running stays in use.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                logWarn("RenderDevice: no video driver for headless GL: %s", SDL_GetError());
        }
        if (SDL_WasInit(SDL_INIT_VIDEO)) {
            m_hiddenWindow =
                SDL_CreateWindow("Marloven", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
            if (m_hiddenWindow) {
                SDL_Renderer* renderer = SDL_CreateRenderer(
                    m_hiddenWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
                if (renderer) {
                    adopt(renderer);
                    return ensureFrameTexture(width, height);
                }
                logWarn("RenderDevice: no GL renderer headless (%s); using software", SDL_GetError());
                SDL_DestroyWindow(m_hiddenWindow);
                m_hiddenWindow = nullptr;
            }
        }
    }
    // The software renderer needs no video driver at all: it draws into a surface.
    m_softwareSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = m_softwareSurface ? SDL_CreateSoftwareRenderer(m_softwareSurface) : nullptr;
    if (!renderer) {
        logError("RenderDevice: no renderer at all: %s", SDL_GetError());
        if (m_softwareSurface)
            SDL_FreeSurface(m_softwareSurface);
        m_softwareSurface = nullptr;
        return false;
    }
    adopt(renderer);
    return ensureFrameTexture(width, height);
}

bool RenderDevice::openForWindow(SDL_Window* window) {
    // A headless device opened by an earlier ensureOpen() also ends up here, so the window must be
    // attached before anything draws.
    if (isOpen()) {
        logWarn("RenderDevice: already open; the window is not attached");
        return false;
    }
    if (!window)
        return false;
    m_window = window;
    SDL_Renderer* renderer = nullptr;
    if (!softwareForced()) {
        renderer = SDL_CreateRenderer(
            window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    }
    // Covers both a forced choice and a failed accelerated attempt.
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        logError("RenderDevice: no renderer for the window: %s", SDL_GetError());
        m_window = nullptr;
        return false;
    }
    adopt(renderer);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return ensureFrameTexture(width, height);
}

bool RenderDevice::ensureOpen() {
    if (isOpen())
        return true;
    View* view = Director::getInstance().getView();
    // The size is only a start: beginFrame() fits the frame texture to the view later.
    return openHeadless(view ? view->getFrameSize() : Size{960, 640});
}

void RenderDevice::close() {
    if (!m_renderer)
        return;
    // SDL_DestroyRenderer frees the renderer's textures as well, so each Texture must forget its
    // handle first, or it would be left with a dead one.
    for (Texture* texture : m_textures)
        texture->dropNativeHandle();
    if (m_frame)
        SDL_DestroyTexture(m_frame);
    m_frame = nullptr;
    m_frameWidth = m_frameHeight = 0;
    m_frameDrawn = false;
    m_sdlRenderer.reset();
    // The renderer goes before the window or surface it draws into.
    SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
    if (m_hiddenWindow)
        SDL_DestroyWindow(m_hiddenWindow);
    m_hiddenWindow = nullptr;
    if (m_softwareSurface)
        SDL_FreeSurface(m_softwareSurface);
    m_softwareSurface = nullptr;
    m_window = nullptr;
    m_backendName.clear();
    m_accelerated = false;
}

Renderer& RenderDevice::getRenderer() {
    (void)ensureOpen();
    return *m_sdlRenderer;
}

SDL_Texture* RenderDevice::createTargetTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        logError("RenderDevice: no %d x %d render target: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // A new target holds whatever memory it got: start transparent.
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, texture);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    // The target bound before is put back, so a texture can be made while another is being drawn
    // to.
    SDL_SetRenderTarget(m_renderer, previous);
    return texture;
}

bool RenderDevice::ensureFrameTexture(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (m_frame && width == m_frameWidth && height == m_frameHeight)
        return true;
    if (m_frame)
        SDL_DestroyTexture(m_frame);
    m_frame = createTargetTexture(width, height);
    // A failure leaves no texture and a size of 0, and the next call tries again. A new texture
    // holds no frame yet, so m_frameDrawn is cleared and readFrame() gives an empty image until
    // the next endFrame().
    m_frameWidth = m_frame ? width : 0;
    m_frameHeight = m_frame ? height : 0;
    m_frameDrawn = false;
    return m_frame != nullptr;
}

Size RenderDevice::getFrameSize() const {
    return {static_cast<float>(m_frameWidth), static_cast<float>(m_frameHeight)};
}

void RenderDevice::beginFrame(const View& view) {
    if (!ensureOpen())
        return;
    Size frame = view.getFrameSize();
    // Leaving early pushes no target, so outside other targets drawScene() and endFrame() see a
    // depth of 0 and do nothing.
    if (!ensureFrameTexture(static_cast<int>(frame.width), static_cast<int>(frame.height)))
        return;
    Rect viewport = view.getViewportInPixels();
    SdlRenderer::Target target;
    target.texture = m_frame;
    // The origin is the lower left corner of the viewport, since node y grows upwards and pixel
    // rows count from the top: a viewport 40 from the top and 560 high has originY 600.
    target.originX = viewport.origin.x;
    target.originY = viewport.origin.y + viewport.size.height;
    target.scaleX = view.getScaleX();
    target.scaleY = view.getScaleY();
    // Rounded to whole pixels: in a 1280 × 720 frame a viewport of 960 × 720 at x 160 keeps
    // drawing to columns 160 to 1119.
    SDL_Rect clip{static_cast<int>(std::lround(viewport.origin.x)),
                  static_cast<int>(std::lround(viewport.origin.y)),
                  static_cast<int>(std::lround(viewport.size.width)),
                  static_cast<int>(std::lround(viewport.size.height))};
    // A viewport that fills the frame needs no clip (and the GL driver then skips its scissor test).
    if (clip.x > 0 || clip.y > 0 || clip.w < m_frameWidth || clip.h < m_frameHeight)
        target.clip = clip;
    m_sdlRenderer->pushTarget(target);
    m_sdlRenderer->clear({0, 0, 0, 255});
}

void RenderDevice::endFrame() {
    if (!m_sdlRenderer || m_sdlRenderer->targetDepth() == 0)
        return;
    m_sdlRenderer->popTarget();
    m_frameDrawn = true;
    if (m_window) {
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        // The frame must replace the window's pixels, not blend by its own alpha. Without
        // rectangles it is stretched over the whole output.
        SDL_SetTextureBlendMode(m_frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(m_renderer, m_frame, nullptr, nullptr);
        SDL_RenderPresent(m_renderer);
    }
}

void RenderDevice::drawScene(Scene& scene) {
    View* view = Director::getInstance().getView();
    if (!view)
        return;
    beginFrame(*view);
    if (m_sdlRenderer && m_sdlRenderer->targetDepth() > 0)
        scene.visit(*m_sdlRenderer, AffineTransform::identity());
    endFrame();
}

RefPtr<Image> RenderDevice::readFrame() {
    if (!m_renderer || !m_frame || !m_frameDrawn)
        return RefPtr<Image>(Image::create());
    // Drawing still queued must reach the texture before it is read. The read works on the bound
    // target, so m_frame is bound for it and the earlier target restored after.
    m_sdlRenderer->flush();
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, m_frame);
    RefPtr<Image> image = readPixels(m_renderer, m_frameWidth, m_frameHeight);
    SDL_SetRenderTarget(m_renderer, previous);
    return image;
}

void RenderDevice::installFrameDrawer() {
    // The drawer captures nothing and asks for the instance at each frame, so it can be installed
    // before the device is open.
    Director::getInstance().setFrameDrawer(
        [](Scene& scene) { RenderDevice::getInstance().drawScene(scene); });
}

void RenderDevice::beginTarget(Texture& target) {
    if (!m_sdlRenderer || !target.getNativeHandle())
        return;
    SdlRenderer::Target t;
    t.texture = target.getNativeHandle();
    t.originX = 0;
    // As in beginFrame(), y = 0 lies on the bottom edge, here the height of the texture. No scale
    // or clip is set, so Target's defaults hold.
    t.originY = static_cast<float>(target.getPixelsHigh());
    m_sdlRenderer->pushTarget(t);
}

void RenderDevice::endTarget() {
    // Targets form a stack: one begun during a frame has to end before endFrame(), which pops a
    // single target.
    if (m_sdlRenderer)
        m_sdlRenderer->popTarget();
}

RefPtr<Image> RenderDevice::readTarget(Texture& target) {
    if (!m_renderer || !target.getNativeHandle())
        return RefPtr<Image>(Image::create());
    // Unlike readFrame(), this asks for no finished frame, so a target can be read between draws;
    // the flush brings in what was drawn so far.
    m_sdlRenderer->flush();
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, target.getNativeHandle());
    RefPtr<Image> image = readPixels(m_renderer, target.getPixelsWide(), target.getPixelsHigh());
    SDL_SetRenderTarget(m_renderer, previous);
    return image;
}

}  // namespace mv
