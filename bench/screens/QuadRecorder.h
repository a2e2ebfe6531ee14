#pragma once

#include <SDL.h>

#include <span>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/RunList.h"

namespace mv {
class Scene;
class View;
}  // namespace mv

namespace marloven {

// What a frame of a scene draws, recorded in frame pixels as the engine's renderer would hand it
// to SDL: runs of one texture and blend mode, merged by the engine's own run list (so drawings of a
// texture drawn apart share a run exactly when they do in the engine), and the clip changes
// between them. Replaying the
// runs with bare SDL calls is the least a frame of these quads can cost on this device; the
// recorded areas give the frame's overdraw.
class QuadRecorder final : public mv::Renderer {
public:
    struct Run {
        SDL_Texture* texture = nullptr;
        const mv::Texture* picture = nullptr;  // its engine texture (for the run listing)
        double area = 0;                       // pixels, in frame areas
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        bool clipChange = false;    // a clip command instead of geometry
        SDL_Rect clip{0, 0, 0, 0};  // empty: no clip
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // Pixel areas summed over every triangle, in screens (frame areas).
    struct Overdraw {
        double drawn = 0;    // every triangle
        double blended = 0;  // triangles drawn with blending
        double hidden = 0;   // triangles under a later opaque picture covering the whole frame
    };

    // Records one frame of `scene` through `view` (the frame's mapping of design units to pixels).
    void record(mv::Scene& scene, const mv::View& view);
    const std::vector<Run>& runs() const { return m_runs; }
    size_t geometryRuns() const;
    const Overdraw& overdraw() const { return m_overdraw; }

    // Draws the recorded frame (less what a full-frame opaque quad hides) into the drawing device's frame
    // picture with bare SDL calls (one geometry call per run) and waits for the driver to finish it.
    void replay() const;
    // One line per run: draw mode, quads, area in screens, the picture's file.
    std::string listing() const;

    void fillRect(const mv::AffineTransform& nodeToWorld, const mv::Rect& rect, mv::Color4B color) override;
    void drawTriangles(const mv::Texture* texture, std::span<const mv::Vertex> vertices,
                       std::span<const int> indices, mv::BlendFunc blend) override;
    void pushClip(const mv::Rect& worldRect) override;
    void popClip() override;

private:
    SDL_FPoint toPixels(mv::Vec2 world) const;
    void addClip(const SDL_Rect& clip);
    // Moves the runs collected since the last clip change to the recorded ones.
    void closeRuns();

    std::vector<Run> m_runs;
    mv::RunList m_open;  // runs since the last clip change
    struct OpenRun {
        const mv::Texture* picture = nullptr;
        double area = 0;
    };
    std::vector<OpenRun> m_openRuns;  // by the run list's index
    std::vector<SDL_Rect> m_clips;
    Overdraw m_overdraw;
    double m_hiddenSince = 0;  // area drawn since the frame began or was last covered
    float m_originX = 0, m_originY = 0, m_scaleX = 1, m_scaleY = 1;
    float m_frameWidth = 0, m_frameHeight = 0;
};

}  // namespace marloven
