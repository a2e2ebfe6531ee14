#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace mv {

// Lets position actions add up: whatever moved the target since this action last placed it (another
// move or jump running at the same time, or the game) is kept as an offset on top of this action's
// own path. With nothing else moving the target, the path is followed exactly.
class PositionTracker {
public:
    void start(const Node& target) {
        m_previous = target.getPosition();
        m_offset = {};
    }

    void place(Node& target, const Vec2& ownPosition) {
        m_offset += target.getPosition() - m_previous;
        Vec2 position = ownPosition + m_offset;
        target.setPosition(position);
        m_previous = position;
    }

private:
    Vec2 m_previous;
    Vec2 m_offset;
};

}  // namespace mv
