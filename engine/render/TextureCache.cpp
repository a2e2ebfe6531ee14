/*
 * Loads pictures into textures once and hands out the held one afterwards, keyed by full path for
 * files and by the caller's key for images made in memory. Files that fail to load are remembered
 * in m_broken. The cache holds a reference to each texture, so a texture lives until it is removed
 * here and its other holders let go.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"

namespace mv {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

std::string TextureCache::keyFor(std::string_view assetName) const {
    // A key already held is taken as it stands, which also finds images added under a key that is
    // no file.
    if (m_textures.count(assetName))
        return std::string(assetName);
    return FileUtils::getInstance().fullPathForFilename(assetName);
}

Texture* TextureCache::addImage(std::string_view assetName) {
    if (assetName.empty())
        return nullptr;
    std::string key = keyFor(assetName);
    if (key.empty())
        return nullptr;  // missing: FileUtils has logged it once
    if (auto it = m_textures.find(key); it != m_textures.end())
        return it->second.get();
    // A failed file is not decoded again until removeAllTextures clears this set.
    if (m_broken.count(key))
        return nullptr;
    Image image;
    if (!image.initWithImageFile(key)) {
        m_broken.insert(key);
        return nullptr;
    }
    Texture* texture = Texture::create(image);
    if (!texture) {
        m_broken.insert(key);
        return nullptr;
    }
    texture->setPath(key);
    m_textures.emplace(key, texture);
    return texture;
}

Texture* TextureCache::addImage(const Image& image, std::string_view key) {
    // A key already in use wins: its texture is returned and `image` is not looked at.
    if (auto it = m_textures.find(key); it != m_textures.end())
        return it->second.get();
    Texture* texture = Texture::create(image);
    if (!texture)
        return nullptr;
    texture->setPath(std::string(key));
    m_textures.emplace(std::string(key), texture);
    return texture;
}

Texture* TextureCache::getTextureForKey(std::string_view assetName) const {
    if (auto it = m_textures.find(assetName); it != m_textures.end())
        return it->second.get();
    if (!FileUtils::getInstance().isFileExist(assetName))
        return nullptr;
    auto it = m_textures.find(FileUtils::getInstance().fullPathForFilename(assetName));
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 means that only this map holds the texture; a sprite frame using it raises
        // the count.
        if (it->second->getReferenceCount() == 1) {
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second.get() == texture) {
            // The erase invalidates `it`, so the loop must end here.
            m_textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(std::string_view assetName) {
    if (Texture* texture = getTextureForKey(assetName))
        removeTexture(texture);
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
    m_broken.clear();
}

}  // namespace mv
