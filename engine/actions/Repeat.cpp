/*
 * Repeats one action a fixed number of times by presenting it to the sequential base class as that
 * many equal parts, all of them the same object.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Log.h"

namespace mv {

// Dereferences `action`, so the null check in create has to come first.
Repeat::Repeat(FiniteTimeAction* action, unsigned times) : m_inner(action), m_times(times) {
    setDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        logError("Repeat: no action to repeat");
        return nullptr;
    }
    return detail::autoreleased(new (std::nothrow) Repeat(action, times));
}

Repeat* Repeat::clone() const {
    // The inner action is cloned too, because it holds the state of a run and two repeats sharing
    // it would disturb each other.
    return detail::autoreleasedCopy(*this, new (std::nothrow) Repeat(m_inner->clone(), m_times));
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = m_inner->reverse();
    return reversed ? Repeat::create(reversed, m_times) : nullptr;
}

}  // namespace mv
