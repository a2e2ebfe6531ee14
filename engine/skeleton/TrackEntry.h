#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonEvent.h"

namespace mv {

// One animation set or queued on a track. Listeners set here hear only this entry: a later entry on
// the same track has listeners of its own. Hold an entry with RefPtr to keep it past the frame; an
// entry that has ended stays readable but hears nothing more.
class TrackEntry : public Ref {
public:
    using Listener = std::function<void(TrackEntry& entry)>;
    using CompleteListener = std::function<void(TrackEntry& entry, int loopCount)>;
    using EventListener = std::function<void(TrackEntry& entry, const SkeletonEvent& event)>;

    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    int getTrackIndex() const { return m_trackIndex; }
    const std::string& getAnimationName() const { return m_animation->name; }
    const KeyedAnimation& getAnimation() const { return *m_animation; }
    float getDuration() const { return m_animation->duration; }
    bool getLoop() const { return m_loop; }
    // Seconds this entry has played since it started (loops included).
    float getTrackTime() const { return static_cast<float>(m_trackTime); }
    // The position within the animation, in [0, duration].
    float getAnimationTime() const;
    // Multiplies this entry's time on top of the node's time scale.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }
    bool isStarted() const { return m_started; }
    bool isEnded() const { return m_ended; }

    // Start: the first frame that plays the entry. Complete: each time the animation reaches its end
    // (once for an entry that does not loop, at every loop otherwise), with the number of passes so
    // far. End: the entry is over (played out, replaced, left for the next entry, or cleared).
    void setStartListener(Listener listener) { m_onStart = std::move(listener); }
    void setEndListener(Listener listener) { m_onEnd = std::move(listener); }
    void setCompleteListener(CompleteListener listener) { m_onComplete = std::move(listener); }
    void setEventListener(EventListener listener) { m_onEvent = std::move(listener); }

private:
    friend class AnimationState;
    TrackEntry(std::shared_ptr<const SkeletonData> data, const KeyedAnimation& animation, int trackIndex,
               bool loop);

    std::shared_ptr<const SkeletonData> m_data;  // keeps m_animation alive
    const KeyedAnimation* m_animation;
    int m_trackIndex;
    bool m_loop;
    float m_timeScale = 1;
    double m_trackTime = 0;
    // Seconds to wait before starting, for an entry queued on an empty track.
    double m_startDelay = 0;
    // For a queued entry: the delay asked for, and the time of the entry before it when it was queued.
    double m_delay = 0;
    double m_delayBase = 0;
    bool m_started = false;
    bool m_completed = false;
    bool m_ended = false;

    Listener m_onStart;
    Listener m_onEnd;
    CompleteListener m_onComplete;
    EventListener m_onEvent;
};

}  // namespace mv
