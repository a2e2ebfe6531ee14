/*
 * Turns each slot's attachment into four skeleton-space corners and a colour. The picture's shape
 * comes from the atlas or from the caller's lookup, is fitted to the attachment's size, and then
 * goes through the attachment's own transform and its bone's world transform. The quads keep the
 * slot's attachment pointer, not a copy, so what it points to must outlive them.
 */
#include "engine/skeleton/SkeletonGeometry.h"

#include <cmath>

namespace mv {

namespace {

// Scales first, then rotates, then moves: at rotation 90 and scaleX 2 the point (1, 0) lands at
// (x, y + 2).
AffineTransform attachmentTransform(const RegionAttachment& attachment) {
    float radians = degreesToRadians(attachment.rotation);
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    return {cosine * attachment.scaleX,
            sine * attachment.scaleX,
            -sine * attachment.scaleY,
            cosine * attachment.scaleY,
            attachment.x,
            attachment.y};
}

std::optional<PictureShape> shapeOf(const RegionAttachment& attachment, const Atlas* atlas,
                                    const PictureShapeLookup& spriteFrameShape) {
    if (attachment.source == PictureSource::SpriteFrame) {
        return spriteFrameShape ? spriteFrameShape(attachment) : std::nullopt;
    }
    // A negative region is how the loader marks a picture the atlas lacks; it must not reach the
    // index below.
    if (!atlas || attachment.region < 0)
        return std::nullopt;
    return atlasPictureShape(atlas->getRegions()[static_cast<size_t>(attachment.region)]);
}

}  // namespace

PictureShape atlasPictureShape(const AtlasRegion& region) {
    const Size& kept = region.rect.size;
    // With height 100, offset y 10 and kept height 60, the kept part starts 100 - 10 - 60 = 30
    // pixels above the bottom.
    Size original = region.originalSize.isEmpty() ? kept : region.originalSize;
    // The atlas measures the offset from the top-left corner, y down.
    return {original,
            Rect{region.offset.x, original.height - region.offset.y - kept.height, kept.width, kept.height}};
}

void collectSkeletonQuads(const Skeleton& skeleton, Color4F tint, std::vector<SkeletonQuad>& out,
                          const PictureShapeLookup& spriteFrameShape) {
    const Atlas* atlas = skeleton.getData().atlas.get();
    const std::vector<Bone>& bones = skeleton.getBones();
    for (const Slot& slot : skeleton.getSlots()) {
        const RegionAttachment* attachment = slot.attachment;
        if (!attachment)
            continue;
        std::optional<PictureShape> shape = shapeOf(*attachment, atlas, spriteFrameShape);
        if (!shape || shape->originalSize.isEmpty())
            continue;
        Size size{attachment->width, attachment->height};
        // Only when both dimensions are unset does the picture's size step in; one given dimension
        // is kept as it is.
        if (size.width <= 0 && size.height <= 0)
            size = shape->originalSize;
        if (size.isEmpty())
            continue;

        Color4F color{
            slot.color.r * attachment->color.r * tint.r, slot.color.g * attachment->color.g * tint.g,
            slot.color.b * attachment->color.b * tint.b, slot.color.a * attachment->color.a * tint.a};
        if (color.a <= 0)
            continue;

        // Picture pixels to attachment space: the untrimmed picture fills `size`, centred on (0, 0).
        float unitX = size.width / shape->originalSize.width;
        float unitY = size.height / shape->originalSize.height;
        // Original width 100, attachment width 50 and kept x 20 to 80 give unitX 0.5, left -25 +
        // 10 = -15 and right -25 + 40 = 15.
        float left = -size.width / 2 + shape->kept.getMinX() * unitX;
        float right = -size.width / 2 + shape->kept.getMaxX() * unitX;
        float bottom = -size.height / 2 + shape->kept.getMinY() * unitY;
        float top = -size.height / 2 + shape->kept.getMaxY() * unitY;

        // The attachment transform applies first, then the bone's; swapping them would place the
        // picture relative to the wrong origin.
        AffineTransform toSkeleton =
            bones[static_cast<size_t>(slot.data->bone)].world.after(attachmentTransform(*attachment));
        SkeletonQuad quad;
        quad.attachment = attachment;
        quad.color = color;
        quad.corners[0] = toSkeleton.apply({left, bottom});
        quad.corners[1] = toSkeleton.apply({right, bottom});
        quad.corners[2] = toSkeleton.apply({right, top});
        quad.corners[3] = toSkeleton.apply({left, top});
        out.push_back(quad);
    }
}

}  // namespace mv
