#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace mv {

// A frame animation: sprite frames shown one after the other, each for `delayUnits` × the delay
// per unit, the whole repeated `loops` times (0 counts as once). With restoreOriginalFrame the
// sprite shows its own frame again when the animation ends or is stopped.
class Animation : public Ref {
public:
    struct Frame {
        RefPtr<SpriteFrame> spriteFrame;
        float delayUnits = 1;
    };

    static Animation* create();
    // Null frames are skipped.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    // Logged and skipped when the picture is missing.
    void addSpriteFrameWithFile(std::string_view filename);

    const std::vector<Frame>& getFrames() const { return m_frames; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    unsigned getLoops() const { return m_loops; }
    void setLoops(unsigned loops) { m_loops = loops; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }

    float getTotalDelayUnits() const;
    // One pass through the frames, in seconds.
    float getDuration() const { return getTotalDelayUnits() * m_delayPerUnit; }

    // An auto-released copy sharing the frames.
    Animation* clone() const;

private:
    Animation() = default;

    std::vector<Frame> m_frames;
    float m_delayPerUnit = 0;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace mv
