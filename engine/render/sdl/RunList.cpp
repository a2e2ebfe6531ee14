/*
 * Collects triangles into runs and picks the run each drawing joins. add() boxes the drawing, has
 * runFor() walk back from the last run for one it may join, then appends vertices, indices and box
 * there. The walk trusts each run's boxes and the bounds around them, so add() updates both along
 * with the triangles. Run slots outlive clear(), and only those below m_count hold current
 * content.
 */
#include "engine/render/sdl/RunList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mv {

RunList::Box RunList::boundsOf(std::span<const SDL_Vertex> vertices) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // Starting inside out makes an empty span give a box that meets nothing, since growing an
    // infinity by one leaves it infinite.
    Box box{kFar, kFar, -kFar, -kFar};
    for (const SDL_Vertex& v : vertices) {
        // std::min and std::max would pass over a NaN here and leave a box that is too small, so
        // one such vertex makes the drawing meet every finite box.
        if (std::isnan(v.position.x) || std::isnan(v.position.y))
            return {-kFar, -kFar, kFar, kFar};
        box.minX = std::min(box.minX, v.position.x);
        box.minY = std::min(box.minY, v.position.y);
        box.maxX = std::max(box.maxX, v.position.x);
        box.maxY = std::max(box.maxY, v.position.y);
    }
    // A quad from 0 to 10 gets -1 to 11, so a neighbour starting at 12 (box from 11) stays apart
    // while one starting at 11.5 meets it.
    box.minX -= 1;
    box.minY -= 1;
    box.maxX += 1;
    box.maxY += 1;
    return box;
}

bool RunList::meetsRun(const Run& run, const Box& box, size_t& budget) const {
    if (!run.bounds.meets(box))
        return false;
    for (const Box& drawn : run.boxes) {
        if (budget == 0 || drawn.meets(box))
            return true;  // past the budget, assume the worst
        --budget;
    }
    return false;
}

size_t RunList::runFor(SDL_Texture* texture, SDL_BlendMode mode, const Box& box) const {
    // With 40 runs and no barrier the floor is 8, so runs 39 down to 8 are looked at; without
    // merging only the last run is.
    const size_t floor = m_merging ? std::max(m_barrier, m_count > kWalkBack ? m_count - kWalkBack : 0)
                                   : (m_count > 0 ? m_count - 1 : 0);
    // One budget serves the whole walk, not each run.
    size_t budget = kBoxTests;
    for (size_t i = m_count; i > floor && i > m_barrier; --i) {
        const Run& run = m_runs[i - 1];
        // A match is taken before any overlap test: the drawing is appended to that run, so it
        // still lands on top of what the run holds.
        if (run.texture == texture && run.mode == mode)
            return i - 1;
        if (meetsRun(run, box, budget))
            break;
    }
    return m_count;
}

size_t RunList::add(SDL_Texture* texture, SDL_BlendMode mode, std::span<const SDL_Vertex> vertices,
                    std::span<const int> indices) {
    const Box box = boundsOf(vertices);
    const size_t at = runFor(texture, mode, box);
    if (at == m_count) {
        if (m_runs.size() == m_count)
            m_runs.emplace_back();
        Run& fresh = m_runs[m_count++];
        fresh.texture = texture;
        fresh.mode = mode;
        fresh.vertices.clear();
        fresh.indices.clear();
        fresh.boxes.clear();
        // The union below needs a real box to start from: a default Box is all zeros and would
        // stretch the bounds to the origin.
        fresh.bounds = box;
    }
    Run& run = m_runs[at];
    // Indices arrive relative to their own drawing: with 4 vertices already in the run, index 2
    // becomes 6.
    const int base = static_cast<int>(run.vertices.size());
    const size_t firstIndex = run.indices.size();
    run.vertices.insert(run.vertices.end(), vertices.begin(), vertices.end());
    for (int index : indices) {
        if (index >= 0 && static_cast<size_t>(index) < vertices.size())
            run.indices.push_back(base + index);
    }
    // A partial triangle would shift every later one: drop the tail.
    run.indices.resize(run.indices.size() - (run.indices.size() - firstIndex) % 3);
    run.boxes.push_back(box);
    run.bounds = {std::min(run.bounds.minX, box.minX), std::min(run.bounds.minY, box.minY),
                  std::max(run.bounds.maxX, box.maxX), std::max(run.bounds.maxY, box.maxY)};
    m_vertexCount += vertices.size();
    return at;
}

// Only the counters go back; add() empties a slot's vectors when it takes the slot again, which
// keeps their memory for the next batch.
void RunList::clear() {
    m_count = 0;
    m_barrier = 0;
    m_vertexCount = 0;
}

}  // namespace mv
