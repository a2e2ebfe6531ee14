/*
 * Turns a posed skeleton into textured quads on the renderer. collectNodeQuads() gathers the quads
 * with the node's displayed colour as tint, and drawSkeletonQuads() finds the texture, its
 * coordinates and the vertex colour for each. A picture comes from the atlas page by region index
 * or from the sprite-frame cache by name; a quad whose picture is not there is skipped and the
 * rest still draw.
 */
#include "engine/skeleton/SkeletonDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace mv {

namespace {

uint8_t toByte(float channel) {
    // Clamping comes first because a value outside 0 to 1 would not fit a byte: 1.2 gives 255, and
    // 0.5 gives 127.5, rounded to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

Color4B vertexColor(const Color4F& color, const Texture& texture) {
    // Such a texture's colours already carry their alpha, so the tint must carry its own too, or a
    // fading picture would stay too bright: red 1 at alpha 0.5 becomes 128.
    if (texture.hasPremultipliedAlpha()) {
        return {toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a),
                toByte(color.a)};
    }
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

// Texture coordinates of the corners bottom-left, bottom-right, top-left, top-right of a picture
// held at `rect` (texture pixels, origin top left); a rotated picture is stored turned a quarter
// clockwise.
void textureCorners(const Texture& texture, const Rect& rect, bool rotated, Vec2 (&uv)[4]) {
    float wide = static_cast<float>(texture.getPixelsWide());
    float high = static_cast<float>(texture.getPixelsHigh());
    float left = rect.origin.x / wide;
    float top = rect.origin.y / high;
    // The rect keeps the upright size, so width and height change places: a 40x20 picture at (10,
    // 10) fills x 10 to 30 and y 10 to 50. Its bottom-left corner is stored at the top left.
    if (rotated) {
        float right = (rect.origin.x + rect.size.height) / wide;
        float bottom = (rect.origin.y + rect.size.width) / high;
        uv[0] = {left, top};
        uv[1] = {left, bottom};
        uv[2] = {right, top};
        uv[3] = {right, bottom};
        return;
    }
    float right = (rect.origin.x + rect.size.width) / wide;
    float bottom = (rect.origin.y + rect.size.height) / high;
    uv[0] = {left, bottom};
    uv[1] = {right, bottom};
    uv[2] = {left, top};
    uv[3] = {right, top};
}

}  // namespace

void drawSkeletonQuads(Renderer& renderer, const AffineTransform& nodeToWorld,
                       const std::vector<SkeletonQuad>& quads, const Atlas* atlas, const Texture* atlasPage,
                       Vec2 pageOrigin) {
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    for (const SkeletonQuad& quad : quads) {
        const RegionAttachment& attachment = *quad.attachment;
        const Texture* texture = nullptr;
        Vec2 uv[4];
        if (attachment.source == PictureSource::AtlasRegion) {
            // The region index must be tested before the cast below, which would turn -1 into a
            // huge index.
            if (!atlas || !atlasPage || attachment.region < 0)
                continue;
            texture = atlasPage;
            Rect region = atlas->getRegions()[static_cast<size_t>(attachment.region)].rect;
            // The rect is a copy, so moving it to the page's place in a sheet leaves the shared
            // atlas as it was.
            region.origin = region.origin + pageOrigin;
            textureCorners(*texture, region, false, uv);
        } else {
            SpriteFrame* frame = frames.findSpriteFrame(attachment.picture);
            if (!frame || !frame->getTexture())
                continue;
            texture = frame->getTexture();
            textureCorners(*texture, frame->getRect(), frame->isRotated(), uv);
        }
        // One colour serves all four corners. The quad's corners run round the outline while the
        // renderer wants them row by row, which is why 3 comes before 2 below.
        Color4B color = vertexColor(quad.color, *texture);
        // The renderer's corner order: bottom-left, bottom-right, top-left, top-right.
        const Vertex corners[4] = {
            {nodeToWorld.apply(quad.corners[0]), color, uv[0]},
            {nodeToWorld.apply(quad.corners[1]), color, uv[1]},
            {nodeToWorld.apply(quad.corners[3]), color, uv[2]},
            {nodeToWorld.apply(quad.corners[2]), color, uv[3]},
        };
        renderer.drawQuad(texture, corners, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    }
}

std::optional<PictureShape> spriteFramePictureShape(const RegionAttachment& attachment) {
    // Logs a missing frame once by name.
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(attachment.picture);
    if (!frame)
        return std::nullopt;
    Size kept = frame->getRect().size;
    // A frame that records no original size counts as untrimmed.
    Size original = frame->getOriginalSize().isEmpty() ? kept : frame->getOriginalSize();
    // Measured from the picture's bottom-left corner, y up: original 100x80, offset (5, 10) and
    // kept 60x40 give the centre (55, 50) and a kept rectangle starting at (25, 30).
    Vec2 centre{original.width / 2 + frame->getOffset().x, original.height / 2 + frame->getOffset().y};
    return PictureShape{original,
                        Rect{centre.x - kept.width / 2, centre.y - kept.height / 2, kept.width, kept.height}};
}

void addSpriteSheet(const std::string& plistFile) {
    // A missing sheet is logged by the cache; its frames then simply draw nothing.
    (void)SpriteFrameCache::getInstance().addSpriteFramesWithFile(plistFile);
}

void removeSpriteSheet(const std::string& plistFile) {
    SpriteFrameCache::getInstance().removeSpriteFramesFromFile(plistFile);
}

std::vector<SkeletonQuad> collectNodeQuads(const Node& node, const Skeleton& skeleton) {
    std::vector<SkeletonQuad> quads;
    Color3B color = node.getDisplayedColor();
    // Bytes become fractions of 1, with the node's opacity as the tint's alpha, so an opacity of
    // 51 gives 0.2.
    Color4F tint{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, node.getDisplayedOpacity() / 255.0f};
    // The shape function is passed in, so the gathering code can ask for sprite-frame sizes
    // without using the cache itself.
    collectSkeletonQuads(skeleton, tint, quads, spriteFramePictureShape);
    return quads;
}

}  // namespace mv
