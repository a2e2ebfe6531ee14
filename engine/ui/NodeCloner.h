#pragma once

#include "engine/scene/Node.h"

namespace mv {

// A node kind outside the widget set that can copy itself (layout nodes that remember the files
// they were made from).
class CloneableNode {
public:
    virtual ~CloneableNode() = default;
    // A new node of the same kind showing the same thing, without children; auto-released.
    virtual Node* cloneSelf() const = 0;
};

// The properties every node has: name, tag, mark, text, geometry, z, visibility, opacity, colour
// and their cascade switches.
void copyNodeProperties(const Node& from, Node& to);

// A copy of `node` and its whole subtree, auto-released (null for null). Widgets copy themselves;
// sprites, nine-slice sprites, labels, colour layers, plain nodes and cloneable nodes are copied by
// kind. A node of any other kind is stood in for by a plain node with its properties and children
// (logged once per kind). Listeners, timers and running actions are not copied.
Node* cloneNode(const Node* node);

}  // namespace mv
