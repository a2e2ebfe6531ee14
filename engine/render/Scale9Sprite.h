#pragma once

#include <string_view>

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace mv {

// A picture cut in nine by its cap insets and stretched to the content size: the corners keep
// their size, the edges stretch along their side, the centre both ways. The insets are the
// stretchable centre region in picture pixels, measured from the top-left corner; an empty rect
// means the middle third each way. When the content is smaller than the two caps of a side, the
// caps shrink to fit. Anchor (0.5, 0.5); the content size starts as the picture's.
class Scale9Sprite : public Node {
public:
    // Null (logged) when the picture or frame is missing.
    static Scale9Sprite* create(std::string_view filename, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrameName(std::string_view name, const Rect& capInsets = {});

    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    void setCapInsets(const Rect& capInsets) { m_capInsets = capInsets; }
    const Rect& getCapInsets() const { return m_capInsets; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getOriginalSize() const;

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Scale9Sprite() = default;

private:
    Vec2 texCoord(float px, float py) const;

    RefPtr<SpriteFrame> m_frame;
    Rect m_capInsets;
    BlendFunc m_blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace mv
