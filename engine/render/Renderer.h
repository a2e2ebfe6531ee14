#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace mv {

// What nodes draw with. Backends (a window, a headless buffer, a render texture) implement it.
class Renderer {
public:
    virtual ~Renderer() = default;

    // A solid rectangle given in node space, under the node-to-world transform.
    virtual void fillRect(const AffineTransform& nodeToWorld, const Rect& rect, Color4B color) = 0;
};

}  // namespace mv
