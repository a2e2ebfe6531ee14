#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/skeleton/Skeleton.h"

namespace mv {

// One picture of a posed skeleton, ready to be drawn as a textured quad.
struct SkeletonQuad {
    const RegionAttachment* attachment = nullptr;
    // Skeleton space: bottom-left, bottom-right, top-right, top-left of the picture's drawn part.
    Vec2 corners[4];
    // Slot colour × attachment colour × the node's displayed colour and opacity (not premultiplied).
    Color4F color;
};

// The untrimmed size of a picture and the part of it that holds pixels (a packer may have cut the
// transparent borders away), in pixels from the untrimmed picture's bottom-left corner, y up.
struct PictureShape {
    Size originalSize;
    Rect kept;
};

// The shape of a sprite-frame picture; nothing when the frame is unknown (it is then not drawn).
using PictureShapeLookup = std::function<std::optional<PictureShape>(const RegionAttachment& attachment)>;

// The shape of an atlas picture.
PictureShape atlasPictureShape(const AtlasRegion& region);

// Appends the visible pictures of the skeleton in draw order. Empty slots, unknown pictures,
// pictures of size zero and fully transparent ones are left out. An attachment of no given size
// takes its picture's untrimmed size.
void collectSkeletonQuads(const Skeleton& skeleton, Color4F tint, std::vector<SkeletonQuad>& out,
                          const PictureShapeLookup& spriteFrameShape = {});

}  // namespace mv
