/*
 * Loads a skeleton from its fixture files and copies the loaded data.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonLoader.h"

namespace {

TEST(SkeletonAnimationTest, IsLoadedCopiedAndDestroyedWithItsOwnCode) {
    std::shared_ptr<const mv::SkeletonData> skeleton =
        mv::SkeletonLoader::load(SKELETON_FIXTURES "/girl.json", SKELETON_FIXTURES "/girl.atlas", 1);
    ASSERT_NE(skeleton, nullptr);
    // The front() calls below need at least one animation.
    ASSERT_FALSE(skeleton->animations.empty());
    // Copies the data itself, not the shared pointer, so two separate objects are compared.
    auto copy = std::make_unique<mv::SkeletonData>(*skeleton);
    EXPECT_EQ(copy->animations.size(), skeleton->animations.size());
    EXPECT_EQ(copy->animations.front().name, skeleton->animations.front().name);
}

}  // namespace
