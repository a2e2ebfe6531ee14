#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace mv {

// The one finger. Locations are in design units (origin bottom left, y up); "in view" locations are
// the host's pixels (origin top left, y down).
class Touch : public Ref {
public:
    Touch(int id, Vec2 location, Vec2 locationInView);

    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previous; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getLocationInView() const { return m_locationInView; }
    Vec2 getPreviousLocationInView() const { return m_previousInView; }
    Vec2 getStartLocationInView() const { return m_startInView; }
    // Movement since the previous phase, in design units.
    Vec2 getDelta() const { return m_location - m_previous; }

    void moveTo(Vec2 location, Vec2 locationInView);

private:
    int m_id;
    Vec2 m_location, m_previous, m_start;
    Vec2 m_locationInView, m_previousInView, m_startInView;
};

}  // namespace mv
