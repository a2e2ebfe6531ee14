#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace mv {

class Image;

// Pictures loaded once, by the full path of their file. A texture stays while the cache holds it;
// removeUnusedTextures drops those that nothing else holds (no sprite, no sprite frame).
class TextureCache {
public:
    static TextureCache& getInstance();

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a picture asset; null when the file is missing or broken (logged once by name).
    Texture* addImage(std::string_view assetName);
    // Makes a texture from a picture in memory and keeps it under `key` (a key held already gives
    // the texture held).
    Texture* addImage(const Image& image, std::string_view key);
    Texture* getTextureForKey(std::string_view assetName) const;

    void removeUnusedTextures();
    void removeTexture(Texture* texture);
    void removeTextureForKey(std::string_view assetName);
    void removeAllTextures();
    size_t getTextureCount() const { return m_textures.size(); }

private:
    std::string keyFor(std::string_view assetName) const;

    std::map<std::string, RefPtr<Texture>, std::less<>> m_textures;
    std::set<std::string, std::less<>> m_broken;
};

}  // namespace mv
