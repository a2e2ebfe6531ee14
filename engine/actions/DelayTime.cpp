/*
 * Waits by letting the inherited clock run; a wait is the same backwards, so reverse is a clone.
 */
#include "engine/actions/DelayTime.h"

namespace mv {

DelayTime* DelayTime::create(float duration) {
    return detail::autoreleased(new (std::nothrow) DelayTime(duration));
}

DelayTime* DelayTime::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) DelayTime(getDuration()));
}

DelayTime* DelayTime::reverse() const {
    return clone();
}

}  // namespace mv
