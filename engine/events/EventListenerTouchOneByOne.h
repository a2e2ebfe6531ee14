#pragma once

#include <functional>

#include "engine/events/EventListener.h"

namespace mv {

class Event;
class Touch;

// Receives the one touch. onTouchBegan returns true to claim the touch; only claimants receive its
// moved, ended and cancelled phases.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // A swallowing claimant ends the search for other claimants. Off by default.
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool m_swallow = false;
};

}  // namespace mv
