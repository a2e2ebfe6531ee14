#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace mv {

// Shapes kept as triangles in node space and drawn under the node transform, in the order they
// were added: dots, solid and outlined circles, polygons, rectangles, lines and segments. Colours
// are multiplied by the displayed opacity. With BlendFunc::DISABLE the shapes replace the pixels
// under them, alpha included: a transparent disc drawn into a render texture erases a hole.
class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    // Circles have 3 to kMaxCircleSegments sides: more would look no rounder and only grow the shape.
    static constexpr unsigned kMaxCircleSegments = 4096;

    // A filled circle of `segments` sides, starting at `angle` radians.
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                         const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool lineToCenter,
                    const Color4F& color);
    // Convex polygons (a fan from the first point); a border of `borderWidth` units is drawn over
    // the edge when the width is above zero.
    void drawSolidPoly(const std::vector<Vec2>& points, const Color4F& color);
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    // One unit wide.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // `radius` units to each side, square ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);

    void clear();
    bool isEmpty() const { return m_indices.empty(); }

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    DrawNode() = default;

private:
    int addVertex(const Vec2& p, const Color4F& color);
    void addTriangle(int a, int b, int c);

    std::vector<Vertex> m_vertices;  // node space
    std::vector<int> m_indices;
    std::vector<Vertex> m_world;  // reused each draw
    BlendFunc m_blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace mv
