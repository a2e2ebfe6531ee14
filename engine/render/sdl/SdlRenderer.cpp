#include "engine/render/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlDevice.h"

namespace mv {
namespace {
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
    constexpr float kFarOff = 1 << 28;
    if (std::isnan(pixels))
        return 0;
    const float bounded = std::clamp(pixels, -kFarOff, kFarOff);
    return static_cast<int>(roundUp ? std::ceil(bounded) : std::floor(bounded));
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&a, &b, &out))
        return {a.x, a.y, 0, 0};
    return out;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
    SDL_BlendMode probe = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    m_customBlend = SDL_SetRenderDrawBlendMode(m_renderer, probe) == 0;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_vertices.reserve(4096);
    m_indices.reserve(6144);
}

SDL_BlendMode SdlRenderer::blendModeFor(BlendFunc blend, bool straightTexture) const {
    uint32_t src = blend.src;
    if (straightTexture && src == BlendFunc::kOne && blend.dst != BlendFunc::kZero)
        src = BlendFunc::kSrcAlpha;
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
    return SDL_ComposeCustomBlendMode(toSdlFactor(src), toSdlFactor(blend.dst), SDL_BLENDOPERATION_ADD,
                                      toSdlFactor(alphaSrc), toSdlFactor(blend.dst), SDL_BLENDOPERATION_ADD);
}

void SdlRenderer::beginRun(SDL_Texture* texture, SDL_BlendMode mode, size_t vertexCount) {
    if (texture != m_runTexture || mode != m_runMode || m_vertices.size() + vertexCount > 60000) {
        flush();
        m_runTexture = texture;
        m_runMode = mode;
    }
}

void SdlRenderer::flush() {
    if (m_indices.empty()) {
        m_vertices.clear();
        return;
    }
    if (m_runTexture) {
        SDL_SetTextureBlendMode(m_runTexture, m_runMode);
    } else {
        SDL_SetRenderDrawBlendMode(m_renderer, m_runMode);
    }
    SDL_RenderGeometry(m_renderer, m_runTexture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
    ++m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}

void SdlRenderer::applyTarget() {
    const Target& t = m_targets.back();
    SDL_SetRenderTarget(m_renderer, t.texture);
    SDL_RenderSetClipRect(m_renderer, m_clips.empty() ? nullptr : &m_clips.back());
}

void SdlRenderer::pushTarget(const Target& target) {
    flush();
    m_targets.push_back(target);
    m_clips.clear();
    if (target.clip.w > 0 && target.clip.h > 0)
        m_clips.push_back(target.clip);
    applyTarget();
}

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

void SdlRenderer::clear(Color4B color) {
    flush();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(m_renderer);
    if (!m_clips.empty())
        SDL_RenderSetClipRect(m_renderer, &m_clips.back());
}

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
    beginRun(native, blendModeFor(blend, texture && !texture->hasPremultipliedAlpha()), vertices.size());
    int base = static_cast<int>(m_vertices.size());
    for (const Vertex& v : vertices) {
        m_vertices.push_back({toPixels(v.position),
                              {v.color.r, v.color.g, v.color.b, v.color.a},
                              {v.texCoord.x, v.texCoord.y}});
    }
    for (int index : indices) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size())
            continue;
        m_indices.push_back(base + index);
    }
    // A partial triangle would shift every later one: drop the tail.
    m_indices.resize(m_indices.size() - (m_indices.size() % 3));
}

void SdlRenderer::drawQuad(const Texture* texture, const Vertex (&corners)[4], BlendFunc blend) {
    if (m_targets.empty())
        return;
    SDL_Texture* native = texture ? sdlTextureOf(*texture) : nullptr;
    if (texture && !native)
        return;
    beginRun(native, blendModeFor(blend, texture && !texture->hasPremultipliedAlpha()), 4);
    int base = static_cast<int>(m_vertices.size());
    for (const Vertex& v : corners) {
        m_vertices.push_back({toPixels(v.position),
                              {v.color.r, v.color.g, v.color.b, v.color.a},
                              {v.texCoord.x, v.texCoord.y}});
    }
    const int quad[6] = {base, base + 1, base + 2, base + 2, base + 1, base + 3};
    m_indices.insert(m_indices.end(), quad, quad + 6);
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    if (m_targets.empty())
        return;
    flush();
    SDL_FPoint a = toPixels(worldRect.origin);
    SDL_FPoint b = toPixels({worldRect.getMaxX(), worldRect.getMaxY()});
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
