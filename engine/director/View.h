#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace mv {

enum class ResolutionPolicy {
    ShowAll,   // the whole design area is visible, aspect kept, bars where the aspects differ
    ExactFit,  // stretched to the frame
};

// The drawing surface as the game sees it: a frame in pixels and a design resolution in design
// units mapped onto it. The desktop window (or a headless buffer) sets the frame size.
class View {
public:
    explicit View(std::string_view name, Size frameSize = {960, 640});

    const std::string& getName() const { return m_name; }

    void setFrameSize(Size pixels);
    Size getFrameSize() const { return m_frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    bool hasDesignResolution() const { return m_hasDesign; }
    // The design size, or the frame size before a design resolution is set.
    Size getDesignResolutionSize() const { return m_hasDesign ? m_designSize : m_frameSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }

    // Pixels per design unit.
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Where the design area lies in the frame, in pixels from the top-left corner.
    Rect getViewportInPixels() const { return m_viewport; }

    // Pixels (origin top left, y down) to design units (origin bottom left, y up), and back.
    Vec2 viewToDesign(Vec2 viewPoint) const;
    Vec2 designToView(Vec2 designPoint) const;

private:
    void updateScale();

    std::string m_name;
    Size m_frameSize;
    Size m_designSize;
    bool m_hasDesign = false;
    ResolutionPolicy m_policy = ResolutionPolicy::ShowAll;
    float m_scaleX = 1;
    float m_scaleY = 1;
    Rect m_viewport;
};

}  // namespace mv
