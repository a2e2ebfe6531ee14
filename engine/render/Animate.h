#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"

namespace mv {

// Plays a frame animation on a sprite: lasts the animation's duration times its loops, shows
// each frame from its start time on, and ends on the last frame (or on the sprite's own frame,
// when the animation restores it). A target that is not a sprite is left alone.
class Animate : public ActionInterval {
public:
    // Null (logged) without an animation.
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return m_animation.get(); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Animate* clone() const override;
    // The frames in the opposite order.
    Animate* reverse() const override;

protected:
    explicit Animate(Animation* animation);

private:
    RefPtr<Animation> m_animation;
    std::vector<float> m_startTimes;  // of each frame, as a fraction of one pass
    RefPtr<SpriteFrame> m_originalFrame;
    int m_shownIndex = -1;
    unsigned m_shownLoop = 0;
};

}  // namespace mv
