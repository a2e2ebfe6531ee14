#include "engine/skeleton/SkeletonDrawing.h"

#include "engine/render/Renderer.h"

namespace mv {

void drawSkeletonQuads(Renderer&, const AffineTransform&, const std::vector<SkeletonQuad>&, const Atlas*) {}

Size spriteFramePictureSize(const RegionAttachment&) {
    return {};
}

void addSpriteSheet(const std::string&) {}

void removeSpriteSheet(const std::string&) {}

}  // namespace mv
