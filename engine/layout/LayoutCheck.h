#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct LayoutCheckResult {
    bool loaded = false;
    // The names asked for that the layout does not hold, in the order asked (all of them when the
    // layout did not load).
    std::vector<std::string> missing;
    bool ok() const { return loaded && missing.empty(); }
};

// Loads a layout and checks that it holds a node of each name (at any depth, the root included):
// the check that every layout the game names holds every widget its screen looks up.
LayoutCheckResult checkLayoutNames(std::string_view layout, std::span<const std::string_view> names);

}  // namespace mv
