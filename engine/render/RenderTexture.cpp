/*
 * Draws node trees into a texture and turns that texture back into pixels. Creation pairs a render
 * target with a child sprite that shows it. Between begin and end, clears and draws reach the
 * target through the shared RenderDevice, and m_drawing is the gate they check. The stored colours
 * are premultiplied, so the sprite blends accordingly and newImage divides the alpha out again.
 * Saving is queued as a main-thread task that reads the picture when it runs.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/RenderDevice.h"

namespace mv {
namespace {
// Clamping first keeps out-of-range input from wrapping in the cast: 1.2 gives 255, and 0.5 gives
// 127.5, rounded to 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new RenderTexture();
    if (rt->initWithWidthAndHeight(width, height)) {
        rt->autorelease();
        return rt;
    }
    rt->release();
    return nullptr;
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (!Node::init())
        return false;
    Texture* texture = Texture::createRenderTarget(width, height);
    if (!texture)
        return false;
    m_texture = texture;
    Sprite* sprite = Sprite::createWithTexture(texture);
    if (!sprite)
        return false;
    // Straight-alpha blending would multiply by alpha a second time and darken translucent parts.
    sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    sprite->setPosition(static_cast<float>(width) / 2, static_cast<float>(height) / 2);
    m_sprite = sprite;
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    setAnchorPoint({0.5f, 0.5f});
    addChild(sprite);
    return true;
}

void RenderTexture::begin() {
    if (m_drawing) {
        logWarn("RenderTexture: begin while drawing; ignored");
        return;
    }
    // Returning with m_drawing still false turns the clear, render and end calls that follow into
    // no-ops.
    if (!m_texture || !m_texture->getDeviceTexture())
        return;
    RenderDevice::getInstance().beginTarget(*m_texture);
    m_drawing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // For example (1, 0.5, 0, 0.5) is stored as (128, 64, 0, 128).
    if (!m_drawing)
        return;
    // Stored premultiplied, like everything drawn into the picture.
    RenderDevice::getInstance().clearTarget({toByte(r * a), toByte(g * a), toByte(b * a), toByte(a)});
}

void RenderTexture::render(Node* node) {
    if (!m_drawing || !node)
        return;
    node->visit(RenderDevice::getInstance().getRenderer(), AffineTransform::identity());
}

void RenderTexture::end() {
    if (!m_drawing)
        return;
    m_drawing = false;
    RenderDevice::getInstance().endTarget();
}

RefPtr<Image> RenderTexture::newImage() const {
    if (!m_texture)
        return RefPtr<Image>(Image::create());
    RefPtr<Image> image = RenderDevice::getInstance().readTarget(*m_texture);
    unsigned char* p = image->getMutableData();
    for (size_t i = 0; i < image->getDataLen(); i += 4) {
        unsigned a = p[i + 3];
        // Zero alpha cannot be divided by, so such pixels become plain black; opaque ones need no
        // change.
        if (a == 0) {
            p[i] = p[i + 1] = p[i + 2] = 0;
        } else if (a < 255) {
            // Adding a / 2 rounds to nearest: 64 at alpha 128 gives 16384 / 128 = 128. The cap
            // covers colours stored brighter than their alpha.
            for (size_t c = 0; c < 3; ++c)
                p[i + c] = static_cast<unsigned char>(std::min(255u, (p[i + c] * 255u + a / 2) / a));
        }
    }
    return image;
}

void RenderTexture::saveToFile(std::string_view fileName, bool isRGBA, SaveCallback callback) {
    std::string name(fileName);
    bool jpeg = false;
    if (size_t dot = name.find_last_of('.'); dot != std::string::npos) {
        std::string ext = name.substr(dot);
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        jpeg = ext == ".jpg" || ext == ".jpeg";
    }
    saveToFile(fileName, jpeg ? Image::Format::JPEG : Image::Format::PNG, isRGBA, std::move(callback));
}

void RenderTexture::saveToFile(std::string_view fileName, Image::Format format, bool isRGBA,
                               SaveCallback callback) {
    std::string name(fileName);
    std::string fullPath =
        !name.empty() && name.front() == '/' ? name : FileUtils::getInstance().getWritablePath() + name;
    // The task holds its own reference, so the picture survives until it runs even if the caller
    // lets go. Drawing done before then is part of the saved file.
    RefPtr<RenderTexture> self(this);
    Director::getInstance().performOnMainThread(
        [self, fullPath, format, isRGBA, callback = std::move(callback)] {
            bool saved = false;
            if (fullPath.empty() || fullPath.back() == '/') {
                logError("RenderTexture: no file name to save to");
            } else {
                RefPtr<Image> image = self->newImage();
                saved = image->saveToFile(fullPath, format, format == Image::Format::JPEG || !isRGBA);
            }
            if (callback)
                callback(self.get(), saved ? fullPath : std::string());
        });
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Drawing the picture into itself would read and write one texture at once.
    if (m_drawing)
        return;
    Node::visit(renderer, parentToWorld);
}

}  // namespace mv
