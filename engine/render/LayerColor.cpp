/*
 * Fills a rectangle with one colour. The overloads without a size take the window's, and creation
 * ends in the initWithColor that stores the colour as node colour and opacity; draw() reads both
 * back in their displayed form and sends one quad without a texture.
 */
#include "engine/render/LayerColor.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace mv {

LayerColor* LayerColor::create() {
    // Alpha 0 with the default blending: draw() skips the layer until it gets an opacity.
    return create({0, 0, 0, 0});
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance().getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance().getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init())
        return false;
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    // With DISABLE the quad replaces the pixels below whatever its alpha, so a fully transparent
    // one must still be drawn; in other modes it is skipped.
    if (color.a == 0 && m_blend != BlendFunc::DISABLE)
        return;
    const Size size = getContentSize();
    const Vertex corners[4] = {
        {nodeToWorld.apply({0, 0}), color, {}},
        {nodeToWorld.apply({size.width, 0}), color, {}},
        {nodeToWorld.apply({0, size.height}), color, {}},
        {nodeToWorld.apply({size.width, size.height}), color, {}},
    };
    renderer.drawQuad(nullptr, corners, m_blend);
}

}  // namespace mv
