#pragma once

#include <string_view>

#include "engine/ui/Picture.h"

namespace mv {

class Node;

// Shows another picture on a node that shows one: an image, a button (its normal picture), a
// loading bar, a panel (its background picture) or a sprite. False for other kinds of node and for a
// missing picture (logged by the caches); the node is then left as it was.
bool setNodePicture(Node* node, std::string_view name, PictureType type);

}  // namespace mv
