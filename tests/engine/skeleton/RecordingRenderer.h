#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace mv::test {

// Keeps every textured quad it is asked to draw, in order.
class RecordingRenderer : public Renderer {
public:
    struct Quad {
        const Texture* texture = nullptr;
        Vertex corners[4];  // bottom-left, bottom-right, top-left, top-right
        BlendFunc blend;
    };
    std::vector<Quad> quads;

    void fillRect(const AffineTransform&, const Rect&, Color4B) override {}
    void drawTriangles(const Texture*, std::span<const Vertex>, std::span<const int>, BlendFunc) override {}
    void drawQuad(const Texture* texture, const Vertex (&corners)[4], BlendFunc blend) override {
        Quad quad{texture, {corners[0], corners[1], corners[2], corners[3]}, blend};
        quads.push_back(quad);
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

}  // namespace mv::test
