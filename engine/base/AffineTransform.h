#pragma once

#include <limits>

#include "engine/base/Geometry.h"

namespace mv {

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies this after `first`: result(p) == this->apply(first.apply(p)).
    constexpr AffineTransform after(const AffineTransform& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    // A transform that collapses the plane (a scale of 0) has no inverse: the result then maps every
    // point to NaN, which no rectangle contains, so nothing hits a collapsed node.
    AffineTransform inverted() const {
        float det = a * d - b * c;
        if (det == 0) {
            constexpr float nan = std::numeric_limits<float>::quiet_NaN();
            return {nan, nan, nan, nan, nan, nan};
        }
        float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    constexpr bool operator==(const AffineTransform&) const = default;
};

}  // namespace mv
