#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace mv {

TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> data, const KeyedAnimation& animation,
                       int trackIndex, bool loop)
    : m_data(std::move(data)), m_animation(&animation), m_trackIndex(trackIndex), m_loop(loop) {}

float TrackEntry::getAnimationTime() const {
    double duration = m_animation->duration;
    if (duration <= 0)
        return 0;
    if (!m_loop)
        return static_cast<float>(std::min(m_trackTime, duration));
    double within = std::fmod(m_trackTime, duration);
    // The moment a loop ends shows its last pose, not the first pose of the next loop.
    if (within == 0 && m_trackTime > 0)
        within = duration;
    return static_cast<float>(within);
}

}  // namespace mv
