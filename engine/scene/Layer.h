#pragma once

#include "engine/scene/Node.h"

namespace mv {

// A node that covers the window (anchor at the bottom left, content size the design size); screens
// derive from it.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

}  // namespace mv
