#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/KeyedAnimation.h"

namespace mv {

// The setup pose of one bone. Lengths are already multiplied by the data scale; angles are degrees,
// counter-clockwise.
struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone, always below this bone's own index
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // empty: the slot starts empty
    Color4F color;
};

// Where an attachment's picture comes from: a region of the skeleton's atlas, or a frame of the
// sprite-frame cache (armatures), looked up by name when drawn.
enum class PictureSource { AtlasRegion, SpriteFrame };

// A picture drawn as a rectangle centred on (x, y) of its bone.
struct RegionAttachment {
    std::string name;
    PictureSource source = PictureSource::AtlasRegion;
    std::string picture;  // region or sprite-frame name
    int region = -1;      // index into the atlas; -1 when the atlas lacks it (nothing is drawn)
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    // Size in design units (data scale applied). A sprite-frame picture with no size takes the
    // frame's own size when drawn.
    float width = 0, height = 0;
    Color4F color;
};

struct Skin {
    std::string name;
    // slot index -> attachment name -> attachment
    std::vector<std::unordered_map<std::string, RegionAttachment>> attachments;

    const RegionAttachment* find(int slot, std::string_view name) const;
};

// Everything a skeleton file holds, shared read-only by every node made from it.
struct SkeletonData {
    std::string fileName;  // for log lines
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in draw order
    std::vector<Skin> skins;
    int defaultSkin = -1;
    std::vector<KeyedAnimation> animations;
    std::shared_ptr<const Atlas> atlas;  // null for armatures (sprite frames)

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    int findSkin(std::string_view name) const;
    const KeyedAnimation* findAnimation(std::string_view name) const;
};

}  // namespace mv
