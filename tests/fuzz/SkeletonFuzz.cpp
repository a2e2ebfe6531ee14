// A skeleton file with its atlas ("<atlas>\n==== skeleton ====\n<json>"): read, then posed in its
// setup pose and at a few moments of every animation.
#include "FuzzSupport.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/KeyedAnimation.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An input without the separator has an empty atlas text and is all skeleton.
    const auto [atlasText, json] = fuzz::split(fuzz::text(data, size), "\n==== skeleton ====\n");
    std::shared_ptr<const mv::Atlas> atlas = mv::Atlas::parse(atlasText, "skeleton/fuzz/fuzz.atlas");
    // A rejected atlas does not end the run. A built-in one, with a page and no regions, takes its
    // place so that the skeleton reader is still reached.
    if (!atlas)
        atlas =
            mv::Atlas::parse("fuzz.png\nsize: 4,4\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n",
                             "skeleton/fuzz/fuzz.atlas");
    if (!atlas)
        return 0;
    std::shared_ptr<const mv::SkeletonData> skeleton =
        mv::SkeletonLoader::parse(json, "skeleton/fuzz/fuzz.json", atlas, 1.0f);
    if (!skeleton)
        return 0;
    mv::Skeleton posed(skeleton);
    posed.setToSetupPose();
    posed.updateWorldTransform();
    for (const mv::KeyedAnimation& animation : skeleton->animations) {
        // The start, a point inside, the exact end and a time past it: a 2 second animation is
        // posed at 0, 0.74, 2 and 3 seconds.
        for (float share : {0.0f, 0.37f, 1.0f, 1.5f}) {
            // The pose is not reset in between, so each animation is applied over what the earlier
            // ones left.
            animation.apply(posed, animation.duration * share);
            posed.updateWorldTransform();
        }
    }
    return 0;
}
