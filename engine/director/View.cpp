/*
 * Maps a design area onto a pixel frame. Each change of frame or design size goes through
 * updateScale(), which derives the scales and the viewport that both point conversions use.
 */
#include "engine/director/View.h"

#include <algorithm>

namespace mv {

View::View(std::string_view name, Size frameSize) : m_name(name), m_frameSize(frameSize) {
    updateScale();
}

void View::setFrameSize(Size pixels) {
    m_frameSize = pixels;
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0)
        return;
    m_designSize = {width, height};
    m_policy = policy;
    m_hasDesign = true;
    updateScale();
}

void View::updateScale() {
    Size design = getDesignResolutionSize();
    // Scales of 1 keep the divisions in viewToDesign() valid when there is no area to map.
    if (design.isEmpty() || m_frameSize.isEmpty()) {
        m_scaleX = m_scaleY = 1;
        m_viewport = {0, 0, m_frameSize.width, m_frameSize.height};
        return;
    }
    m_scaleX = m_frameSize.width / design.width;
    m_scaleY = m_frameSize.height / design.height;
    if (m_policy == ResolutionPolicy::ShowAll) {
        // A 960 × 640 design in a 1920 × 1080 frame has scales 2 and 1.6875; the smaller gives a
        // 1620 × 1080 viewport with bars of 150 pixels left and right.
        m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
    }
    float w = design.width * m_scaleX;
    float h = design.height * m_scaleY;
    m_viewport = {(m_frameSize.width - w) / 2, (m_frameSize.height - h) / 2, w, h};
}

Vec2 View::viewToDesign(Vec2 p) const {
    // Subtracting from the viewport's bottom edge flips y: in that example pixel (150, 1080)
    // becomes (0, 0).
    return {(p.x - m_viewport.origin.x) / m_scaleX,
            (m_viewport.origin.y + m_viewport.size.height - p.y) / m_scaleY};
}

Vec2 View::designToView(Vec2 p) const {
    return {p.x * m_scaleX + m_viewport.origin.x,
            m_viewport.origin.y + m_viewport.size.height - p.y * m_scaleY};
}

}  // namespace mv
