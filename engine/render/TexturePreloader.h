#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace mv {

class Node;

// Pictures decoded ahead of the screen that draws them first, a few at a time (a loading screen
// calls loadNext once a frame, so no frame of its own stalls for long), through the texture
// cache. It holds every texture it loaded until it goes, so a purge of unused textures in between
// keeps them; the screen built next takes them from the cache without decoding.
class TexturePreloader : public Ref {
public:
    // Auto-released; names given twice load once.
    static TexturePreloader* create(std::vector<std::string> assetNames);

    // What a loading screen does with it: `delay` seconds after `owner` comes on stage (so the
    // loading screen's own first frame is not held up) `names` is asked for the list, then one
    // picture loads each frame; the pictures stay held until the owner's timers go with it.
    static void runOn(Node& owner, std::function<std::vector<std::string>()> names, float delay);
    static constexpr const char* kScheduleKey = "TEXTURE_PRELOAD";

    // Loads up to `count` more pictures (a missing or broken one is logged by the cache and
    // skipped); true once every picture has been tried.
    bool loadNext(size_t count = 1);
    bool isDone() const { return m_next >= m_names.size(); }
    size_t getLoadedCount() const { return m_textures.size(); }
    const std::vector<std::string>& getNames() const { return m_names; }

private:
    explicit TexturePreloader(std::vector<std::string> assetNames);

    std::vector<std::string> m_names;
    size_t m_next = 0;
    std::vector<RefPtr<Texture>> m_textures;
};

}  // namespace mv
