#pragma once

#include <functional>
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

// The size of a picture whose attachment gives none (sprite frames: the frame's own size).
using PictureSizeLookup = std::function<Size(const RegionAttachment& attachment)>;

// Appends the visible pictures of the skeleton in draw order. Empty slots, pictures of size zero and
// fully transparent ones are left out.
void collectSkeletonQuads(const Skeleton& skeleton, Color4F tint, std::vector<SkeletonQuad>& out,
                          const PictureSizeLookup& sizeOf = {});

}  // namespace mv
