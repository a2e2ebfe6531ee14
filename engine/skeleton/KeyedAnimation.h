#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/skeleton/SkeletonEvent.h"

namespace mv {

class Skeleton;

// How a key's value goes on to the next key's.
enum class CurveType { Linear, Stepped };

struct RotateKey {
    float time = 0;
    float angle = 0;
    CurveType curve = CurveType::Linear;
};

struct VectorKey {
    float time = 0;
    float x = 0, y = 0;
    CurveType curve = CurveType::Linear;
};

struct AttachmentKey {
    float time = 0;
    std::optional<std::string> name;  // nothing: the slot is emptied
};

struct ColorKey {
    float time = 0;
    Color4F color;
    CurveType curve = CurveType::Linear;
};

// The keys of one bone. Values are relative to the setup pose: angles and offsets are added to it,
// scales multiply it.
struct BoneTimelines {
    int bone = 0;
    std::vector<RotateKey> rotate;
    std::vector<VectorKey> translate;
    std::vector<VectorKey> scale;
};

struct SlotTimelines {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

// A named, keyed animation of a skeleton. Keys and events are sorted by time.
class KeyedAnimation {
public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<SkeletonEvent> events;

    // Poses what this animation keys at `time` (seconds, within [0, duration]); bones and slots it
    // does not key keep their pose.
    void apply(Skeleton& skeleton, float time) const;
};

}  // namespace mv
