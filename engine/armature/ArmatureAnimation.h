#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/MovementEventType.h"

namespace mv {

class Armature;

// Plays an armature's movements, one at a time (docs/armature-format.md). Owned by its armature and
// advanced by it every frame.
class ArmatureAnimation {
public:
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementID)>;

    ArmatureAnimation(Armature& owner, std::shared_ptr<const ArmatureData> data);
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    // Starts the movement from its first frame, replacing the one that plays. -1 keeps the
    // movement's own setting: `durationFrames` above 0 stretches it to that many frames, `loop` 0
    // plays it once and above 0 loops it. An unknown name or index is logged and changes nothing.
    void play(std::string_view movementName, int durationFrames = -1, int loop = -1);
    void playWithIndex(int movementIndex, int durationFrames = -1, int loop = -1);
    // Stops where it is; nothing more is reported for that movement.
    void stop();
    void pause();
    void resume();

    // Playing and not paused, stopped or played out.
    bool isPlaying() const { return m_movement >= 0 && m_playing && !m_paused; }
    bool isComplete() const { return m_complete; }
    // The movement last started ("" before any).
    const std::string& getCurrentMovementID() const;
    int getCurrentMovementIndex() const { return m_movement; }
    int getMovementCount() const { return static_cast<int>(m_data->movements.size()); }
    // Frames into the current pass.
    float getCurrentFrame() const;

    void setSpeedScale(float scale) { m_speedScale = scale; }
    float getSpeedScale() const { return m_speedScale; }

    // Start (0), complete (1) and loop complete (2) of every movement; an empty function clears it.
    void setMovementEventCallFunc(MovementEventCallback callback) { m_callback = std::move(callback); }

    // Advances the movement and poses the armature; reports events. Called by the armature.
    void update(float dt);

private:
    void start(int movementIndex, int durationFrames, int loop);
    void pose();
    // False when the callback started, stopped or paused something.
    bool report(MovementEventType type);

    Armature& m_owner;
    std::shared_ptr<const ArmatureData> m_data;
    MovementEventCallback m_callback;
    int m_movement = -1;
    bool m_loop = false;
    double m_rate = 1;  // the movement's frames per played frame
    double m_time = 0;  // seconds into the current pass
    float m_speedScale = 1;
    bool m_playing = false;
    bool m_paused = false;
    bool m_complete = false;
    bool m_startReported = false;
    unsigned m_generation = 0;  // counts starts and stops, to notice them from inside a callback
};

}  // namespace mv
