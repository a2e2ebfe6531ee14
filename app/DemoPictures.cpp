/*
 * Computes two square pictures pixel by pixel from the distance to the centre, starting from a
 * fully transparent image. Pixel centres (x + 0.5) are measured, which keeps both shapes
 * symmetrical for even sizes.
 */
#include "app/DemoPictures.h"

#include <algorithm>
#include <cmath>

namespace marloven {
namespace {
// The clamp matters: shading can push 250 up to about 312, and converting an out-of-range float to
// a byte is undefined.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}
}  // namespace

void paintDonut(mv::Image& image, int size) {
    image.initWithColor(size, size, {0, 0, 0, 0});
    const float c = static_cast<float>(size) / 2;
    const float outer = c - 1;
    // For size 256 the rim is at 127 and the hole ends at about 40.6; the icing then covers radii
    // from about 50.8 to 109.2.
    const float hole = outer * 0.32f;
    const mv::Color4B sprinkles[] = {{255, 255, 255, 255}, {90, 200, 250, 255}, {255, 230, 90, 255}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = static_cast<float>(x) + 0.5f - c;
            float dy = static_cast<float>(y) + 0.5f - c;
            float r = std::sqrt(dx * dx + dy * dy);
            if (r > outer || r < hole)
                continue;
            // Anti-aliased edges: one pixel of fading at both rims.
            float edge = std::min(std::min(outer - r, r - hole), 1.0f);
            bool icing = r < outer * 0.86f && r > hole * 1.25f;
            // Runs from 1.25 at the lowest y to 0.75 at the highest.
            float shade = 1.0f - 0.25f * (dy / outer);
            mv::Color4B color =
                icing ? mv::Color4B{toByte(250 * shade), toByte(120 * shade), toByte(170 * shade), 255}
                      : mv::Color4B{toByte(205 * shade), toByte(140 * shade), toByte(80 * shade), 255};
            // A fixed pattern of the coordinates, so each run paints the same sprinkles; they
            // replace the shaded colour but still get the edge alpha below.
            if (icing && ((x * 7 + y * 13) % 97) < 3)
                color = sprinkles[static_cast<size_t>((x + y) % 3)];
            color.a = toByte(edge * 255);
            image.setPixel(x, y, color);
        }
    }
}

void paintSpark(mv::Image& image, int size) {
    image.initWithColor(size, size, {255, 255, 255, 0});
    const float c = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - c) / c;
            float dy = (static_cast<float>(y) + 0.5f - c) / c;
            // Corners lie farther than 1 from the centre, hence the floor at 0. Squaring dims the
            // outer part: halfway out 0.5 becomes 0.25, alpha 63.
            float falloff = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            image.setPixel(x, y, {255, 255, 255, toByte(falloff * falloff * 255)});
        }
    }
}

}  // namespace marloven
