#pragma once

#include "engine/layout/LayoutData.h"

namespace mv {

class Node;

// Makes the node tree a layout file describes. Pictures, fonts and files that are missing leave the
// node without them (the caches log each name once); a particle system or skeleton that does not
// load, or a nested layout that is missing, broken or includes itself, is stood in for by a plain
// node of the same name, place and children, so that the rest of the layout works.
class LayoutBuilder {
public:
    // The root node, auto-released.
    static Node* build(const LayoutData& layout);
};

}  // namespace mv
