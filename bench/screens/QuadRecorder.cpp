/*
 * Records what a scene draws as triangles in frame pixels, measures how much of it overlaps, and
 * can draw it again with plain SDL calls. record() resets the state, takes the mapping from the
 * view and visits the scene, which calls back into the drawing and clip methods. Drawings gather
 * in m_open, with m_openRuns holding picture and area at the same indices; a clip change or the
 * end of the visit moves them to m_runs. geometryRuns(), listing() and replay() read only m_runs,
 * so they are meant for after record(). The runs hold plain SDL texture pointers, so the textures
 * must outlive the recording.
 */
#include "bench/screens/QuadRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/director/View.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlDevice.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Scene.h"

namespace marloven {
namespace {
// The area of a triangle inside the frame: the triangle clipped to the frame's rectangle.
double visibleArea(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, float width, float height) {
    // The triangle is cut by the four frame edges in turn, each cut working on the polygon the
    // last one left. The corners (-10, 0), (10, 0), (10, 20) enclose 200; the cut at x = 0 leaves
    // (0, 0), (10, 0), (10, 20), (0, 10), which is 150.
    std::vector<SDL_FPoint> polygon{a, b, c};
    auto clipAgainst = [&polygon](auto inside, auto cross) {
        std::vector<SDL_FPoint> out;
        for (size_t i = 0; i < polygon.size(); ++i) {
            SDL_FPoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
            bool pin = inside(p), qin = inside(q);
            if (pin)
                out.push_back(p);
            // The crossing point is computed only when the two ends lie on different sides of the
            // edge, so their coordinates differ and the division in atX or atY is never by zero.
            if (pin != qin)
                out.push_back(cross(p, q));
        }
        // May become empty when the triangle lies outside. The later cuts then do nothing and the
        // area comes out as 0.
        polygon = std::move(out);
    };
    auto atX = [](float x) {
        return [x](SDL_FPoint p, SDL_FPoint q) {
            float t = (x - p.x) / (q.x - p.x);
            return SDL_FPoint{x, p.y + t * (q.y - p.y)};
        };
    };
    auto atY = [](float y) {
        return [y](SDL_FPoint p, SDL_FPoint q) {
            float t = (y - p.y) / (q.y - p.y);
            return SDL_FPoint{p.x + t * (q.x - p.x), y};
        };
    };
    clipAgainst([](SDL_FPoint p) { return p.x >= 0; }, atX(0));
    clipAgainst([width](SDL_FPoint p) { return p.x <= width; }, atX(width));
    clipAgainst([](SDL_FPoint p) { return p.y >= 0; }, atY(0));
    clipAgainst([height](SDL_FPoint p) { return p.y <= height; }, atY(height));
    // The shoelace sum gives twice the area, with a sign that depends on the winding. Flipped or
    // mirrored quads wind the other way, hence the absolute value at the end.
    double area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        SDL_FPoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        area += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(area) / 2;
}
}  // namespace

void QuadRecorder::record(mv::Scene& scene, const mv::View& view) {
    m_runs.clear();
    m_open.clear();
    m_openRuns.clear();
    // Takes over the merging setting of the engine's own renderer, and must be set before the
    // visit because it affects how drawings are grouped.
    m_open.setMerging(mv::RenderDevice::getInstance().native().sdlRenderer->getSavings().mergeApart);
    m_clips.clear();
    m_overdraw = {};
    m_hiddenSince = 0;
    const mv::Size frame = view.getFrameSize();
    const mv::Rect viewport = view.getViewportInPixels();
    m_frameWidth = frame.width;
    m_frameHeight = frame.height;
    m_originX = viewport.origin.x;
    // The viewport's bottom edge in pixels, from which toPixels() counts upwards.
    m_originY = viewport.origin.y + viewport.size.height;
    m_scaleX = view.getScaleX();
    m_scaleY = view.getScaleY();
    scene.visit(*this, mv::AffineTransform::identity());
    // Runs still open after the last clip change reach m_runs only through this call.
    closeRuns();
    const double screen = static_cast<double>(m_frameWidth) * m_frameHeight;
    // The sums were gathered in pixels and become multiples of the frame's area here. The areas of
    // the single runs were already divided in drawTriangles().
    m_overdraw.drawn /= screen;
    m_overdraw.blended /= screen;
    m_overdraw.hidden /= screen;
}

size_t QuadRecorder::geometryRuns() const {
    // Clip changes are stored among the runs but draw nothing, so they are left out.
    return static_cast<size_t>(
        std::count_if(m_runs.begin(), m_runs.end(), [](const Run& r) { return !r.clipChange; }));
}

// With a viewport 1280 pixels high at the origin and a scale of 2, the world point (100, 50) lands
// on (200, 1180).
SDL_FPoint QuadRecorder::toPixels(mv::Vec2 world) const {
    return {m_originX + world.x * m_scaleX, m_originY - world.y * m_scaleY};
}

// Each corner is transformed on its own, so a rotated node gives a rotated quad. The corners go
// row by row, not around the edge, and the missing texture stands for plain colour.
void QuadRecorder::fillRect(const mv::AffineTransform& nodeToWorld, const mv::Rect& rect, mv::Color4B color) {
    mv::Vertex corners[4] = {
        {nodeToWorld.apply({rect.getMinX(), rect.getMinY()}), color, {}},
        {nodeToWorld.apply({rect.getMaxX(), rect.getMinY()}), color, {}},
        {nodeToWorld.apply({rect.getMinX(), rect.getMaxY()}), color, {}},
        {nodeToWorld.apply({rect.getMaxX(), rect.getMaxY()}), color, {}},
    };
    drawQuad(nullptr, corners, mv::BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

void QuadRecorder::drawTriangles(const mv::Texture* texture, std::span<const mv::Vertex> vertices,
                                 std::span<const int> indices, mv::BlendFunc blend) {
    SDL_Texture* native = texture ? mv::sdlTextureOf(*texture) : nullptr;
    // No texture is a valid drawing in plain colour; a texture without an SDL counterpart is
    // skipped and leaves no mark in the figures.
    if ((texture && !native) || vertices.empty())
        return;
    // The mode the engine's renderer would choose for this drawing.
    const mv::SdlRenderer& engine = *mv::RenderDevice::getInstance().native().sdlRenderer;
    // Blending can be dropped only if the engine has that saving switched on, the texture is
    // opaque or absent, and every vertex has alpha 255. A single vertex at 254 is enough to keep
    // it.
    bool opaque = engine.getSavings().unblendOpaque && (!texture || texture->isOpaque());
    for (const mv::Vertex& v : vertices)
        opaque = opaque && v.color.a == 255;
    const SDL_BlendMode mode =
        engine.blendModeFor(blend, texture && !texture->hasPremultipliedAlpha(), opaque);

    std::vector<SDL_Vertex> pixels;
    pixels.reserve(vertices.size());
    for (const mv::Vertex& v : vertices)
        pixels.push_back({toPixels(v.position),
                          {v.color.r, v.color.g, v.color.b, v.color.a},
                          {v.texCoord.x, v.texCoord.y}});
    double area = 0;
    // Three indices make a triangle and an incomplete group at the end is ignored. The areas are
    // cut to the frame, not to a clip in force.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        area += visibleArea(pixels[indices[i]].position, pixels[indices[i + 1]].position,
                            pixels[indices[i + 2]].position, m_frameWidth, m_frameHeight);
    m_overdraw.drawn += area;
    if (mode != SDL_BLENDMODE_NONE)
        m_overdraw.blended += area;
    // An unblended quad over the whole frame (no clip in force) hides everything drawn before it.
    const double screen = static_cast<double>(m_frameWidth) * m_frameHeight;
    // A bare program would not draw those at all: they leave the replay too.
    if (mode == SDL_BLENDMODE_NONE && m_clips.empty() && area >= screen - 0.5) {
        // Two opaque full-screen quads in a row give drawn = 2 and hidden = 1, and only the second
        // stays in the replay. Dropping the earlier clip records as well does no harm, since no
        // clip is in force and replay() starts without one.
        m_overdraw.hidden += m_hiddenSince;
        m_hiddenSince = 0;
        m_runs.clear();
        m_open.clear();
        m_openRuns.clear();
    }
    // Added after the check, so a covering quad does not count itself as hidden but can be hidden
    // by a later one.
    m_hiddenSince += area;

    const size_t at = m_open.add(native, mode, pixels, indices);
    // The returned index equals the old size only when a new run was opened. With two open runs, 2
    // means a new one that needs its entry here, while 0 means the drawing was merged into the
    // first.
    if (at == m_openRuns.size())
        m_openRuns.push_back({texture, 0});
    m_openRuns[at].area += area / screen;
}

void QuadRecorder::closeRuns() {
    for (size_t i = 0; i < m_open.size(); ++i) {
        const mv::RunList::Run& open = m_open[i];
        Run run;
        run.texture = open.texture;
        run.picture = m_openRuns[i].picture;
        run.mode = open.mode;
        run.area = m_openRuns[i].area;
        run.vertices = open.vertices;
        run.indices = open.indices;
        m_runs.push_back(std::move(run));
    }
    // Both lists are emptied together, as their indices must go on matching.
    m_open.clear();
    m_openRuns.clear();
}

void QuadRecorder::addClip(const SDL_Rect& clip) {
    // Everything drawn so far goes in ahead of the clip record. Otherwise earlier drawings would
    // replay under the new clip, and later ones could merge with them.
    closeRuns();
    Run run;
    run.clipChange = true;
    run.clip = clip;
    m_runs.push_back(std::move(run));
}

void QuadRecorder::pushClip(const mv::Rect& worldRect) {
    SDL_FPoint a = toPixels(worldRect.origin);
    SDL_FPoint b = toPixels({worldRect.getMaxX(), worldRect.getMaxY()});
    // The y flip swaps top and bottom, hence min and max. Rounding goes outwards so that no partly
    // covered pixel is lost: 10.4 to 20.2 becomes x = 10 and a width of 11.
    SDL_Rect clip{static_cast<int>(std::floor(std::min(a.x, b.x))),
                  static_cast<int>(std::floor(std::min(a.y, b.y))), 0, 0};
    clip.w = static_cast<int>(std::ceil(std::max(a.x, b.x))) - clip.x;
    clip.h = static_cast<int>(std::ceil(std::max(a.y, b.y))) - clip.y;
    if (!m_clips.empty()) {
        SDL_Rect out;
        // Clips that do not meet become a single pixel outside the frame. An empty rectangle would
        // not do, because replay() takes a width of 0 to mean no clip at all.
        if (!SDL_IntersectRect(&m_clips.back(), &clip, &out))
            out = {-10, -10, 1, 1};
        clip = out;
    }
    // The stack holds clips already cut by their parents, so popClip() can restore the previous
    // one without computing it again.
    m_clips.push_back(clip);
    addClip(clip);
}

void QuadRecorder::popClip() {
    if (m_clips.empty())
        return;
    m_clips.pop_back();
    // The zero rectangle tells replay() to switch clipping off.
    addClip(m_clips.empty() ? SDL_Rect{0, 0, 0, 0} : m_clips.back());
}

std::string QuadRecorder::listing() const {
    std::string out;
    char line[512];
    for (const Run& run : m_runs) {
        if (run.clipChange) {
            std::snprintf(line, sizeof line, "clip %d %d %d %d\n", run.clip.x, run.clip.y, run.clip.w,
                          run.clip.h);
        } else {
            // A quad is two triangles, so 12 indices count as 2 quads. A textured run without a
            // path is listed as made, one without a texture as colour. A path too long for the
            // buffer is cut off.
            std::snprintf(
                line, sizeof line, "%-6s %4zu quads %5.2f screens %s\n",
                run.mode == SDL_BLENDMODE_NONE ? "opaque" : "blend", run.indices.size() / 6, run.area,
                run.picture ? (run.picture->getPath().empty() ? "(made)" : run.picture->getPath().c_str())
                            : "(colour)");
        }
        out += line;
    }
    return out;
}

void QuadRecorder::replay() const {
    mv::RenderDevice::Native& device = mv::RenderDevice::getInstance().native();
    SDL_Renderer* r = device.renderer;
    SDL_SetRenderTarget(r, device.frame);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Run& run : m_runs) {
        if (run.clipChange) {
            // SDL takes a null rectangle as no clipping.
            SDL_RenderSetClipRect(r, run.clip.w > 0 ? &run.clip : nullptr);
            continue;
        }
        // SDL_RenderGeometry uses the texture's blend mode when there is a texture and the
        // renderer's draw blend mode when there is none.
        if (run.texture)
            SDL_SetTextureBlendMode(run.texture, run.mode);
        else
            SDL_SetRenderDrawBlendMode(r, run.mode);
        SDL_RenderGeometry(r, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                           run.indices.data(), static_cast<int>(run.indices.size()));
    }
    // Clip and target are set back so that later drawing does not inherit them.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderTarget(r, nullptr);
    // SDL may still hold the calls in a queue; the flush hands them to the driver before the
    // device's optional finishing step.
    SDL_RenderFlush(r);
    if (device.finishDrawing)
        device.finishDrawing();
}

}  // namespace marloven
