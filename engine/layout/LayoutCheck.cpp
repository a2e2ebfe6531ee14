/*
 * Builds the layout's node tree once, then searches it from the root for the names asked.
 */
#include "engine/layout/LayoutCheck.h"

#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Node.h"
#include "engine/ui/WidgetLookup.h"

namespace mv {

LayoutCheckResult checkLayoutNames(std::string_view layout, std::span<const std::string_view> names) {
    LayoutCheckResult result;
    RefPtr<Node> root = LayoutReader::createNode(layout);
    result.loaded = root != nullptr;
    for (std::string_view name : names) {
        // The null test comes first, so the lookup is not run without a tree.
        if (!root || !seekNodeByName(root.get(), name))
            result.missing.emplace_back(name);
    }
    return result;
}

}  // namespace mv
