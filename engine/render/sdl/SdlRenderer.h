#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/Renderer.h"

namespace mv {

// The renderer over one SDL_Renderer. Triangles are collected while the texture, the blend and the
// target stay the same, and handed to SDL in one SDL_RenderGeometry call per run.
//
// A target maps world positions to its pixels: x' = originX + x × scaleX, y' = originY − y × scaleY
// (SDL's pixels run top down). The frame maps the design area onto the view's viewport; a render
// texture maps its own pixels one to one.
class SdlRenderer final : public Renderer {
public:
    struct Target {
        SDL_Texture* texture = nullptr;  // null: the renderer's default target
        float originX = 0, originY = 0;
        float scaleX = 1, scaleY = 1;
        SDL_Rect clip{0, 0, 0, 0};  // in pixels; empty means the whole target
    };

    explicit SdlRenderer(SDL_Renderer* renderer);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool supportsCustomBlend() const { return m_customBlend; }

    // Render-texture begin/end nest; the frame is the bottom target.
    void pushTarget(const Target& target);
    void popTarget();
    size_t targetDepth() const { return m_targets.size(); }
    // Sends what is collected to SDL.
    void flush();
    // Clears the whole current target (not only its clip) to `color`.
    void clear(Color4B color);

    void fillRect(const AffineTransform& nodeToWorld, const Rect& rect, Color4B color) override;
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendFunc blend) override;
    void drawQuad(const Texture* texture, const Vertex (&corners)[4], BlendFunc blend) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

    // Draw calls handed to SDL since the last reset (the benchmark reports them).
    size_t drawCalls() const { return m_drawCalls; }
    void resetDrawCalls() { m_drawCalls = 0; }

private:
    SDL_BlendMode blendModeFor(BlendFunc blend, bool straightTexture) const;
    void beginRun(SDL_Texture* texture, SDL_BlendMode mode, size_t vertexCount);
    void applyTarget();
    SDL_FPoint toPixels(Vec2 world) const {
        const Target& t = m_targets.back();
        return {t.originX + world.x * t.scaleX, t.originY - world.y * t.scaleY};
    }

    SDL_Renderer* m_renderer;
    bool m_customBlend = false;
    std::vector<Target> m_targets;
    std::vector<SDL_Rect> m_clips;  // the clip stack of the current target

    SDL_Texture* m_runTexture = nullptr;
    SDL_BlendMode m_runMode = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    size_t m_drawCalls = 0;
};

}  // namespace mv
