#pragma once

#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/skeleton/SkeletonGeometry.h"

namespace mv {

class Renderer;

// Sends posed pictures to the renderer as textured quads: atlas regions from the atlas page,
// sprite-frame pictures from the sprite-frame cache. Pictures whose texture cannot be had are
// skipped (the texture cache logs the missing file once).
void drawSkeletonQuads(Renderer& renderer, const AffineTransform& nodeToWorld,
                       const std::vector<SkeletonQuad>& quads, const Atlas* atlas);

// The size of a sprite-frame picture in design units; (0, 0) when the frame is not in the cache.
Size spriteFramePictureSize(const RegionAttachment& attachment);

// Adds or removes the frames of a sprite sheet (property list) in the sprite-frame cache, for the
// sheets an armature file names.
void addSpriteSheet(const std::string& plistFile);
void removeSpriteSheet(const std::string& plistFile);

}  // namespace mv
