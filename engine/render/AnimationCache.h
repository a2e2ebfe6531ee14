#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/RefPtr.h"
#include "engine/render/Animation.h"

namespace mv {

// Frame animations registered by name. Adding a name that exists replaces its animation.
class AnimationCache {
public:
    static AnimationCache& getInstance();

    AnimationCache() = default;
    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;

    void addAnimation(Animation* animation, std::string_view name);
    // Null, logged once per name, when there is none.
    Animation* getAnimation(std::string_view name) const;
    void removeAnimation(std::string_view name);
    void removeAll() { m_animations.clear(); }
    size_t getAnimationCount() const { return m_animations.size(); }

private:
    std::map<std::string, RefPtr<Animation>, std::less<>> m_animations;
    mutable std::set<std::string, std::less<>> m_reported;
};

}  // namespace mv
