/*
 * Decides which nodes of the running scene count as touchable widgets and measures them, walking
 * the draw order backwards and testing each node with the single-node check.
 */
#include "app/TouchableWidgets.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace marloven {

// A node that is not a Widget, or is hidden in the tree, is refused before `rule` is asked, so a
// rule can narrow the choice among visible widgets but not add other nodes.
bool isTouchableWidget(const mv::Node& node, const TouchTargetRule& rule) {
    const auto* widget = dynamic_cast<const mv::Widget*>(&node);
    if (!widget || !widget->isVisibleInTree())
        return false;
    return rule ? rule(node) : widget->isTouchEnabled();
}

// Without a running scene the list is empty.
std::vector<TouchableWidget> touchableWidgets(const TouchTargetRule& rule) {
    std::vector<TouchableWidget> found;
    mv::Scene* scene = mv::Director::getInstance().getRunningScene();
    if (!scene)
        return found;
    std::vector<mv::Node*> drawn;
    scene->collectInDrawOrder(drawn, true);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const mv::Node& node = **it;
        if (!isTouchableWidget(node, rule))
            continue;
        const mv::Size size = node.getContentSize();
        // All four corners are converted because a turned or mirrored widget's own origin need not
        // be its lowest, leftmost point. Taking the smallest and largest values keeps the width
        // and height from going negative.
        const mv::Vec2 corners[] = {
            node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, 0}),
            node.convertToWorldSpace({0, size.height}), node.convertToWorldSpace({size.width, size.height})};
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const mv::Vec2& c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        found.push_back({node.getName(), node.convertToWorldSpace({size.width / 2, size.height / 2}),
                         mv::Rect(minX, minY, maxX - minX, maxY - minY)});
    }
    return found;
}

}  // namespace marloven
