#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mv {

class Ref;

// Timers and per-frame updates, per target. A frame runs the timers, then the hook between
// (the action manager), then the updates.
//
// Timing rule: a timer counts the dt of every frame from the one it was created in, except when it
// was created while timers were being run, where it starts with the next frame. So at 60 frames per
// second a 0.5 s timer made by a touch handler fires on the 30th step that follows.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Interval 0 runs every frame. `repeat` is the number of runs after the first. A timer that
    // exists for (target, key) is updated in place instead of being added twice.
    void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                  std::string_view key);
    void schedule(Callback callback, Ref* target, float interval, bool paused, std::string_view key) {
        schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
    }
    void unschedule(std::string_view key, const Ref* target);
    void unscheduleAllTimersForTarget(const Ref* target);
    bool isScheduled(std::string_view key, const Ref* target) const;

    // One update per target; scheduling again replaces the callback. Lower priority runs first.
    void scheduleUpdate(Callback update, Ref* target, int priority, bool paused);
    void unscheduleUpdate(const Ref* target);
    bool hasUpdate(const Ref* target) const;

    // Timers and update of the target.
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();

    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Runs between the timers and the updates of every frame (the director puts the actions here).
    void setBetweenTimersAndUpdates(Callback hook) { m_between = std::move(hook); }

    void update(float dt);

    // Targets that have a timer or an update now (paused ones included): what a long run watches
    // for timers left behind by nodes that are gone.
    size_t getTargetCount() const;

    // Multiplies the dt of every frame (1 = real time). Used by tests to fast-forward.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

private:
    struct Timer;
    struct Entry;

    Entry& entryFor(Ref* target, bool paused);
    Entry* findEntry(const Ref* target) const;
    void runTimers(float dt);
    void runUpdates(float dt);
    void collectGarbage();

    std::vector<std::unique_ptr<Entry>> m_entries;  // in order of first use, for a fixed call order
    std::unordered_map<const Ref*, Entry*> m_byTarget;
    Callback m_between;
    float m_timeScale = 1.0f;
    uint64_t m_frame = 0;
    bool m_inTimers = false;
    bool m_inUpdates = false;
};

}  // namespace mv
