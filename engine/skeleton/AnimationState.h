#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"

namespace mv {

// Plays animations on numbered tracks and reports their progress to listeners.
//
// Each track has a current entry and a queue. Within one update, per track in track order, the
// callbacks come in this fixed order: the current entry's start (in the first update that plays
// it), its events in time order, its complete at the end of each pass, its end when it is over, and
// then the next entry's start and events with the time left in the frame. For each callback the
// entry's own listener runs before the node-wide one. Replacing or clearing an entry ends it at
// once, inside setAnimation / clearTrack, and ends every entry queued after it too.
//
// A listener may set, queue or clear animations, or pause the owner: the rest of that track's
// frame is then dropped (a new entry starts in the next update).
class AnimationState {
public:
    struct Listeners {
        std::function<void(int trackIndex)> start;
        std::function<void(int trackIndex)> end;
        std::function<void(int trackIndex, int loopCount)> complete;
        std::function<void(int trackIndex, const SkeletonEvent& event)> event;
    };

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // The returned entry stays valid at least until the end of the frame.
    TrackEntry* setAnimation(int track, const KeyedAnimation& animation, bool loop);
    // On an empty track the entry starts `delay` seconds from now. After a current entry it starts
    // `delay` seconds after that entry's end; after a looping one at the end of the pass under way
    // once `delay` has passed (delay 0: the end of the current pass).
    TrackEntry* addAnimation(int track, const KeyedAnimation& animation, bool loop, float delay);
    TrackEntry* getCurrent(int track) const;
    void clearTrack(int track);
    void clearTracks();

    // Advances every track by `delta` seconds (times the time scale), firing callbacks, then poses
    // the skeleton with what plays.
    void update(float delta, Skeleton& skeleton);
    // Poses the skeleton with the current entries, without advancing time.
    void apply(Skeleton& skeleton) const;

    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    Listeners& listeners() { return m_listeners; }
    // Stops the update under way after the callback that is running (the owner was paused).
    void halt() { m_halted = true; }

private:
    struct Track {
        RefPtr<TrackEntry> current;
        std::deque<RefPtr<TrackEntry>> queue;
    };

    Track& track(int index);
    RefPtr<TrackEntry> makeEntry(int track, const KeyedAnimation& animation, bool loop);
    void advanceTrack(int index, double delta, Skeleton& skeleton);
    // Fires events and completes for the entry's time going from `from` to `to` (`from` itself
    // counts only in the entry's first update; when the entry leaves at `to`, a pass beginning
    // there does not count). False when a listener changed the track or halted the update.
    bool passTime(TrackEntry& entry, double from, double to, bool includeFrom, bool leavesAtTo);
    bool stillCurrent(int index, const TrackEntry& entry) const;
    static double startTimeOf(const TrackEntry& previous, const TrackEntry& next);

    void fireStart(TrackEntry& entry);
    void fireEnd(TrackEntry& entry);
    void fireComplete(TrackEntry& entry, int loopCount);
    void fireEvent(TrackEntry& entry, const SkeletonEvent& event);
    void endEntries(std::vector<RefPtr<TrackEntry>> entries);

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Track> m_tracks;
    Listeners m_listeners;
    float m_timeScale = 1;
    bool m_halted = false;
};

}  // namespace mv
