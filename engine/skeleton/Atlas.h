#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"

namespace mv {

// One picture on the atlas page. Pixels, origin at the top-left of the page, y down.
struct AtlasRegion {
    std::string name;
    Rect rect;
    // Where the kept rectangle starts inside the untrimmed picture, and that picture's size.
    Vec2 offset;
    Size originalSize;
};

// The ".atlas" of a skeleton: names of pictures mapped to rectangles of one PNG page.
class Atlas {
public:
    // Null (and a log line naming the file) when the file is missing or malformed.
    [[nodiscard]] static std::shared_ptr<Atlas> load(const std::string& atlasFile);
    // Parses text already read; `fileName` names the file in log lines and locates the page.
    [[nodiscard]] static std::shared_ptr<Atlas> parse(std::string_view text, const std::string& fileName);

    // The page's asset name, resolved against the atlas file's folder.
    const std::string& getPagePath() const { return m_pagePath; }
    // (0, 0) when the file does not give it.
    const Size& getPageSize() const { return m_pageSize; }
    const std::vector<AtlasRegion>& getRegions() const { return m_regions; }
    int findRegion(std::string_view name) const;

private:
    std::string m_pagePath;
    Size m_pageSize;
    std::vector<AtlasRegion> m_regions;
    std::unordered_map<std::string, int> m_byName;
};

}  // namespace mv
