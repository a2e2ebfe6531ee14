#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/skeleton/SkeletonGeometry.h"

namespace mv {

class Node;
class Renderer;
class Texture;

// The posed pictures of a skeleton drawn by `node`, tinted with the node's displayed colour and
// opacity (the skeleton node and the armature node alike).
std::vector<SkeletonQuad> collectNodeQuads(const Node& node, const Skeleton& skeleton);

// Sends posed pictures to the renderer as textured quads: atlas pictures from the atlas page (whose
// top-left corner lies at `pageOrigin` of `atlasPage` when a sheet holds the page), sprite-frame
// pictures from the sprite-frame cache. Pictures whose texture is missing are skipped (the caches
// log a missing file or frame once).
void drawSkeletonQuads(Renderer& renderer, const AffineTransform& nodeToWorld,
                       const std::vector<SkeletonQuad>& quads, const Atlas* atlas, const Texture* atlasPage,
                       Vec2 pageOrigin = {});

// The shape of a sprite-frame picture from the sprite-frame cache; nothing when the frame is unknown.
std::optional<PictureShape> spriteFramePictureShape(const RegionAttachment& attachment);

// Adds or removes the frames of a sprite sheet (property list) in the sprite-frame cache, for the
// sheets an armature file names.
void addSpriteSheet(const std::string& plistFile);
void removeSpriteSheet(const std::string& plistFile);

}  // namespace mv
