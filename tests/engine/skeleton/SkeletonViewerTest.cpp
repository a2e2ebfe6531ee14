/*
 * Builds the viewer's scene from the girl skeleton and checks that it plays the requested
 * animation, loops it and keeps the hand bone inside the window.
 */
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/director/Director.h"
#include "engine/skeleton/SkeletonViewer.h"

namespace mv {
namespace {

using SkeletonViewer = test::SkeletonTest;

// Looks only at direct children and returns the first skeleton, or null if there is none.
SkeletonAnimation* shownSkeleton(Scene* scene) {
    for (Node* child : scene->getChildren()) {
        if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(child))
            return skeleton;
    }
    return nullptr;
}

TEST_F(SkeletonViewer, ShowsTheSkeletonInTheWindowPlayingTheAnimation) {
    Scene* viewer = createSkeletonViewerScene(test::skeletonFixture("girl.json"), "walk");
    ASSERT_NE(viewer, nullptr);
    driver.run(viewer);
    SkeletonAnimation* girl = shownSkeleton(viewer);
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->getCurrentAnimationName(), "walk");
    // Two full passes of walk, so an entry that did not loop would be gone by now.
    driver.step(60);
    EXPECT_EQ(girl->getCurrentAnimationName(), "walk") << "it loops";
    Size window = Director::getInstance().getWinSize();
    // The bone position is relative to the skeleton node; it has to be converted before it can be
    // compared with the window's size.
    Vec2 hand = girl->convertToWorldSpace(girl->getBoneWorldPosition("hand"));
    EXPECT_GT(hand.x, 0);
    EXPECT_LT(hand.x, window.width);
    EXPECT_GT(hand.y, 0);
    EXPECT_LT(hand.y, window.height);
}

TEST_F(SkeletonViewer, AnUnknownAnimationStartsWithTheFirstAndMissingFilesGiveNull) {
    Scene* viewer = createSkeletonViewerScene(test::skeletonFixture("girl.json"), "fly");
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(logged("\"fly\""));
    // The viewer scene is never run here, so the fallback animation must already be set when the
    // function returns.
    EXPECT_EQ(shownSkeleton(viewer)->getCurrentAnimationName(), "haqi");
    EXPECT_EQ(createSkeletonViewerScene("skeleton/nobody/nobody.json", "walk"), nullptr);
    EXPECT_TRUE(logged("skeleton/nobody/nobody.json"));
}

}  // namespace
}  // namespace mv
