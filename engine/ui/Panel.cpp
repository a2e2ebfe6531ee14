/*
 * Draws a colour fill and a picture behind its children and can clip the whole subtree to its box.
 * Clipping wraps the ordinary visit, so the background and the children fall under the same
 * rectangle. The background is drawn at the current content size, with the widget's displayed
 * colour and opacity applied.
 */
#include "engine/ui/Panel.h"

#include <algorithm>
#include <new>

#include "engine/base/Factory.h"
#include "engine/render/Renderer.h"

namespace mv {

Panel* Panel::create() {
    return initAndAutorelease(new (std::nothrow) Panel());
}

bool Panel::init() {
    if (!Widget::init())
        return false;
    setAnchorPoint({0, 0});
    return true;
}

void Panel::setBackgroundColor(const Color3B& color) {
    m_backgroundColor = color;
    // Choosing a colour also switches the fill on, as draw() skips it for other colour types.
    m_colorType = BackgroundColorType::Solid;
}

void Panel::setBackgroundImage(std::string_view name, PictureType type) {
    m_backgroundImage.load(name, type);
}

void Panel::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!m_clipping || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform world = parentToWorld.after(getNodeToParentTransform());
    const Size& size = getContentSize();
    // The clip rectangle is upright, so it is the box around the four transformed corners. A 100
    // by 100 panel turned by 45 degrees clips to about 141 by 141, more than its own area.
    const Vec2 corners[4] = {world.apply({0, 0}), world.apply({size.width, 0}), world.apply({0, size.height}),
                             world.apply({size.width, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    renderer.pushClip(Rect{minX, minY, maxX - minX, maxY - minY});
    Widget::visit(renderer, parentToWorld);
    // Pairs with the push above; without it the clip would stay in force for nodes drawn later.
    renderer.popClip();
}

void Panel::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    const uint8_t opacity = getDisplayedOpacity();
    if (m_colorType == BackgroundColorType::Solid && m_backgroundOpacity > 0) {
        // The two opacities multiply on a 0 to 255 scale: 128 with 128 gives 64. The tint works
        // likewise, and white leaves the colour unchanged.
        const auto alpha = static_cast<uint8_t>(m_backgroundOpacity * opacity / 255);
        Color3B tint = getDisplayedColor();
        Color3B shown{static_cast<uint8_t>(m_backgroundColor.r * tint.r / 255),
                      static_cast<uint8_t>(m_backgroundColor.g * tint.g / 255),
                      static_cast<uint8_t>(m_backgroundColor.b * tint.b / 255)};
        renderer.fillRect(nodeToWorld, Rect{0, 0, size.width, size.height}, Color4B(shown, alpha));
    }
    // Drawn after the fill, so the colour shows through where the picture is transparent.
    m_backgroundImage.draw(renderer, nodeToWorld, size, getDisplayedColor(), opacity);
}

Widget* Panel::createCloneInstance() const {
    return Panel::create();
}

void Panel::copySpecialProperties(const Widget& model) {
    const auto* panel = dynamic_cast<const Panel*>(&model);
    if (!panel)
        return;
    m_colorType = panel->m_colorType;
    m_backgroundColor = panel->m_backgroundColor;
    m_backgroundOpacity = panel->m_backgroundOpacity;
    m_backgroundImage.copyFrom(panel->m_backgroundImage);
    m_clipping = panel->m_clipping;
}

}  // namespace mv
