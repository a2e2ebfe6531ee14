/*
 * Turns the engine's quads and triangles into SDL geometry calls, sent as late as possible. Each
 * drawing is mapped to the top target's pixels, given an SDL blend mode and put in the run list;
 * flush() sends the runs in order. SDL's target and clip are state outside the runs, so whatever
 * changes them flushes first, or collected triangles would be drawn under the wrong state. A
 * clear, or an unblended quad over the whole clip, may discard the waiting runs instead. The
 * stacks of targets and clips mirror what SDL is set to, and the clip stack starts over with each
 * change of target.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlDevice.h"

namespace mv {
namespace {
// Serves colour and alpha factors alike; a value outside the list counts as one.
SDL_BlendFactor toSdlFactor(uint32_t factor) {
    switch (factor) {
        case BlendFunc::kZero:
            return SDL_BLENDFACTOR_ZERO;
        case BlendFunc::kOne:
            return SDL_BLENDFACTOR_ONE;
        case BlendFunc::kSrcColor:
            return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFunc::kOneMinusSrcColor:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFunc::kSrcAlpha:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFunc::kOneMinusSrcAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFunc::kDstAlpha:
            return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFunc::kOneMinusDstAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case BlendFunc::kDstColor:
            return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFunc::kOneMinusDstColor:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        default:
            return SDL_BLENDFACTOR_ONE;
    }
}

// A clip edge in whole pixels. Edges far off any target (a huge or broken size) are pulled in to a
// bound that keeps every later sum and difference within int; a NaN edge clips everything away.
int clipEdge(float pixels, bool roundUp) {
    // Two edges at opposite bounds are 2^29 apart, which still fits an int.
    constexpr float kFarOff = 1 << 28;
    if (std::isnan(pixels))
        return 0;
    const float bounded = std::clamp(pixels, -kFarOff, kFarOff);
    return static_cast<int>(roundUp ? std::ceil(bounded) : std::floor(bounded));
}

// Rectangles that do not overlap give an empty one at a's corner, and its zero size is what
// pushClip() and popClip() test for.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&a, &b, &out))
        return {a.x, a.y, 0, 0};
    return out;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
    // Whether the renderer takes composed modes is found by trying one: SDL returns non-zero for a
    // mode it cannot do. The draw mode is put back to plain blending afterwards.
    SDL_BlendMode probe = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    m_customBlend = SDL_SetRenderDrawBlendMode(m_renderer, probe) == 0;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_scratch.reserve(64);
}

// The order of the tests matters: the source factor is corrected first, so the later comparisons
// see the factors really used. A straight-alpha texture drawn with ONE, ONE_MINUS_SRC_ALPHA
// becomes SRC_ALPHA, ONE_MINUS_SRC_ALPHA, which gives SDL_BLENDMODE_NONE for an opaque source and
// SDL_BLENDMODE_BLEND otherwise.
SDL_BlendMode SdlRenderer::blendModeFor(BlendFunc blend, bool straightTexture, bool opaqueSource) const {
    uint32_t src = blend.src;
    // Straight colours are not yet weighted by alpha, so ONE would add the full colour of
    // transparent texels. ONE, ZERO is left alone because it is a plain copy.
    if (straightTexture && src == BlendFunc::kOne && blend.dst != BlendFunc::kZero)
        src = BlendFunc::kSrcAlpha;
    // "Over" with a source of full alpha everywhere gives the source: blending would change nothing.
    if (opaqueSource && blend.dst == BlendFunc::kOneMinusSrcAlpha &&
        (src == BlendFunc::kSrcAlpha || src == BlendFunc::kOne))
        return SDL_BLENDMODE_NONE;
    // SDL's own blend mode already adds source alpha unweighted, so it follows the same alpha rule
    // as the composed mode below and needs no custom support.
    if (src == BlendFunc::kSrcAlpha && blend.dst == BlendFunc::kOneMinusSrcAlpha)
        return SDL_BLENDMODE_BLEND;
    if (src == BlendFunc::kOne && blend.dst == BlendFunc::kZero)
        return SDL_BLENDMODE_NONE;
    if (!m_customBlend) {
        // SDL's software renderer knows only its fixed modes: take the closest.
        if (blend.dst == BlendFunc::kOne)
            return SDL_BLENDMODE_ADD;
        return SDL_BLENDMODE_BLEND;
    }
    // Alpha composes "over" whenever the colour is weighted by source alpha, so that drawing into a
    // transparent render texture leaves coverage behind.
    uint32_t alphaSrc = src == BlendFunc::kSrcAlpha ? BlendFunc::kOne : src;
    // For a source of alpha 0.5 on an empty target, the factor ONE leaves alpha 0.5, where
    // SRC_ALPHA would leave 0.25.
    return SDL_ComposeCustomBlendMode(toSdlFactor(src), toSdlFactor(blend.dst), SDL_BLENDOPERATION_ADD,
                                      toSdlFactor(alphaSrc), toSdlFactor(blend.dst), SDL_BLENDOPERATION_ADD);
}

// A drawing counts as opaque only when both its texture and all its vertex alphas are; the loop
// ends at the first translucent vertex. Without a texture the blend's factors are used as given,
// since the straight-alpha correction applies to textures alone.
SDL_BlendMode SdlRenderer::modeFor(const Texture* texture, BlendFunc blend,
                                   std::span<const Vertex> vertices) const {
    bool opaque = m_savings.unblendOpaque && (!texture || texture->isOpaque());
    for (size_t i = 0; opaque && i < vertices.size(); ++i)
        opaque = vertices[i].color.a == 255;
    return blendModeFor(blend, texture && !texture->hasPremultipliedAlpha(), opaque);
}

// The limit is checked before adding, so a drawing is never split: with 59,990 vertices waiting,
// one of 20 sends those first and starts a new batch. A single drawing above the limit still goes
// in whole.
void SdlRenderer::add(SDL_Texture* texture, SDL_BlendMode mode, std::span<const SDL_Vertex> vertices,
                      std::span<const int> indices) {
    // SDL's geometry calls take int counts; a frame stays far below this.
    if (m_runs.vertexCount() + vertices.size() > 60000)
        flush();
    m_runs.add(texture, mode, vertices, indices);
}

void SdlRenderer::flush() {
    for (size_t i = 0; i < m_runs.size(); ++i) {
        const RunList::Run& run = m_runs[i];
        if (run.indices.empty())
            continue;
        // SDL takes the blend mode from the texture for textured geometry and from the renderer's
        // draw mode otherwise. It is set before each call because one texture can have runs of
        // different modes.
        if (run.texture) {
            SDL_SetTextureBlendMode(run.texture, run.mode);
        } else {
            SDL_SetRenderDrawBlendMode(m_renderer, run.mode);
        }
        SDL_RenderGeometry(m_renderer, run.texture, run.vertices.data(),
                           static_cast<int>(run.vertices.size()), run.indices.data(),
                           static_cast<int>(run.indices.size()));
        ++m_drawCalls;
    }
    m_runs.clear();
}

// These runs count as hidden and never as draw calls.
void SdlRenderer::dropPending() {
    m_hiddenRuns += m_runs.size();
    m_runs.clear();
}

// A false answer only costs the saving, so every doubtful case gives false: no target, an empty
// clip, a rotated quad, or a NaN corner, which fails the equality tests. For a clip of 800 x 600
// at the origin, a quad from 0 to 800 by 0 to 600 covers it, and one starting at 0.5 does not.
bool SdlRenderer::coversClip(const SDL_Vertex* c) const {
    if (m_targets.empty())
        return false;
    const Target& t = m_targets.back();
    const SDL_Rect clip = m_clips.empty() ? SDL_Rect{0, 0, t.width, t.height} : m_clips.back();
    if (clip.w <= 0 || clip.h <= 0)
        return false;
    // Corners bottom left, bottom right, top left, top right: an axis-aligned rectangle only.
    const bool aligned = c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y &&
                         c[0].position.x == c[2].position.x && c[1].position.x == c[3].position.x;
    if (!aligned)
        return false;
    // A mirrored quad has its corners swapped, so the sides are sorted before they are compared.
    const float left = std::min(c[0].position.x, c[1].position.x);
    const float right = std::max(c[0].position.x, c[1].position.x);
    const float top = std::min(c[0].position.y, c[2].position.y);
    const float bottom = std::max(c[0].position.y, c[2].position.y);
    return left <= static_cast<float>(clip.x) && right >= static_cast<float>(clip.x + clip.w) &&
           top <= static_cast<float>(clip.y) && bottom >= static_cast<float>(clip.y + clip.h);
}

// The target is set before the clip because SDL applies a clip rectangle to the current target.
void SdlRenderer::applyTarget() {
    const Target& t = m_targets.back();
    SDL_SetRenderTarget(m_renderer, t.texture);
    SDL_RenderSetClipRect(m_renderer, m_clips.empty() ? nullptr : &m_clips.back());
}

void SdlRenderer::pushTarget(const Target& target) {
    flush();
    m_targets.push_back(target);
    Target& pushed = m_targets.back();
    // The looked-up size goes into the stacked copy, where coversClip() reads it when no clip is
    // set; the caller's Target is left as it was.
    if (pushed.width <= 0 || pushed.height <= 0) {
        if (pushed.texture)
            SDL_QueryTexture(pushed.texture, nullptr, nullptr, &pushed.width, &pushed.height);
        else
            SDL_GetRendererOutputSize(m_renderer, &pushed.width, &pushed.height);
    }
    m_clips.clear();
    if (target.clip.w > 0 && target.clip.h > 0)
        m_clips.push_back(target.clip);
    applyTarget();
}

// The flush comes before the pop, while SDL still draws to the target whose pixels the waiting
// vertices were computed for.
void SdlRenderer::popTarget() {
    flush();
    if (m_targets.empty())
        return;
    m_targets.pop_back();
    m_clips.clear();
    if (!m_targets.empty()) {
        const SDL_Rect& clip = m_targets.back().clip;
        if (clip.w > 0 && clip.h > 0)
            m_clips.push_back(clip);
        applyTarget();
    } else {
        SDL_SetRenderTarget(m_renderer, nullptr);
    }
}

// Waiting runs must be settled before the clear: sent later, they would appear on top of the
// cleared target.
void SdlRenderer::clear(Color4B color) {
    // What is not sent yet would be cleared away.
    if (m_savings.dropHidden)
        dropPending();
    else
        flush();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(m_renderer);
    if (!m_clips.empty())
        SDL_RenderSetClipRect(m_renderer, &m_clips.back());
}

// The corners go in as bottom left, bottom right, top left, top right, the order drawQuad() and
// coversClip() rely on. At alpha 255 the fill can end up unblended and so hide the runs under it.
void SdlRenderer::fillRect(const AffineTransform& nodeToWorld, const Rect& rect, Color4B color) {
    Vertex corners[4] = {
        {nodeToWorld.apply({rect.getMinX(), rect.getMinY()}), color, {}},
        {nodeToWorld.apply({rect.getMaxX(), rect.getMinY()}), color, {}},
        {nodeToWorld.apply({rect.getMinX(), rect.getMaxY()}), color, {}},
        {nodeToWorld.apply({rect.getMaxX(), rect.getMaxY()}), color, {}},
    };
    drawQuad(nullptr, corners, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

void SdlRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendFunc blend) {
    if (m_targets.empty() || vertices.empty() || indices.empty())
        return;
    SDL_Texture* native = texture ? sdlTextureOf(*texture) : nullptr;
    if (texture && !native)
        return;  // the device closed under this picture: draw nothing rather than a blank quad
    // One buffer is reused for every call; that works because the run list copies the vertices
    // before add() returns.
    m_scratch.clear();
    for (const Vertex& v : vertices) {
        m_scratch.push_back({toPixels(v.position),
                             {v.color.r, v.color.g, v.color.b, v.color.a},
                             {v.texCoord.x, v.texCoord.y}});
    }
    add(native, modeFor(texture, blend, vertices), m_scratch, indices);
}

void SdlRenderer::drawQuad(const Texture* texture, const Vertex (&corners)[4], BlendFunc blend) {
    if (m_targets.empty())
        return;
    SDL_Texture* native = texture ? sdlTextureOf(*texture) : nullptr;
    if (texture && !native)
        return;
    SDL_Vertex pixels[4];
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = corners[i];
        pixels[i] = {
            toPixels(v.position), {v.color.r, v.color.g, v.color.b, v.color.a}, {v.texCoord.x, v.texCoord.y}};
    }
    // SDL_BLENDMODE_NONE comes from an opaque "over" and also from ONE, ZERO, which replaces what
    // lies below even where the source is transparent. Both allow the drop, which must come before
    // add() so that the quad itself is not thrown away.
    const SDL_BlendMode mode = modeFor(texture, blend, corners);
    // Unblended, the quad replaces every pixel it covers: what waits under it is never seen.
    if (mode == SDL_BLENDMODE_NONE && m_savings.dropHidden && !m_runs.empty() && coversClip(pixels))
        dropPending();
    // The two triangles share the diagonal from bottom right to top left.
    static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
    add(native, mode, pixels, kQuad);
}

// Each stacked clip is already cut by the one below it, so the top entry alone is the clip in
// force.
void SdlRenderer::pushClip(const Rect& worldRect) {
    if (m_targets.empty())
        return;
    flush();
    SDL_FPoint a = toPixels(worldRect.origin);
    SDL_FPoint b = toPixels({worldRect.getMaxX(), worldRect.getMaxY()});
    // World y runs up and pixel y down, so the corners swap order and are sorted here. Edges round
    // outwards to keep partly covered pixels: 10.3 to 20.6 gives x = 10 and a width of 21 - 10 =
    // 11.
    SDL_Rect pixels{clipEdge(std::min(a.x, b.x), false), clipEdge(std::min(a.y, b.y), false), 0, 0};
    pixels.w = clipEdge(std::max(a.x, b.x), true) - pixels.x;
    pixels.h = clipEdge(std::max(a.y, b.y), true) - pixels.y;
    if (!m_clips.empty())
        pixels = intersect(m_clips.back(), pixels);
    m_clips.push_back(pixels);
    if (pixels.w <= 0 || pixels.h <= 0) {
        // SDL reads an empty clip as "no clip": clip to a pixel far outside instead.
        SDL_Rect nowhere{-10, -10, 1, 1};
        SDL_RenderSetClipRect(m_renderer, &nowhere);
    } else {
        SDL_RenderSetClipRect(m_renderer, &pixels);
    }
}

// Pops must pair with pushes: a target's own clip is the bottom entry of the same stack, and one
// pop too many would remove it.
void SdlRenderer::popClip() {
    if (m_clips.empty())
        return;
    flush();
    m_clips.pop_back();
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
    } else if (m_clips.back().w <= 0 || m_clips.back().h <= 0) {
        SDL_Rect nowhere{-10, -10, 1, 1};
        SDL_RenderSetClipRect(m_renderer, &nowhere);
    } else {
        SDL_RenderSetClipRect(m_renderer, &m_clips.back());
    }
}

}  // namespace mv
