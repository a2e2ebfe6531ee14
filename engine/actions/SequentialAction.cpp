#include "engine/actions/SequentialAction.h"

namespace mv {

void SequentialAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_partRunning = false;
}

void SequentialAction::update(float progress) {
    if (!m_target)
        return;
    // Each part may call back into game code that stops or restarts this action: after every call
    // into a part, give up when the run changed.
    const unsigned run = runGeneration();
    const double time = static_cast<double>(progress) * getDuration();
    const size_t count = partCount();
    while (m_current < count) {
        FiniteTimeAction* part = partAt(m_current);
        const double start = partStart(m_current);
        const double length = part->getDuration();
        const bool last = m_current + 1 == count;
        const bool reachedEnd = time + kActionTimeEpsilon >= start + length;
        // An instant part acts once, when the time reaches it.
        if (length <= 0 && !reachedEnd)
            return;
        if (!m_partRunning) {
            m_partRunning = true;
            part->startWithTarget(m_target);
            if (run != runGeneration())
                return;
        }
        if (reachedEnd && (!last || length <= 0)) {
            part->update(1.0f);
            if (run != runGeneration())
                return;
            part->stop();
            m_partRunning = false;
            ++m_current;
            continue;
        }
        float local = static_cast<float>((time - start) / length);
        if (reachedEnd && time <= start + length + kActionTimeEpsilon)
            local = 1.0f;
        part->update(local);
        return;
    }
}

void SequentialAction::stop() {
    if (m_partRunning && m_current < partCount())
        partAt(m_current)->stop();
    m_partRunning = false;
    ActionInterval::stop();
}

}  // namespace mv
