/*
 * Tracks a touch in design units and view pixels together; start and previous equal the first
 * location, so getDelta() begins at zero.
 */
#include "engine/events/Touch.h"

namespace mv {

Touch::Touch(int id, Vec2 location, Vec2 locationInView)
    : m_id(id),
      m_location(location),
      m_previous(location),
      m_start(location),
      m_locationInView(locationInView),
      m_previousInView(locationInView),
      m_startInView(locationInView) {}

void Touch::moveTo(Vec2 location, Vec2 locationInView) {
    // Saved before the overwrite below, which would otherwise lose it.
    m_previous = m_location;
    m_previousInView = m_locationInView;
    m_location = location;
    m_locationInView = locationInView;
}

}  // namespace mv
