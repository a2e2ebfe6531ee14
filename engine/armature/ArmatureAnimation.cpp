/*
 * Keeps the clock of one movement at a time and poses the owner's skeleton from it. Both play
 * methods end in start(), which resets the clock and poses at once; update() then advances the
 * time, poses again and reports events. A callback may start, stop or pause the animation, so
 * report() tells update() whether it may carry on. The generation counter shows starts and stops,
 * and the pause flags are checked separately.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace mv {

ArmatureAnimation::ArmatureAnimation(Armature& owner, std::shared_ptr<const ArmatureData> data)
    : m_owner(owner), m_data(std::move(data)) {}

void ArmatureAnimation::play(std::string_view movementName, int durationFrames, int loop) {
    int index = m_data->findMovement(movementName);
    if (index < 0) {
        logWarn("armature \"%s\" (%s): no movement \"%.*s\"; nothing changes", m_data->name.c_str(),
                m_data->fileName.c_str(), static_cast<int>(movementName.size()), movementName.data());
        return;
    }
    start(index, durationFrames, loop);
}

void ArmatureAnimation::playWithIndex(int movementIndex, int durationFrames, int loop) {
    if (movementIndex < 0 || movementIndex >= getMovementCount()) {
        logWarn("armature \"%s\" (%s): no movement %d (it has %d); nothing changes", m_data->name.c_str(),
                m_data->fileName.c_str(), movementIndex, getMovementCount());
        return;
    }
    start(movementIndex, durationFrames, loop);
}

void ArmatureAnimation::start(int movementIndex, int durationFrames, int loop) {
    const MovementData& movement = m_data->movements[static_cast<size_t>(movementIndex)];
    ++m_generation;
    m_movement = movementIndex;
    m_loop = loop < 0 ? movement.loop : loop > 0;
    // Stretching 24 frames to 48 gives 0.5, so the clock runs at half speed. The division is done
    // in float, because the movement's own duration is one.
    m_rate =
        durationFrames > 0 && movement.durationFrames > 0 ? movement.durationFrames / durationFrames : 1.0;
    m_time = 0;
    m_playing = true;
    m_paused = false;
    m_complete = false;
    // The Start event waits for the first update, so a callback set right after play() still
    // receives it.
    m_startReported = false;
    pose();
}

void ArmatureAnimation::stop() {
    ++m_generation;
    m_playing = false;
}

void ArmatureAnimation::pause() {
    m_paused = true;
}

void ArmatureAnimation::resume() {
    m_paused = false;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::string kNone;
    return m_movement < 0 ? kNone : m_data->movements[static_cast<size_t>(m_movement)].name;
}

float ArmatureAnimation::getCurrentFrame() const {
    return static_cast<float>(m_time * m_data->frameRate);
}

void ArmatureAnimation::pose() {
    Skeleton& skeleton = *m_owner.m_skeleton;
    // Without this reset, bones and slots that the movement does not key would keep the pose of an
    // earlier movement. World transforms come last, since they are computed from the posed bones.
    skeleton.setToSetupPose();
    const MovementData& movement = m_data->movements[static_cast<size_t>(m_movement)];
    m_data->skeleton->animations[static_cast<size_t>(movement.animation)].apply(skeleton,
                                                                                static_cast<float>(m_time));
    skeleton.updateWorldTransform();
}

bool ArmatureAnimation::report(MovementEventType type) {
    unsigned generation = m_generation;
    if (m_callback) {
        RefPtr<Armature> keepAlive(&m_owner);
        // Calls a copy, since the callback may replace or clear m_callback while it runs.
        MovementEventCallback callback = m_callback;
        // A copy of the name: the callback may start another movement.
        std::string movementID = getCurrentMovementID();
        callback(&m_owner, type, movementID);
    }
    return generation == m_generation && !m_paused && !m_owner.isPaused();
}

void ArmatureAnimation::update(float dt) {
    if (m_movement < 0 || !m_playing || m_paused || dt <= 0)
        return;
    if (!m_startReported) {
        // Set before reporting: a callback that pauses does not get Start again on resume, while
        // one that starts another movement has the flag cleared by start().
        m_startReported = true;
        if (!report(MovementEventType::Start))
            return;
    }
    const MovementData& movement = m_data->movements[static_cast<size_t>(m_movement)];
    double duration = m_data->skeleton->animations[static_cast<size_t>(movement.animation)].duration;
    m_time += static_cast<double>(dt) * m_speedScale * m_rate;

    if (m_loop) {
        int passes = 1;  // a movement of no length completes a pass every frame
        if (duration > 0) {
            // With a 1 s movement and m_time at 2.5, two passes are reported and 0.5 s remains.
            // With a negative speed, -0.25 gives -1 pass: the time wraps to 0.75 and nothing is
            // reported.
            passes = static_cast<int>(std::floor(m_time / duration));
            m_time -= passes * duration;
        }
        // Posed before reporting, so callbacks see the skeleton where the new time puts it.
        pose();
        for (int i = 0; i < passes; ++i) {
            if (!report(MovementEventType::LoopComplete))
                return;
        }
        return;
    }
    if (m_time >= duration) {
        m_time = duration;
        // The end state is set before the report, so a callback that plays another movement is not
        // overwritten afterwards.
        m_playing = false;
        m_complete = true;
        pose();
        report(MovementEventType::Complete);
        return;
    }
    pose();
}

}  // namespace mv
