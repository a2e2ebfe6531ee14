/*
 * Holds a reference to each animation registered by name and lends out plain pointers, so a caller
 * who needs one after its removal must hold a reference too.
 */
#include "engine/render/AnimationCache.h"

#include "engine/base/Log.h"

namespace mv {

AnimationCache& AnimationCache::getInstance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, std::string_view name) {
    if (animation)
        m_animations.insert_or_assign(std::string(name), RefPtr<Animation>(animation));
}

Animation* AnimationCache::getAnimation(std::string_view name) const {
    if (auto it = m_animations.find(name); it != m_animations.end())
        return it->second.get();
    // emplace tells whether the name was new, so a lookup repeated every frame warns only once.
    if (m_reported.emplace(name).second)
        logWarn("AnimationCache: no animation '%.*s'", static_cast<int>(name.size()), name.data());
    return nullptr;
}

void AnimationCache::removeAnimation(std::string_view name) {
    if (auto it = m_animations.find(name); it != m_animations.end())
        m_animations.erase(it);
}

}  // namespace mv
