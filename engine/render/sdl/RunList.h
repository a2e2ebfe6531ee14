#pragma once

#include <SDL.h>

#include <span>
#include <vector>

namespace mv {

// Triangles waiting to be handed to SDL, grouped in runs of one texture and blend mode, each run
// one SDL_RenderGeometry call. Positions are in the target's pixels.
//
// A drawing joins the last run when that run has its texture and mode (plain batching). With
// merging on it may also join an earlier run of its texture and mode, when its bounds meet none of
// the drawings in the runs after that one: it is then drawn before them instead of after. That
// leaves every pixel as it was: a pixel gets its colour only from the drawings that cover it, in
// their order, and a drawing that moves ahead covers no pixel of any drawing it moves ahead of.
// Bounds are the axis-aligned box of the drawing's vertices grown by a pixel on every side, so
// rasterising rules (which pixel an edge through a pixel's centre gives) and rounding cannot make
// two drawings meet that the boxes keep apart. Inside a run the drawings keep the order they came
// in, so drawings that do overlap keep their order whichever runs they end up in.
//
// The walk back is bounded (kWalkBack runs, kBoxTests box tests), so a drawing costs a few dozen
// box tests at most; past the bound it starts a run at the end, as it would without merging.
// barrier() marks a point no later drawing moves before (a clip, target or other state change).
class RunList {
public:
    struct Box {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool meets(const Box& o) const {
            return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
        }
    };
    struct Run {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;  // into this run's vertices
        std::vector<Box> boxes;    // one per drawing, in drawing order
        Box bounds;                // around every box
    };

    static constexpr size_t kWalkBack = 32;
    static constexpr size_t kBoxTests = 256;

    void setMerging(bool on) { m_merging = on; }
    bool isMerging() const { return m_merging; }

    // Adds triangles (`indices` into `vertices`; indices out of range are skipped, a partial
    // triangle at the end dropped) and returns the index of the run they joined.
    size_t add(SDL_Texture* texture, SDL_BlendMode mode, std::span<const SDL_Vertex> vertices,
               std::span<const int> indices);
    // No drawing added after this moves before it.
    void barrier() { m_barrier = m_count; }
    void clear();

    bool empty() const { return m_count == 0; }
    size_t size() const { return m_count; }
    const Run& operator[](size_t i) const { return m_runs[i]; }
    size_t vertexCount() const { return m_vertexCount; }

    // The box a drawing of these vertices is kept apart by: everything when a position is not a
    // number.
    static Box boundsOf(std::span<const SDL_Vertex> vertices);

private:
    // The run the drawing joins: an earlier one of its texture and mode that it may move to, else
    // a new one at the end (returned as m_count).
    size_t runFor(SDL_Texture* texture, SDL_BlendMode mode, const Box& box) const;
    bool meetsRun(const Run& run, const Box& box, size_t& budget) const;

    std::vector<Run> m_runs;  // the first m_count are in use; the rest keep their capacity
    size_t m_count = 0;
    size_t m_barrier = 0;
    size_t m_vertexCount = 0;
    bool m_merging = true;
};

}  // namespace mv
