/*
 * Collects shapes as one list of vertices and one of triangle indices, then draws them in a single
 * call. Filled circles and polygons add fans of triangles, while outlines are made of
 * drawSegment's quads. Positions stay in node space, and draw applies the transform and the
 * opacity to a scratch copy, so moving or fading the node needs no rebuild. Shapes pile up until
 * clear is called.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/Factory.h"

namespace mv {
namespace {
Color4B toBytes(const Color4F& c) {
    // Clamped first, since a value outside 0 to 1 would not fit a byte; 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
}  // namespace

DrawNode* DrawNode::create() {
    return initAndAutorelease(new (std::nothrow) DrawNode());
}

int DrawNode::addVertex(const Vec2& p, const Color4F& color) {
    m_vertices.push_back({p, toBytes(color), {}});
    return static_cast<int>(m_vertices.size() - 1);
}

void DrawNode::addTriangle(int a, int b, int c) {
    m_indices.insert(m_indices.end(), {a, b, c});
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    // About 1.5 sides per unit of radius: radius 20 gets 30 sides, one below 8 stays at 12 and one
    // above 64 at 96.
    unsigned segments = static_cast<unsigned>(std::clamp(radius * 1.5f, 12.0f, 96.0f));
    drawSolidCircle(position, radius, 0, segments, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                               const Color4F& color) {
    drawSolidCircle(center, radius, angle, segments, 1, 1, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, float scaleX,
                               float scaleY, const Color4F& color) {
    segments = std::clamp(segments, 3u, kMaxCircleSegments);
    int middle = addVertex(center, color);
    // -1 means no rim point yet. With 3 segments and the centre at index 0, the triangles are 0 1
    // 2, 0 2 3 and, closing the ring after the loop, 0 3 1.
    int first = -1, previous = -1;
    for (unsigned i = 0; i < segments; ++i) {
        float a = angle + 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        int v = addVertex(
            {center.x + radius * std::cos(a) * scaleX, center.y + radius * std::sin(a) * scaleY}, color);
        if (previous >= 0)
            addTriangle(middle, previous, v);
        else
            first = v;
        previous = v;
    }
    addTriangle(middle, previous, first);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool lineToCenter,
                          const Color4F& color) {
    segments = std::clamp(segments, 3u, kMaxCircleSegments);
    Vec2 previous;
    // One step more than there are sides, so that the last line returns to the starting point.
    for (unsigned i = 0; i <= segments; ++i) {
        float a = angle + 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        Vec2 p{center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
        if (i > 0)
            drawLine(previous, p, color);
        previous = p;
    }
    if (lineToCenter)
        drawLine(center, {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)}, color);
}

void DrawNode::drawSolidPoly(const std::vector<Vec2>& points, const Color4F& color) {
    if (points.size() < 3)
        return;
    int first = addVertex(points[0], color);
    int previous = addVertex(points[1], color);
    for (size_t i = 2; i < points.size(); ++i) {
        int v = addVertex(points[i], color);
        addTriangle(first, previous, v);
        previous = v;
    }
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    // With DISABLE even a fully transparent fill changes the pixels under it, so it must still be
    // drawn.
    if (fill.a > 0 || m_blend == BlendFunc::DISABLE)
        drawSolidPoly(points, fill);
    if (borderWidth <= 0 || points.size() < 2)
        return;
    // Each edge runs half the border width past its corners, so that the corners are closed.
    const float half = borderWidth / 2;
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point to the first. With a border of 2, the edge from (0, 0)
        // to (10, 0) covers x from -1 to 11 and y from -1 to 1.
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        Vec2 along = (b - a).normalized() * half;
        drawSegment(a - along, b + along, half, border);
    }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    drawSolidPoly({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    drawPolygon({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, {0, 0, 0, 0}, 1,
                color);
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    drawSolidPoly({a, b, c}, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    drawSegment(from, to, 0.5f, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Vec2 along = (to - from).normalized();
    // Without a direction there are no sides to build, so nothing is added.
    if (along == Vec2{})
        return;
    // The direction turned by a quarter and made `radius` long. From (0, 0) to (10, 0) with radius
    // 0.5 it is (0, 0.5), which puts the corners at y -0.5 and 0.5; the two triangles share the
    // edge from b to c.
    Vec2 side{-along.y * radius, along.x * radius};
    int a = addVertex(from - side, color);
    int b = addVertex(from + side, color);
    int c = addVertex(to - side, color);
    int d = addVertex(to + side, color);
    addTriangle(a, b, c);
    addTriangle(c, b, d);
}

void DrawNode::clear() {
    // Both lists go together, because the indices are positions in the vertex list.
    m_vertices.clear();
    m_indices.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (m_indices.empty())
        return;
    const unsigned opacity = getDisplayedOpacity();
    m_world.resize(m_vertices.size());
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        Vertex v = m_vertices[i];
        v.position = nodeToWorld.apply(v.position);
        // Multiplied before the integer division, which rounds down: alpha 200 at opacity 128
        // gives 25600 / 255, so 100.
        v.color.a = static_cast<uint8_t>(v.color.a * opacity / 255);
        m_world[i] = v;
    }
    renderer.drawTriangles(nullptr, m_world, m_indices, m_blend);
}

}  // namespace mv
