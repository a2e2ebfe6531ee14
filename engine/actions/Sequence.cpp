/*
 * Builds a chain of actions and the time at which each one starts; the sequential base class uses
 * both to run them. Cloning and reversing build a new chain from new parts, so no part is shared
 * with this one.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/Log.h"

namespace mv {

Sequence::Sequence(const std::vector<FiniteTimeAction*>& parts) {
    double total = 0;
    for (FiniteTimeAction* part : parts) {
        if (!part)
            continue;
        // Both vectors grow together, past the null check, so an index always names a part and its
        // own start. Durations 0.5, 1 and 0.25 give starts 0, 0.5 and 1.5 and a total of 1.75.
        m_parts.emplace_back(part);
        m_starts.push_back(total);
        total += part->getDuration();
    }
    setDuration(static_cast<float>(total));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& parts) {
    return detail::autoreleased(new (std::nothrow) Sequence(parts));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(m_parts.size());
    for (const auto& part : m_parts)
        copies.push_back(part->clone());
    return detail::autoreleasedCopy(*this, new (std::nothrow) Sequence(copies));
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(m_parts.size());
    for (auto it = m_parts.rbegin(); it != m_parts.rend(); ++it) {
        FiniteTimeAction* part = (*it)->reverse();
        if (!part) {
            logWarn("Sequence: a part has no reverse, so the sequence has none");
            // Gives up on the whole chain, since leaving one part out would make the reverse end
            // in a different state.
            return nullptr;
        }
        reversed.push_back(part);
    }
    return Sequence::create(reversed);
}

}  // namespace mv
