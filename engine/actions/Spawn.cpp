/*
 * Drives several actions from one clock: startWithTarget() starts the parts in list order,
 * update() turns progress into seconds and hands each part its own progress, and stop() ends those
 * still running. A part's running flag is set before its start and cleared once it has finished or
 * been stopped, so no later update reaches it. After each call into a part, runGeneration() is
 * compared with the value taken at the start; a difference means another run has taken over, and
 * the loop leaves at once.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace mv {

Spawn::Spawn(const std::vector<FiniteTimeAction*>& parts) {
    float longest = 0;
    for (FiniteTimeAction* part : parts) {
        if (!part)
            continue;
        m_parts.push_back({RefPtr<FiniteTimeAction>(part), false});
        longest = std::max(longest, part->getDuration());
    }
    setDuration(longest);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& parts) {
    return detail::autoreleased(new (std::nothrow) Spawn(parts));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const unsigned run = runGeneration();
    // Clears leftovers of an earlier run first, so a stop() called while the parts are starting
    // does not touch parts that this run has not reached.
    for (Part& part : m_parts)
        part.running = false;
    for (Part& part : m_parts) {
        part.running = true;
        part.action->startWithTarget(target);
        if (run != runGeneration())
            return;
    }
}

void Spawn::update(float progress) {
    if (!m_target)
        return;
    // Parts may call back into game code that stops or restarts this action.
    const unsigned run = runGeneration();
    const double time = static_cast<double>(progress) * getDuration();
    for (size_t i = 0; i < m_parts.size(); ++i) {
        Part& part = m_parts[i];
        if (!part.running)
            continue;
        FiniteTimeAction* action = part.action.get();
        const double length = action->getDuration();
        // The longest parts get the raw progress, which an easing may carry past 1, and stay
        // running until stop(). With parts of 1 s and 2 s, progress 0.75 is 1.5 s: the short one
        // gets 1 and is stopped, the long one gets 0.75.
        const bool longest = length >= getDuration();
        const bool reachedEnd = time + kActionTimeEpsilon >= length;
        // Parts of no length are handled here even when they are the longest, which keeps them
        // away from the division by length below.
        if (length <= 0 || (reachedEnd && !longest)) {
            if (!reachedEnd)
                continue;
            action->update(1.0f);
            if (run != runGeneration())
                return;
            action->stop();
            part.running = false;
            continue;
        }
        float local = static_cast<float>(time / length);
        if (reachedEnd && time <= length + kActionTimeEpsilon)
            local = 1.0f;
        action->update(local);
        if (run != runGeneration())
            return;
    }
}

void Spawn::stop() {
    for (Part& part : m_parts) {
        if (!part.running)
            continue;
        // Cleared before the call, so a nested stop() does not stop this part twice.
        part.running = false;
        part.action->stop();
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(m_parts.size());
    for (const Part& part : m_parts)
        copies.push_back(part.action->clone());
    return detail::autoreleasedCopy(*this, new (std::nothrow) Spawn(copies));
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(m_parts.size());
    for (const Part& part : m_parts) {
        FiniteTimeAction* action = part.action->reverse();
        if (!action) {
            logWarn("Spawn: a part has no reverse, so the spawn has none");
            return nullptr;
        }
        reversed.push_back(action);
    }
    return Spawn::create(reversed);
}

}  // namespace mv
