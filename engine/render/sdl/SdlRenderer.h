#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/RunList.h"

namespace mv {

// The renderer over one SDL_Renderer. Triangles are collected in runs of one texture and blend
// (engine/render/sdl/RunList.h) until the target or the clip changes, and handed to SDL in one
// SDL_RenderGeometry call per run.
//
// Three savings that leave every pixel as it was:
// - An "over" drawing that cannot let anything show through (an opaque texture, or no texture, at
//   full vertex alpha) is drawn without blending: the result is the source either way.
// - Runs are held back until the target, the clip or a read-back needs them, so that a later
//   opaque, axis-aligned quad covering the whole clip (a full-screen background) drops the runs it
//   hides (a colour layer under it) before they cost anything.
// - A drawing joins an earlier run of its texture and blend when it meets none of the drawings in
//   between (the run list's merging), so pictures of one sheet drawn apart share a call.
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
        int width = 0, height = 0;  // the target's pixels; 0: looked up when pushed
    };
    // Every saving is on; the benchmarks switch them off to measure what they save.
    struct Savings {
        bool unblendOpaque = true;
        bool dropHidden = true;
        bool mergeApart = true;
    };

    explicit SdlRenderer(SDL_Renderer* renderer);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool supportsCustomBlend() const { return m_customBlend; }
    void setSavings(Savings savings) {
        flush();
        m_savings = savings;
        m_runs.setMerging(savings.mergeApart);
    }
    Savings getSavings() const { return m_savings; }

    // Render-texture begin/end nest; the frame is the bottom target.
    void pushTarget(const Target& target);
    void popTarget();
    size_t targetDepth() const { return m_targets.size(); }
    // Sends what is collected to SDL.
    void flush();
    // Runs dropped unsent because a later quad hid them, since the last reset.
    size_t hiddenRuns() const { return m_hiddenRuns; }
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
    void resetDrawCalls() {
        m_drawCalls = 0;
        m_hiddenRuns = 0;
    }

    // The SDL mode a drawing gets: `opaqueSource` when nothing of it can show what lies under it.
    SDL_BlendMode blendModeFor(BlendFunc blend, bool straightTexture, bool opaqueSource) const;

private:
    void add(SDL_Texture* texture, SDL_BlendMode mode, std::span<const SDL_Vertex> vertices,
             std::span<const int> indices);
    SDL_BlendMode modeFor(const Texture* texture, BlendFunc blend, std::span<const Vertex> vertices) const;
    // Whether the quad (corners in pixels, bottom left, bottom right, top left, top right) covers
    // every pixel the current clip lets through.
    bool coversClip(const SDL_Vertex* corners) const;
    void dropPending();
    void applyTarget();
    SDL_FPoint toPixels(Vec2 world) const {
        const Target& t = m_targets.back();
        return {t.originX + world.x * t.scaleX, t.originY - world.y * t.scaleY};
    }

    SDL_Renderer* m_renderer;
    bool m_customBlend = false;
    std::vector<Target> m_targets;
    std::vector<SDL_Rect> m_clips;  // the clip stack of the current target

    Savings m_savings;
    RunList m_runs;
    std::vector<SDL_Vertex> m_scratch;  // a drawing's vertices in pixels
    size_t m_drawCalls = 0;
    size_t m_hiddenRuns = 0;
};

}  // namespace mv
