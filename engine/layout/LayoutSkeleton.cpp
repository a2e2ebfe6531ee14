/*
 * Creates a skeleton node and records its creation arguments, which cloneSelf() passes to create()
 * again. A skin or animation set on the node later is therefore not carried into a copy.
 */
#include "engine/layout/LayoutSkeleton.h"

namespace mv {

LayoutSkeleton::LayoutSkeleton(const std::string& jsonFile, const std::string& atlasFile, float scale)
    : SkeletonAnimation(jsonFile, atlasFile, scale),
      m_jsonFile(jsonFile),
      m_atlasFile(atlasFile),
      m_scale(scale) {}

LayoutSkeleton* LayoutSkeleton::create(const std::string& jsonFile, const std::string& atlasFile, float scale,
                                       const std::string& skin, const std::string& animation, bool loop) {
    auto* node = new LayoutSkeleton(jsonFile, atlasFile, scale);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    node->m_skin = skin;
    node->m_animation = animation;
    node->m_loop = loop;
    // The skin goes on before the animation starts; an empty name skips its step and leaves what
    // init() set up.
    if (!skin.empty())
        node->setSkin(skin);
    if (!animation.empty())
        node->setAnimation(0, animation, loop);
    return node;
}

Node* LayoutSkeleton::cloneSelf() const {
    return create(m_jsonFile, m_atlasFile, m_scale, m_skin, m_animation, m_loop);
}

}  // namespace mv
