// The cake-eating girl on her own skeleton.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Json/support/LogCapture.h"
#include "GUI/Control/SkGirl.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/testing/HeadlessDriver.h"

namespace {

// Puts one girl on a running scene and counts her two yawn callbacks: one at the end of a yawn,
// the other at a moment within it.
class SkGirlTest : public ::testing::Test {
protected:
    SkGirlTest() {
        mv::Scene* scene = mv::Scene::create();
        m_driver.run(scene);
        m_girl = SkGirl::create();
        EXPECT_NE(m_girl, nullptr);
        scene->addChild(m_girl);
        // The listeners are set once and stay for the whole test, so both counters add up over all
        // the animations played.
        m_girl->setSkGirlAniYawnCompleteListener([this] { ++m_yawnsEnded; });
        m_girl->setSkGirlAniYawnEventListener([this] { ++m_blows; });
    }

    std::string playing() const { return m_girl->getSkGirlAni()->getCurrentAnimationName(0); }

    mv::HeadlessDriver m_driver;
    SkGirl* m_girl = nullptr;
    int m_yawnsEnded = 0;
    int m_blows = 0;
};

TEST_F(SkGirlTest, EachNumberPlaysItsAnimationLoopedOrOnce) {
    EXPECT_EQ(m_girl->getSkGirlAni()->getCurrent(0), nullptr);  // the set-up pose until told
    // Indexed by animation number: the even ones loop, the odd ones play once.
    const bool looped[] = {true, false, true, false, true, false};
    for (int type = 0; type <= 5; ++type) {
        SCOPED_TRACE(type);
        m_girl->playGirlAniByType(type);
        EXPECT_EQ(m_girl->getCurAniType(), type);
        ASSERT_NE(m_girl->getSkGirlAni()->getCurrent(0), nullptr);
        EXPECT_EQ(playing(), SkGirl::kAnimationNames[static_cast<size_t>(type)]);
        EXPECT_EQ(m_girl->getSkGirlAni()->getCurrent(0)->getLoop(), looped[type]);
    }
}

TEST_F(SkGirlTest, ANumberBeyondTheSixIsLoggedAndChangesNothing) {
    m_girl->playGirlAniByType(ESKGIRL_ANI_PITIFUL);
    // Starts after the valid call, so only lines written by the two bad numbers are caught.
    LogCapture log;
    m_girl->playGirlAniByType(6);
    m_girl->playGirlAniByType(-1);
    EXPECT_EQ(playing(), "kelian");
    EXPECT_EQ(m_girl->getCurAniType(), ESKGIRL_ANI_PITIFUL);
    // Two refused calls are expected to leave a single line between them.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().find("Girl::playGirlAniByType::eType over"), std::string::npos);
}

// Follows one yawn in time: no blow by 1.0 s, the blow by 1.6 s with the yawn still running, and
// the end by 2.6 s. The second yawn runs for 3 s, which covers all of it, and brings both counters
// to 2.
TEST_F(SkGirlTest, EveryYawnEndsOnceAndBlowsAtItsMoment) {
    m_girl->playGirlAniByType(ESKGIRL_ANI_YAWN);
    m_driver.runFor(1.0f);
    EXPECT_EQ(m_blows, 0);
    m_driver.runFor(0.6f);
    EXPECT_EQ(m_blows, 1);
    EXPECT_EQ(m_yawnsEnded, 0);
    m_driver.runFor(1.0f);
    EXPECT_EQ(m_yawnsEnded, 1);
    m_girl->playGirlAniByType(ESKGIRL_ANI_YAWN);
    m_driver.runFor(3.0f);
    EXPECT_EQ(m_yawnsEnded, 2);
    EXPECT_EQ(m_blows, 2);

    // Eating loops many times and never counts as a yawn.
    m_girl->playGirlAniByType(ESKGIRL_ANI_EAT);
    m_driver.runFor(10);
    EXPECT_EQ(m_yawnsEnded, 2);
    EXPECT_EQ(m_blows, 2);
}

TEST_F(SkGirlTest, AStoppedGirlFreezesAndTheNextPlayStartsFresh) {
    m_girl->playGirlAniByType(ESKGIRL_ANI_DROOL);
    m_driver.runFor(0.5f);
    m_girl->stopGirlAni();
    // Stopping keeps the track entry, so its time can still be read and must not move during the
    // next second.
    const float frozen = m_girl->getSkGirlAni()->getCurrent(0)->getTrackTime();
    m_driver.runFor(1);
    EXPECT_FLOAT_EQ(m_girl->getSkGirlAni()->getCurrent(0)->getTrackTime(), frozen);

    m_girl->playGirlAniByType(ESKGIRL_ANI_HAPPY);
    EXPECT_EQ(playing(), "gaoxing");
    EXPECT_FLOAT_EQ(m_girl->getSkGirlAni()->getCurrent(0)->getTrackTime(), 0.0f);
    // Playing again also undoes the stop: 0.3 s later the new entry's time has moved on.
    m_driver.runFor(0.3f);
    EXPECT_GT(m_girl->getSkGirlAni()->getCurrent(0)->getTrackTime(), 0.2f);
}

}  // namespace
