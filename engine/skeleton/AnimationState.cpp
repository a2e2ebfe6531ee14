#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace mv {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// Calls a copy, so that a listener may replace itself while it runs.
template <typename Function, typename... Args>
void callIfSet(const Function& function, Args&&... args) {
    if (!function)
        return;
    Function copy = function;
    copy(std::forward<Args>(args)...);
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

AnimationState::Track& AnimationState::track(int index) {
    if (static_cast<size_t>(index) >= m_tracks.size())
        m_tracks.resize(static_cast<size_t>(index) + 1);
    return m_tracks[static_cast<size_t>(index)];
}

RefPtr<TrackEntry> AnimationState::makeEntry(int trackIndex, const KeyedAnimation& animation, bool loop) {
    auto* entry = new TrackEntry(m_data, animation, trackIndex, loop);
    RefPtr<TrackEntry> held(entry);
    // The pool keeps the entry valid for the caller until the frame ends, even when a listener
    // replaces it at once.
    entry->autorelease();
    return held;
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const KeyedAnimation& animation, bool loop) {
    if (trackIndex < 0)
        return nullptr;
    RefPtr<TrackEntry> entry = makeEntry(trackIndex, animation, loop);
    Track& slot = track(trackIndex);
    std::vector<RefPtr<TrackEntry>> replaced;
    if (slot.current)
        replaced.push_back(std::move(slot.current));
    for (auto& queued : slot.queue)
        replaced.push_back(std::move(queued));
    slot.queue.clear();
    slot.current = entry;
    endEntries(std::move(replaced));
    return entry.get();
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const KeyedAnimation& animation, bool loop,
                                         float delay) {
    if (trackIndex < 0)
        return nullptr;
    RefPtr<TrackEntry> entry = makeEntry(trackIndex, animation, loop);
    Track& slot = track(trackIndex);
    double wait = std::max(0.0f, delay);
    if (!slot.current) {
        entry->m_startDelay = wait;
        slot.current = entry;
    } else {
        entry->m_delay = wait;
        entry->m_delayBase = slot.queue.empty() ? slot.current->m_trackTime : 0.0;
        slot.queue.push_back(entry);
    }
    return entry.get();
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= m_tracks.size())
        return nullptr;
    return m_tracks[static_cast<size_t>(trackIndex)].current.get();
}

void AnimationState::clearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= m_tracks.size())
        return;
    Track& slot = m_tracks[static_cast<size_t>(trackIndex)];
    std::vector<RefPtr<TrackEntry>> cleared;
    if (slot.current)
        cleared.push_back(std::move(slot.current));
    for (auto& queued : slot.queue)
        cleared.push_back(std::move(queued));
    slot.current = nullptr;
    slot.queue.clear();
    endEntries(std::move(cleared));
}

void AnimationState::clearTracks() {
    for (size_t i = 0; i < m_tracks.size(); ++i)
        clearTrack(static_cast<int>(i));
}

void AnimationState::endEntries(std::vector<RefPtr<TrackEntry>> entries) {
    for (RefPtr<TrackEntry>& entry : entries)
        fireEnd(*entry);
}

void AnimationState::update(float delta, Skeleton& skeleton) {
    m_halted = false;
    double scaled = static_cast<double>(delta) * m_timeScale;
    if (scaled > 0) {
        for (size_t i = 0; i < m_tracks.size() && !m_halted; ++i)
            advanceTrack(static_cast<int>(i), scaled, skeleton);
    }
    apply(skeleton);
}

void AnimationState::apply(Skeleton& skeleton) const {
    for (const Track& slot : m_tracks) {
        if (slot.current && slot.current->m_started) {
            slot.current->getAnimation().apply(skeleton, slot.current->getAnimationTime());
        }
    }
    skeleton.updateWorldTransform();
}

bool AnimationState::stillCurrent(int index, const TrackEntry& entry) const {
    return !m_halted && m_tracks[static_cast<size_t>(index)].current.get() == &entry;
}

double AnimationState::startTimeOf(const TrackEntry& previous, const TrackEntry& next) {
    double duration = previous.getDuration();
    if (duration <= 0)
        return next.m_delayBase + next.m_delay;
    if (previous.m_loop)
        return (std::floor((next.m_delayBase + next.m_delay) / duration) + 1) * duration;
    return duration + next.m_delay;
}

