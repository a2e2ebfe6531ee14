#pragma once

#include "engine/base/Color.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Layer.h"

namespace mv {

// A layer filled with one colour (its node colour and opacity), over its content size: the window
// unless a size is given.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width) { setContentSize({width, getContentSize().height}); }
    void changeHeight(float height) { setContentSize({getContentSize().width, height}); }
    void changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LayerColor() = default;

private:
    BlendFunc m_blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace mv
