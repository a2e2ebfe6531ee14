#pragma once

#include <string_view>

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace mv {

// A picture under the node transform: from a file, a texture region or a sprite frame. Anchor
// (0.5, 0.5); content size is the picture's (untrimmed) size. Drawn with the displayed colour as a
// tint and the displayed opacity. A sprite without a picture draws nothing.
class Sprite : public Node {
public:
    // An empty sprite (no picture).
    static Sprite* create();
    // Null when the picture is missing or broken (logged once by name).
    static Sprite* create(std::string_view filename);
    static Sprite* create(std::string_view filename, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null (logged) when the sprite-frame cache lacks the name.
    static Sprite* createWithSpriteFrameName(std::string_view name);

    bool init() override;
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // A missing file leaves the sprite without a picture (it then draws nothing).
    void setTexture(std::string_view filename);
    // The whole texture; keeps the content size of the new picture.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture.get(); }

    // The region of the texture shown (texture pixels); the content size becomes its size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }

    void setSpriteFrame(SpriteFrame* frame);
    // Logged and ignored when the sprite-frame cache lacks the name.
    void setSpriteFrame(std::string_view frameName);
    // A frame for what the sprite shows now, auto-released; null without a picture.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite() = default;

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    bool m_rectRotated = false;
    Vec2 m_frameOffset;  // offset of the trimmed picture's centre from the content's centre
    BlendFunc m_blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace mv
