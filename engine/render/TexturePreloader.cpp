#include "engine/render/TexturePreloader.h"

#include <algorithm>
#include <new>

#include "engine/render/TextureCache.h"

namespace mv {

TexturePreloader* TexturePreloader::create(std::vector<std::string> assetNames) {
    auto* preloader = new (std::nothrow) TexturePreloader(std::move(assetNames));
    if (preloader)
        preloader->autorelease();
    return preloader;
}

TexturePreloader::TexturePreloader(std::vector<std::string> assetNames) {
    for (std::string& name : assetNames) {
        if (!name.empty() && std::find(m_names.begin(), m_names.end(), name) == m_names.end())
            m_names.push_back(std::move(name));
    }
}

bool TexturePreloader::loadNext(size_t count) {
    for (size_t i = 0; i < count && !isDone(); ++i) {
        if (Texture* texture = TextureCache::getInstance().addImage(m_names[m_next]))
            m_textures.emplace_back(texture);
        ++m_next;
    }
    return isDone();
}

}  // namespace mv
