/*
 * Wraps a skeleton as a sprite that plays six animations by number and passes two moments on to
 * its owner. init builds the skeleton and hooks its listeners; playGirlAniByType then sets track
 * 0, and the skeleton calls back when the yawn completes or the blowing event fires.
 */
#include "GUI/Control/SkGirl.h"

#include <string>

#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"

namespace {

// Has to equal entry 3 of kAnimationNames, because the complete listener knows the yawn by this
// name.
constexpr const char* kYawn = "haqi";
constexpr const char* kBlowEvent = "chuimie";

bool loops(int type) {
    return type == ESKGIRL_ANI_EAT || type == ESKGIRL_ANI_PITIFUL || type == ESKGIRL_ANI_DROOL;
}

}  // namespace

// Indexed by ESKGIRL_ANI_TYPE, so the order here must follow the enum.
const std::array<const char*, 6> SkGirl::kAnimationNames = {"chidangao", "gaoxing",    "kelian",
                                                            "haqi",      "liukoushui", "liukoushui2"};

SkGirl* SkGirl::create() {
    return mv::initAndAutorelease(new (std::nothrow) SkGirl());
}

SkGirl::~SkGirl() = default;

bool SkGirl::init() {
    if (!mv::Sprite::init())
        return false;
    initGirlAni();
    return true;
}

void SkGirl::initGirlAni() {
    m_SkGirlAni = mv::SkeletonAnimation::createWithFiles(kSkeletonFile, kAtlasFile, 1.0f);
    if (!m_SkGirlAni)
        return;  // logged by the loader; the girl is an empty sprite
    addChild(m_SkGirlAni, 1);
    m_SkGirlAni->setEventListener(
        [this](int trackIndex, const mv::SkeletonEvent& event) { skAniEventListener(trackIndex, event); });
    m_SkGirlAni->setCompleteListener([this](int trackIndex, int) {
        if (trackIndex != 0 || !m_SkGirlAni->getCurrent(0))
            return;
        // Completions of the other animations arrive here too and are dropped by the name check.
        if (m_SkGirlAni->getCurrentAnimationName(0) == kYawn && m_YawnCompleteListener) {
            // A copy: the listener may replace itself.
            Listener listener = m_YawnCompleteListener;
            listener();
        }
    });
}

void SkGirl::playGirlAniByType(int type) {
    if (type > ESKGIRL_ANI_DROOL_2) {
        mv::logWarn("Girl::playGirlAniByType::eType over");
        return;
    }
    // Negative numbers, and calls without a skeleton, are ignored without a log.
    if (type < 0 || !m_SkGirlAni)
        return;
    // stopGirlAni pauses the skeleton, and a new animation would stay frozen without this.
    m_SkGirlAni->resume();
    m_CurAniType = static_cast<ESKGIRL_ANI_TYPE>(type);
    // Clears what the previous animation left on bones and slots that the new one does not key.
    m_SkGirlAni->setToSetupPose();
    m_SkGirlAni->setAnimation(0, kAnimationNames[static_cast<size_t>(type)], loops(type));
}

void SkGirl::stopGirlAni() {
    stopAllActions();
    if (m_SkGirlAni)
        m_SkGirlAni->pause();
}

void SkGirl::skAniEventListener(int, const mv::SkeletonEvent& event) {
    if (event.name == kBlowEvent && m_YawnEventListener) {
        Listener listener = m_YawnEventListener;
        listener();
    }
}
