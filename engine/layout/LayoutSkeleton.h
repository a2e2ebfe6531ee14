#pragma once

#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/NodeCloner.h"

namespace mv {

// The skeleton node of a layout: remembers its files, skin and starting animation so that copies
// of the layout (clones) show the same.
class LayoutSkeleton : public SkeletonAnimation, public CloneableNode {
public:
    // Null (the loader logs why) when the files do not load.
    static LayoutSkeleton* create(const std::string& jsonFile, const std::string& atlasFile, float scale,
                                  const std::string& skin, const std::string& animation, bool loop);

    Node* cloneSelf() const override;

private:
    LayoutSkeleton(const std::string& jsonFile, const std::string& atlasFile, float scale);

    std::string m_jsonFile;
    std::string m_atlasFile;
    float m_scale;
    std::string m_skin;
    std::string m_animation;
    bool m_loop = true;
};

}  // namespace mv
