#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGeometry.h"

namespace mv {

// A node that shows a skeleton (docs/skeleton-format.md) and plays its animations on tracks.
//
// Time flows in the node's update, once per frame with everything else, so pausing the node
// freezes it and a node off stage does not advance. Callbacks (see AnimationState for their order)
// run from inside update, setAnimation and clearTrack(s); the node is kept alive while they run, so
// a listener may remove it from its parent. No listener runs once the node is destroyed.
//
// Game classes that are skeletons derive from it and pass the files to the constructor; init()
// then fails when the files did not load.
class SkeletonAnimation : public Node {
public:
    using TrackListener = std::function<void(int trackIndex)>;
    using CompleteListener = std::function<void(int trackIndex, int loopCount)>;
    using EventListener = std::function<void(int trackIndex, const SkeletonEvent& event)>;

    // From "NAME.json" and "NAME.atlas" at a data scale; null (logged) when either fails to load.
    static SkeletonAnimation* createWithFiles(const std::string& jsonFile, const std::string& atlasFile,
                                              float scale = 1.0f);
    static SkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data);

    ~SkeletonAnimation() override;
    bool init() override;

    // ---- tracks
    // Plays `name` on the track now, ending what the track played or had queued. Null, with a log
    // line, when the skeleton has no such animation: the track is left as it was.
    TrackEntry* setAnimation(int trackIndex, std::string_view name, bool loop);
    // Queues `name` after what the track plays (see AnimationState for the delay). Null, with a log
    // line, for an unknown name.
    TrackEntry* addAnimation(int trackIndex, std::string_view name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int trackIndex = 0) const;
    // The name of the animation the track plays, or "" when it plays none.
    std::string getCurrentAnimationName(int trackIndex = 0) const;
    void clearTrack(int trackIndex = 0);
    void clearTracks();
    bool hasAnimation(std::string_view name) const;

    // Multiplies the time of every track (1 = real time).
    void setTimeScale(float scale);
    float getTimeScale() const;

    // ---- listeners for every entry of every track (an entry's own listeners run first)
    void setStartListener(TrackListener listener);
    void setEndListener(TrackListener listener);
    void setCompleteListener(CompleteListener listener);
    void setEventListener(EventListener listener);

    // ---- pose
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // False (logged) when the skeleton has no such skin.
    bool setSkin(std::string_view skinName);
    // Shows the attachment in the slot; an empty name empties it. False when either is unknown.
    bool setAttachment(std::string_view slotName, std::string_view attachmentName);
    bool hasBone(std::string_view boneName) const;
    // The bone's origin in the node's own space (the skeleton's space), as currently posed; (0, 0)
    // with a log line for an unknown bone.
    Vec2 getBoneWorldPosition(std::string_view boneName) const;

    // Null only for a node whose files failed to load (init() then returns false).
    Skeleton* getSkeleton() const { return m_skeleton.get(); }
    const SkeletonData* getSkeletonData() const { return m_data.get(); }

    // The visible pictures in the node's space, in draw order, tinted by the node's displayed
    // colour and opacity: what draw() sends to the renderer.
    std::vector<SkeletonQuad> collectQuads() const;

    // ---- node
    void onEnter() override;
    void update(float dt) override;
    // Also stops the update under way when called from a listener.
    void pause() override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    SkeletonAnimation(const std::string& jsonFile, const std::string& atlasFile, float scale);
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

private:
    void takePage(SpriteFrame* frame);
    const KeyedAnimation* findAnimationOrLog(int trackIndex, std::string_view name,
                                             const char* operation) const;

    std::shared_ptr<const SkeletonData> m_data;
    std::unique_ptr<Skeleton> m_skeleton;
    std::unique_ptr<AnimationState> m_state;
    // The atlas page, or the sheet holding it (the page's regions then lie `m_pageOrigin` further in).
    RefPtr<Texture> m_page;
    Vec2 m_pageOrigin;
    bool m_pageLoaded = false;
};

}  // namespace mv