void AnimationState::advanceTrack(int index, double delta, Skeleton& skeleton) {
    double remaining = delta;  // in the state's time, before entry time scales
    RefPtr<TrackEntry> entry = m_tracks[static_cast<size_t>(index)].current;
    while (entry && !m_halted) {
        bool firstPass = false;
        if (!entry->m_started) {
            if (entry->m_startDelay > 0) {
                double used = std::min(remaining, entry->m_startDelay);
                entry->m_startDelay -= used;
                remaining -= used;
                if (entry->m_startDelay > 0)
                    return;
            }
            entry->m_started = true;
            firstPass = true;
            fireStart(*entry);
            if (!stillCurrent(index, *entry))
                return;
        }

        double scale = std::max(0.0f, entry->m_timeScale);
        Track& slot = m_tracks[static_cast<size_t>(index)];
        RefPtr<TrackEntry> next = slot.queue.empty() ? nullptr : slot.queue.front();
        double nextStart = next ? startTimeOf(*entry, *next) : kNever;
        double limit = next ? nextStart : (entry->m_loop ? kNever : entry->getDuration());
        double from = entry->m_trackTime;
        double target = from + remaining * scale;
        double to = std::max(from, std::min(target, limit));

        // Listeners see the time the frame reaches (an entry they queue counts from there).
        entry->m_trackTime = to;
        remaining = scale > 0 ? (target - to) / scale : 0;
        if (!passTime(*entry, from, to, firstPass, next && to >= nextStart))
            return;
        const Track& after = m_tracks[static_cast<size_t>(index)];
        if ((after.queue.empty() ? nullptr : after.queue.front()) != next)
            continue;  // a listener queued one

        bool handOver = next && to >= nextStart;
        bool playedOut = !next && !entry->m_loop && to >= entry->getDuration();
        if (!handOver && !playedOut)
            return;

        // The entry leaves in its last pose, then the track moves on.
        entry->getAnimation().apply(skeleton, entry->getAnimationTime());
        Track& current = m_tracks[static_cast<size_t>(index)];
        if (handOver) {
            current.queue.pop_front();
            current.current = next;
        } else {
            current.current = nullptr;
        }
        fireEnd(*entry);
        if (!handOver || m_halted || m_tracks[static_cast<size_t>(index)].current != next)
            return;
        entry = next;
    }
}

bool AnimationState::passTime(TrackEntry& entry, double from, double to, bool includeFrom, bool leavesAtTo) {
    const std::vector<SkeletonEvent>& events = entry.getAnimation().events;
    double duration = entry.getDuration();
    int index = entry.m_trackIndex;
    auto inWindow = [&](double time) { return time <= to && (time > from || (includeFrom && time >= from)); };

    if (!entry.m_loop || duration <= 0) {
        if (includeFrom || !entry.m_completed) {
            for (const SkeletonEvent& event : events) {
                if (!inWindow(event.time))
                    continue;
                fireEvent(entry, event);
                if (!stillCurrent(index, entry))
                    return false;
            }
        }
        bool completes = entry.m_loop ? (to > from || includeFrom) : (!entry.m_completed && to >= duration);
        if (completes) {
            entry.m_completed = true;
            fireComplete(entry, 1);
            if (!stillCurrent(index, entry))
                return false;
        }
        return true;
    }

    for (double pass = std::floor(from / duration); pass * duration <= to; ++pass) {
        double start = pass * duration;
        // A pass that would begin just as the entry leaves never plays.
        if (leavesAtTo && start == to && start > from)
            break;
        for (const SkeletonEvent& event : events) {
            double at = start + event.time;
            if (at > to)
                break;
            if (!inWindow(at))
                continue;
            fireEvent(entry, event);
            if (!stillCurrent(index, entry))
                return false;
        }
        double end = start + duration;
        if (end > from && end <= to) {
            fireComplete(entry, static_cast<int>(pass) + 1);
            if (!stillCurrent(index, entry))
                return false;
        }
    }
    return true;
}

void AnimationState::fireStart(TrackEntry& entry) {
    RefPtr<TrackEntry> keep(&entry);
    callIfSet(entry.m_onStart, entry);
    callIfSet(m_listeners.start, entry.m_trackIndex);
}

void AnimationState::fireEnd(TrackEntry& entry) {
    if (entry.m_ended)
        return;
    entry.m_ended = true;
    RefPtr<TrackEntry> keep(&entry);
    callIfSet(entry.m_onEnd, entry);
    callIfSet(m_listeners.end, entry.m_trackIndex);
    // An ended entry hears nothing more; dropping the closures also frees what they hold.
    entry.m_onStart = nullptr;
    entry.m_onEnd = nullptr;
    entry.m_onComplete = nullptr;
    entry.m_onEvent = nullptr;
}

void AnimationState::fireComplete(TrackEntry& entry, int loopCount) {
    RefPtr<TrackEntry> keep(&entry);
    callIfSet(entry.m_onComplete, entry, loopCount);
    callIfSet(m_listeners.complete, entry.m_trackIndex, loopCount);
}

void AnimationState::fireEvent(TrackEntry& entry, const SkeletonEvent& event) {
    RefPtr<TrackEntry> keep(&entry);
    callIfSet(entry.m_onEvent, entry, event);
    callIfSet(m_listeners.event, entry.m_trackIndex, event);
}

}  // namespace mv
