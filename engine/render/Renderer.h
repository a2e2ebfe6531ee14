#pragma once

#include <span>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"

namespace mv {

class Texture;

// One corner of a triangle: a world position (design units in a frame, pixels of the picture
// inside a render texture; origin bottom left, y up), a colour that multiplies the texture, and a
// texture coordinate (0..1, origin top left of the picture).
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

// What nodes draw with. The SDL backend (engine/render/sdl) implements it for frames and render
// textures alike. Consecutive draws with the same texture and blend are batched, so callers draw
// in painter's order and never flush.
class Renderer {
public:
    virtual ~Renderer() = default;

    // A solid rectangle given in node space, under the node-to-world transform.
    virtual void fillRect(const AffineTransform& nodeToWorld, const Rect& rect, Color4B color) = 0;

    // Indexed triangles in world space. A null texture draws the vertex colours alone. `blend`
    // applies as given for premultiplied textures and untextured drawing; for straight-alpha
    // pictures a source factor of one is read as source alpha, so "1, 771" and "770, 771" look the
    // same on them.
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, BlendFunc blend) = 0;

    // Corners in the order bottom left, bottom right, top left, top right.
    virtual void drawQuad(const Texture* texture, const Vertex (&corners)[4], BlendFunc blend) {
        static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
        drawTriangles(texture, corners, kIndices, blend);
    }

    // Restricts drawing to the axis-aligned box around `worldRect` (intersected with the clip in
    // force) until the matching popClip.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
};

}  // namespace mv
