/*
 * Creates a frame animation, clones it and builds an Animate from the clone, checking that the
 * clone keeps its settings.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"

namespace {

TEST(FrameAnimationTest, IsMadeCopiedAndReleasedWithItsOwnCode) {
    mv::AutoreleasePool pool;
    mv::Animation* frames = mv::Animation::create();
    ASSERT_NE(frames, nullptr);
    frames->setDelayPerUnit(0.5f);
    frames->setLoops(3);
    frames->setRestoreOriginalFrame(true);
    mv::RefPtr<mv::Animation> copy(frames->clone());
    EXPECT_FLOAT_EQ(copy->getDelayPerUnit(), 0.5f);
    EXPECT_EQ(copy->getLoops(), 3u);
    EXPECT_TRUE(copy->getRestoreOriginalFrame());
    ASSERT_NE(mv::Animate::create(copy.get()), nullptr);
    // Releases the autoreleased objects now, while the RefPtr still holds the clone.
    pool.drain();
}

}  // namespace
