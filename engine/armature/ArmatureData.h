#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace mv {

struct MovementData {
    std::string name;
    float durationFrames = 0;
    bool loop = false;
    int animation = 0;  // index into the skeleton's animations
};

// One armature of an armature file (docs/armature-format.md). Its bones are kept as skeleton data
// (one slot per bone, sprite-frame attachments, movements as animations in seconds), so armatures
// are posed and drawn by the skeleton runtime.
struct ArmatureData {
    std::string name;
    std::string fileName;  // the file it came from, for log lines and removal
    float frameRate = 24;
    std::shared_ptr<const SkeletonData> skeleton;
    std::vector<MovementData> movements;  // in file order: the index is the movement index

    int findMovement(std::string_view movement) const {
        for (size_t i = 0; i < movements.size(); ++i) {
            if (movements[i].name == movement)
                return static_cast<int>(i);
        }
        return -1;
    }
};

// What an armature file holds.
struct ArmatureFile {
    std::vector<std::shared_ptr<const ArmatureData>> armatures;
    std::vector<std::string> spriteSheets;  // asset names, resolved against the file's folder
};

}  // namespace mv
