#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/timeline/TimelineData.h"

namespace mv {

// Plays a layout file's key frames on the node that runs it (node->runAction(timeline)) and on the
// nodes below it: each track's target is found by name in that node's subtree (the node itself
// included), so a timeline can drive part of a tree or be run by an ancestor of its targets.
//
// Frames run at 60 a second times the speed. A play covers a range of frames, both ends included,
// once or looped; it applies the tracks that have a key inside the range (others are left alone),
// and gotoFrameAndPause applies every track. Playing starts on the given frame at once; each frame
// step passes fires the frame events of the frames it reaches (those of the first frame on the
// first step), then, at the range's last frame, the last-frame callback, every pass when looping.
// A one-shot play then stops on its last frame and isPlaying() turns false.
//
// Running a paused timeline on a node changes nothing until it plays or goes to a frame; running
// one that plays, or that was sent to a frame before it ran, shows that frame at once.
//
// The timeline stays with its node until the node's actions are stopped (which stops it too) or
// it is removed; when not playing it does nothing. Callbacks may play, pause, clear callbacks or
// remove the node; the timeline goes on from whatever they leave.
class Timeline : public Action {
public:
    using FrameEventCallback = std::function<void(const std::string& eventName)>;
    using LastFrameCallback = std::function<void()>;

    // Auto-released; positioned at frame 0 and paused. Null data gives an empty timeline.
    static Timeline* create(std::shared_ptr<const TimelineData> data);

    // False (logged) when there is no such animation; nothing changes then.
    bool play(std::string_view animationName, bool loop);
    bool hasAnimation(std::string_view animationName) const;
    std::vector<std::string> getAnimationNames() const;
    // From `startFrame` to the last frame of the timeline, or of the range given.
    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, int currentFrame, bool loop);
    void gotoFrameAndPause(int frame);
    // Stops on the current frame; resume() goes on from there.
    void pause();
    void resume();
    bool isPlaying() const { return m_playing; }
    bool isLooping() const { return m_loop; }

    int getCurrentFrame() const;
    int getStartFrame() const { return m_startFrame; }
    int getEndFrame() const { return m_endFrame; }
    int getDuration() const;
    void setTimeSpeed(float speed) { m_speed = speed; }
    float getTimeSpeed() const { return m_speed; }

    // Each replaces the previous callback; clear them with an empty function or the clear calls.
    void setFrameEventCallFunc(FrameEventCallback callback) { m_frameEventCallback = std::move(callback); }
    void clearFrameEventCallFunc() { m_frameEventCallback = nullptr; }
    void setLastFrameCallFunc(LastFrameCallback callback) { m_lastFrameCallback = std::move(callback); }
    void clearLastFrameCallFunc() { m_lastFrameCallback = nullptr; }

    const TimelineData& getData() const { return *m_data; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    // The same key frames, speed and play state; callbacks are not copied.
    Timeline* clone() const override;

protected:
    explicit Timeline(std::shared_ptr<const TimelineData> data);

private:
    // The path from the timeline's node down to a track's target, checked before each use so
    // that no node is held or touched once it has left the subtree.
    struct Binding {
        enum class State { Unresolved, Found, Missing };
        State state = State::Unresolved;
        std::vector<Node*> path;
        int pictureKey = -1;  // the key whose picture the target shows
    };

    void startRange(int startFrame, int endFrame, int currentFrame, bool loop);
    void forgetMissingTargets();
    Node* targetOf(size_t track);
    void applyFrame(int frame, bool everyTrack);
    void applyTrack(size_t track, int frame);
    bool trackKeyedInRange(size_t track) const;
    int clampFrame(int frame) const;

    std::shared_ptr<const TimelineData> m_data;
    std::vector<Binding> m_bindings;
    float m_speed = 1;
    bool m_playing = false;
    bool m_loop = false;
    int m_startFrame = 0;
    int m_endFrame = 0;
    double m_time = 0;           // in frames
    int m_lastFiredFrame = -1;   // the last frame whose events have fired in this pass
    unsigned m_generation = 0;   // changes at every play, pause and goto
    bool m_posePending = false;  // sent to a frame before running on a node: shown when it runs
    FrameEventCallback m_frameEventCallback;
    LastFrameCallback m_lastFrameCallback;
};

}  // namespace mv
