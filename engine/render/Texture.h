#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace mv {

class Image;
// The drawing backend's own picture (engine/render/sdl: an SDL texture); opaque to everything else.
struct DeviceTexture;

// A picture on the drawing device. Pictures loaded from files keep straight alpha; render targets
// hold premultiplied colour (what drawing "over" a transparent picture gives). Textures are made
// on the main thread; the drawing device is opened headless on first use when no window opened it.
class Texture : public Ref {
public:
    // Auto-released; null (and a log line) when the image is empty or no device can be opened.
    static Texture* create(const Image& image);
    // A transparent picture that can be drawn into; auto-released or null.
    static Texture* createRenderTarget(int width, int height);
    // A transparent picture to fill with replaceRegion; auto-released or null. Cheaper than a
    // clear image of the same size: no picture of it is made in memory.
    static Texture* createClear(int width, int height);

    ~Texture() override;

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    // Every pixel of the picture has full alpha (a JPEG, a PNG without transparency): drawn at
    // full opacity it hides what lies under it, so the renderer draws it without blending. Render
    // targets never count as opaque (their pixels change after they are made).
    bool isOpaque() const { return m_opaque; }
    bool isRenderTarget() const { return m_renderTarget; }

    // Replaces the pixels of a rectangle of a picture loaded from an image (not a render target)
    // with `image`, placed with its top left corner at (x, y); false when it does not fit.
    bool replaceRegion(int x, int y, const Image& image);

    // Smooth (the default) or nearest-pixel sampling when scaled.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    // The file the texture cache loaded it from ("" for made ones).
    const std::string& getPath() const { return m_path; }
    void setPath(std::string path) { m_path = std::move(path); }

    // The backend's picture; null once the device has closed.
    DeviceTexture* getDeviceTexture() const { return m_native; }

private:
    friend class RenderDevice;
    Texture() = default;
    // A texture of a device picture just made (set to smooth sampling), registered with the
    // device and auto-released.
    static Texture* adopt(DeviceTexture* native, int width, int height);
    void dropNativeHandle();

    DeviceTexture* m_native = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_premultiplied = false;
    bool m_renderTarget = false;
    bool m_opaque = false;
    std::string m_path;
};

}  // namespace mv
