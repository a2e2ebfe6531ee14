#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace mv {

// Reads skeleton files (docs/skeleton-format.md) into shared, read-only data.
class SkeletonLoader {
public:
    // The ".json" and its ".atlas" at a data scale. Null, with a log line naming the file, when
    // either is missing or malformed.
    [[nodiscard]] static std::shared_ptr<const SkeletonData> load(const std::string& jsonFile,
                                                                  const std::string& atlasFile, float scale);
    // Parses skeleton text already read; `fileName` names it in log lines. The atlas may be null
    // (every attachment then draws nothing).
    [[nodiscard]] static std::shared_ptr<const SkeletonData> parse(std::string_view json,
                                                                   const std::string& fileName,
                                                                   std::shared_ptr<const Atlas> atlas,
                                                                   float scale);
};

}  // namespace mv
