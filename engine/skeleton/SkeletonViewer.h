#pragma once

#include <string>

namespace mv {

class Scene;

// The desktop program's skeleton viewer: a scene showing one skeleton ("NAME.json" beside
// "NAME.atlas"), fitted into the window, looping `animation`. Space moves on to the next animation
// of the file (each name is logged as it starts). An empty or unknown animation name starts with
// the file's first animation (an unknown one is logged). Null, logged, when the files fail to load.
Scene* createSkeletonViewerScene(const std::string& jsonFile, const std::string& animation);

}  // namespace mv
