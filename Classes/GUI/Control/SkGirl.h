#pragma once

#include <array>
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonEvent.h"

namespace mv {
class SkeletonAnimation;
}

// The girl of the cake-eating screen's animations by number.
enum ESKGIRL_ANI_TYPE {
    ESKGIRL_ANI_EAT = 0,      // "chidangao", looped
    ESKGIRL_ANI_HAPPY = 1,    // "gaoxing", once
    ESKGIRL_ANI_PITIFUL = 2,  // "kelian", looped
    ESKGIRL_ANI_YAWN = 3,     // "haqi", once
    ESKGIRL_ANI_DROOL = 4,    // "liukoushui", looped
    ESKGIRL_ANI_DROOL_2 = 5,  // "liukoushui2", once
};

// The girl who eats the cake: a skeleton played by animation number. The screen is told when the
// yawn ends and when an animation reaches its blowing moment (the skeleton event "chuimie").
class SkGirl : public mv::Sprite {
public:
    using Listener = std::function<void()>;

    static constexpr const char* kSkeletonFile = "skeleton/skgirl/ani_nvhai.json";
    static constexpr const char* kAtlasFile = "skeleton/skgirl/ani_nvhai.atlas";
    // The skeleton animations of the six numbers, in order.
    static const std::array<const char*, 6> kAnimationNames;

    static SkGirl* create();

    ~SkGirl() override;
    bool init() override;

    // Builds the skeleton and its listeners.
    void initGirlAni();
    // Plays one of the six animations from the set-up pose (resuming a stopped girl); a number
    // outside 0 to 5 is logged and changes nothing.
    void playGirlAniByType(int type);
    // Stops the girl's actions and freezes the skeleton where it is.
    void stopGirlAni();
    void setSkGirlAniYawnCompleteListener(Listener listener) { m_YawnCompleteListener = std::move(listener); }
    void setSkGirlAniYawnEventListener(Listener listener) { m_YawnEventListener = std::move(listener); }
    void skAniEventListener(int trackIndex, const mv::SkeletonEvent& event);

    virtual mv::SkeletonAnimation* getSkGirlAni() const { return m_SkGirlAni; }
    virtual void setSkGirlAni(mv::SkeletonAnimation* skeleton) { m_SkGirlAni = skeleton; }
    virtual ESKGIRL_ANI_TYPE getCurAniType() const { return m_CurAniType; }
    virtual void setCurAniType(ESKGIRL_ANI_TYPE type) { m_CurAniType = type; }

protected:
    SkGirl() = default;

private:
    mv::SkeletonAnimation* m_SkGirlAni = nullptr;  // a child of the girl
    ESKGIRL_ANI_TYPE m_CurAniType = ESKGIRL_ANI_EAT;
    Listener m_YawnCompleteListener;
    Listener m_YawnEventListener;
};
