#include "engine/skeleton/SkeletonGeometry.h"

#include <cmath>

namespace mv {

namespace {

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

// The drawn part of the picture in attachment space: the whole rectangle, or the part a packer kept
// when it trimmed transparent borders.
Rect drawnRect(const RegionAttachment& attachment, Size size, const Atlas* atlas) {
    Rect whole{-size.width / 2, -size.height / 2, size.width, size.height};
    if (!atlas || attachment.region < 0)
        return whole;
    const AtlasRegion& region = atlas->getRegions()[static_cast<size_t>(attachment.region)];
    if (region.originalSize.isEmpty())
        return whole;
    float unitX = size.width / region.originalSize.width;
    float unitY = size.height / region.originalSize.height;
    float left = whole.getMinX() + region.offset.x * unitX;
    float top = whole.getMaxY() - region.offset.y * unitY;
    float width = region.rect.size.width * unitX;
    float height = region.rect.size.height * unitY;
    return {left, top - height, width, height};
}

}  // namespace

void collectSkeletonQuads(const Skeleton& skeleton, Color4F tint, std::vector<SkeletonQuad>& out,
                          const PictureSizeLookup& sizeOf) {
    const Atlas* atlas = skeleton.getData().atlas.get();
    const std::vector<Bone>& bones = skeleton.getBones();
    for (const Slot& slot : skeleton.getSlots()) {
        const RegionAttachment* attachment = slot.attachment;
        if (!attachment)
            continue;
        if (attachment->source == PictureSource::AtlasRegion && attachment->region < 0)
            continue;
        Size size{attachment->width, attachment->height};
        if (size.isEmpty() && sizeOf)
            size = sizeOf(*attachment);
        if (size.isEmpty())
            continue;

        Color4F color{
            slot.color.r * attachment->color.r * tint.r, slot.color.g * attachment->color.g * tint.g,
            slot.color.b * attachment->color.b * tint.b, slot.color.a * attachment->color.a * tint.a};
        if (color.a <= 0)
            continue;

        AffineTransform toSkeleton =
            bones[static_cast<size_t>(slot.data->bone)].world.after(attachmentTransform(*attachment));
        Rect rect = drawnRect(*attachment, size, atlas);
        SkeletonQuad quad;
        quad.attachment = attachment;
        quad.color = color;
        quad.corners[0] = toSkeleton.apply({rect.getMinX(), rect.getMinY()});
        quad.corners[1] = toSkeleton.apply({rect.getMaxX(), rect.getMinY()});
        quad.corners[2] = toSkeleton.apply({rect.getMaxX(), rect.getMaxY()});
        quad.corners[3] = toSkeleton.apply({rect.getMinX(), rect.getMaxY()});
        out.push_back(quad);
    }
}

}  // namespace mv
