#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/armature/ArmatureData.h"

namespace mv {

// Reads armature files (docs/armature-format.md).
class ArmatureFileReader {
public:
    // Nothing, with a log line naming the file, when it is missing or malformed.
    [[nodiscard]] static std::optional<ArmatureFile> load(const std::string& fileName);
    [[nodiscard]] static std::optional<ArmatureFile> parse(std::string_view text,
                                                           const std::string& fileName);
};

}  // namespace mv
