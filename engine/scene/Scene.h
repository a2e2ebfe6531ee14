#pragma once

#include "engine/scene/Node.h"

namespace mv {

// The root of a tree that the director runs. Covers the window: anchor at the bottom left, content
// size the design size.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace mv
