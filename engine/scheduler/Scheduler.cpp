/*
 * Runs timed callbacks, grouped into one entry per target that holds keyed timers and at most one
 * per-frame update. Each frame scales the time step, runs the timers that are due, then the
 * m_between hook, then the updates by ascending priority. Callbacks may schedule and unschedule
 * during a pass, so removal only sets flags there, and collectGarbage() frees the marked items
 * when the pass ends. Targets are raw pointers without a reference, so a target must be
 * unscheduled before it is gone, as Node's destructor does.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace mv {
namespace {
// Sums of float frame times drift by a few ulps; a frame is 16 ms, so a tenth of a millisecond
// decides "due" without ever moving a timer by a frame.
constexpr double kTimeEpsilon = 1e-4;
}  // namespace

struct Scheduler::Timer {
    std::string key;
    Callback callback;
    double interval = 0;
    double delay = 0;
    unsigned repeat = kRepeatForever;
    double elapsed = 0;
    unsigned timesExecuted = 0;
    // True until the first run, which waits for the delay; later runs wait for the interval.
    bool useDelay = false;
    bool removed = false;
    uint64_t createdInFrame = 0;  // frame whose timer pass created it, or 0
};

struct Scheduler::Entry {
    Ref* target = nullptr;
    bool paused = false;
    bool removed = false;
    std::vector<std::unique_ptr<Timer>> timers;
    Callback update;
    int updatePriority = 0;
    bool updateRemoved = false;
    uint64_t updateAddedInFrame = 0;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// The paused argument counts only for a new entry. An entry is dropped with its last callback and
// its flag goes with it, so callers pass the current state each time.
Scheduler::Entry& Scheduler::entryFor(Ref* target, bool paused) {
    if (Entry* existing = findEntry(target))
        return *existing;
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->paused = paused;
    Entry* raw = entry.get();
    m_entries.push_back(std::move(entry));
    m_byTarget[target] = raw;
    return *raw;
}

Scheduler::Entry* Scheduler::findEntry(const Ref* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused, std::string_view key) {
    if (!callback || !target)
        return;
    Entry& entry = entryFor(target, paused);
    entry.removed = false;
    Timer* timer = nullptr;
    for (auto& existing : entry.timers) {
        if (!existing->removed && existing->key == key) {
            timer = existing.get();
            break;
        }
    }
    if (!timer) {
        entry.timers.push_back(std::make_unique<Timer>());
        timer = entry.timers.back().get();
        timer->key = key;
        // The timer loop also reaches timers appended while it runs. This stamp makes it skip them
        // until the next frame; otherwise a zero-interval one-shot that schedules itself again
        // would keep the pass going forever.
        timer->createdInFrame = m_inTimers ? m_frame : 0;
        timer->elapsed = 0;
        timer->timesExecuted = 0;
    }
    // A timer found by its key keeps its elapsed time and run count: one at 0.8 s of a 1 s
    // interval, set to 0.5 s without delay, is due in the next pass.
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0;
}

void Scheduler::unschedule(std::string_view key, const Ref* target) {
    Entry* entry = findEntry(target);
    if (!entry)
        return;
    for (auto& timer : entry->timers) {
        if (!timer->removed && timer->key == key)
            timer->removed = true;
    }
    // Does nothing during a pass, where the flag alone stops the timer from running.
    collectGarbage();
}

void Scheduler::unscheduleAllTimersForTarget(const Ref* target) {
    Entry* entry = findEntry(target);
    if (!entry)
        return;
    for (auto& timer : entry->timers)
        timer->removed = true;
    collectGarbage();
}

size_t Scheduler::getTargetCount() const {
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& entry) {
        const bool timed = std::any_of(entry->timers.begin(), entry->timers.end(),
                                       [](const auto& timer) { return !timer->removed; });
        return !entry->removed && (timed || (entry->update && !entry->updateRemoved));
    }));
}

bool Scheduler::isScheduled(std::string_view key, const Ref* target) const {
    const Entry* entry = findEntry(target);
    if (!entry)
        return false;
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const auto& t) { return !t->removed && t->key == key; });
}

void Scheduler::scheduleUpdate(Callback update, Ref* target, int priority, bool paused) {
    if (!update || !target)
        return;
    Entry& entry = entryFor(target, paused);
    entry.removed = false;
    // Replacing a live update keeps its old stamp, so it still runs in the current pass.
    if (!entry.update || entry.updateRemoved)
        entry.updateAddedInFrame = m_inUpdates ? m_frame : 0;
    entry.update = std::move(update);
    entry.updatePriority = priority;
    entry.updateRemoved = false;
}

void Scheduler::unscheduleUpdate(const Ref* target) {
    if (Entry* entry = findEntry(target)) {
        entry->updateRemoved = true;
        collectGarbage();
    }
}

bool Scheduler::hasUpdate(const Ref* target) const {
    const Entry* entry = findEntry(target);
    return entry && entry->update && !entry->updateRemoved;
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    if (Entry* entry = findEntry(target)) {
        for (auto& timer : entry->timers)
            timer->removed = true;
        entry->updateRemoved = true;
        collectGarbage();
    }
}

void Scheduler::unscheduleAll() {
    for (auto& entry : m_entries) {
        for (auto& timer : entry->timers)
            timer->removed = true;
        entry->updateRemoved = true;
    }
    collectGarbage();
}

void Scheduler::pauseTarget(const Ref* target) {
    if (Entry* entry = findEntry(target))
        entry->paused = true;
}

void Scheduler::resumeTarget(const Ref* target) {
    if (Entry* entry = findEntry(target))
        entry->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    const Entry* entry = findEntry(target);
    return entry && entry->paused;
}

void Scheduler::update(float rawDt) {
    float dt = rawDt * m_timeScale;
    // Advanced before both passes, so stamps made during them equal the current frame.
    ++m_frame;
    runTimers(dt);
    // Both passes are closed here, so an update scheduled by this hook already runs in this frame.
    if (m_between)
        m_between(dt);
    runUpdates(dt);
}

void Scheduler::runTimers(float dt) {
    m_inTimers = true;
    // Entries and timers may be added while callbacks run: index, never iterate by reference.
    for (size_t e = 0; e < m_entries.size(); ++e) {
        Entry* entry = m_entries[e].get();
        if (entry->removed)
            continue;
        for (size_t t = 0; t < entry->timers.size(); ++t) {
            // Tested before each timer, since a callback may pause its own target and so hold back
            // the remaining ones. Paused timers gain no elapsed time.
            if (entry->paused || entry->removed)
                break;
            Timer* timer = entry->timers[t].get();
            if (timer->removed || timer->createdInFrame == m_frame)
                continue;
            timer->elapsed += dt;
            double due = timer->useDelay ? timer->delay : timer->interval;
            if (timer->elapsed + kTimeEpsilon < due)
                continue;
            // The excess carries over to keep the average rate: 0.112 s against 0.1 s leaves 0.012
            // s. A timer runs at most once per pass, so after a long frame it catches up over the
            // following ones. The clamp covers runs let through slightly early by the tolerance.
            timer->elapsed = due > 0 ? std::max(0.0, timer->elapsed - due) : 0.0;
            timer->useDelay = false;
            ++timer->timesExecuted;
            // Repeat 2 allows three runs in all. The last one is marked before its callback, so
            // scheduling the same key inside it creates a fresh timer.
            bool last = timer->repeat != kRepeatForever && timer->timesExecuted > timer->repeat;
            if (last)
                timer->removed = true;
            // The target may drop its last reference inside its own callback.
            RefPtr<Ref> keepAlive(entry->target);
            Callback callback = timer->callback;  // the callback may re-schedule its own key
            callback(dt);
        }
    }
    m_inTimers = false;
    collectGarbage();
}

void Scheduler::runUpdates(float dt) {
    m_inUpdates = true;
    // The raw pointers stay valid because no entry is freed while m_inUpdates is set.
    std::vector<Entry*> order;
    for (auto& entry : m_entries) {
        if (entry->update && !entry->updateRemoved && !entry->removed)
            order.push_back(entry.get());
    }
    // Stable, so equal priorities run in the order in which their entries were created.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->updatePriority < b->updatePriority; });
    for (Entry* entry : order) {
        if (entry->paused || entry->removed || entry->updateRemoved || !entry->update)
            continue;
        // Applies to an update removed and added again during this pass, whose entry is already in
        // the list; a brand-new entry is not in it.
        if (entry->updateAddedInFrame == m_frame)
            continue;
        RefPtr<Ref> keepAlive(entry->target);
        Callback update = entry->update;
        update(dt);
    }
    m_inUpdates = false;
    collectGarbage();
}

void Scheduler::collectGarbage() {
    if (m_inTimers || m_inUpdates)
        return;
    for (auto& entry : m_entries) {
        std::erase_if(entry->timers, [](const auto& t) { return t->removed; });
        if (entry->updateRemoved) {
            entry->update = nullptr;
            entry->updateRemoved = false;
        }
        if (entry->timers.empty() && !entry->update)
            entry->removed = true;
    }
    // The map points into the entries, so its keys must go before the entries are freed.
    for (auto& entry : m_entries) {
        if (entry->removed)
            m_byTarget.erase(entry->target);
    }
    std::erase_if(m_entries, [](const auto& e) { return e->removed; });
}

}  // namespace mv
