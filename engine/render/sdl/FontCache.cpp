/*
 * Turns a font name and a pixel size into an open SDL_ttf font in two steps, each with its own
 * table: the name is resolved to a full path, then the path and size to a font. A name that leads
 * nowhere and a file that does not open are stored too, as an empty path or a null font, so
 * neither is tried again on the next request. The font map is read when the first name has to be
 * resolved, before aliases are consulted.
 */
#include "engine/render/sdl/FontCache.h"

#include <SDL_ttf.h>
#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace mv {

FontCache& FontCache::getInstance() {
    static FontCache* cache = new FontCache();  // fonts stay open to the end of the process
    return *cache;
}

// Fonts are closed in the body because the bytes they read from are freed only after it, when
// m_faces itself goes.
FontCache::~FontCache() {
    for (auto& [key, face] : m_faces) {
        if (face.font)
            TTF_CloseFont(face.font);
    }
}

TTF_Font* FontCache::open(const std::string& fullPath, int pixelSize) {
    auto key = std::make_pair(fullPath, pixelSize);
    if (auto it = m_faces.find(key); it != m_faces.end())
        return it->second.font;
    // A font engine that fails to start leaves no entry behind, so the next call tries to start it
    // again.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logError("FontCache: no font engine: %s", TTF_GetError());
        return nullptr;
    }
    Face face;
    // Sizes start at 1, so {fullPath, 0} sorts before every entry of that file: with sizes 12 and
    // 24 held, a request for 18 lands on 12 and shares its bytes.
    if (auto sibling = m_faces.lower_bound({fullPath, 0});
        sibling != m_faces.end() && sibling->first.first == fullPath)
        face.data = sibling->second.data;
    else
        face.data = std::make_shared<const std::vector<unsigned char>>(
            FileUtils::getInstance().getDataFromFile(fullPath));
    if (!face.data->empty()) {
        // SDL reads the bytes in place, and moving `face` into the map does not move them. The 1
        // makes SDL_ttf close `rw`, even when opening fails.
        SDL_RWops* rw = SDL_RWFromConstMem(face.data->data(), static_cast<int>(face.data->size()));
        face.font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
        if (!face.font)
            logError("FontCache: '%s' is not a font we can read: %s", fullPath.c_str(), TTF_GetError());
    }
    TTF_Font* font = face.font;
    m_faces.emplace(key, std::move(face));
    return font;
}

void FontCache::loadFontMap() {
    // Set before reading, so a missing or broken map is not looked for again with each new name.
    m_fontMapLoaded = true;
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(kFontMapFile))
        return;
    rapidjson::Document map;
    map.Parse(files.getStringFromFile(kFontMapFile).c_str());
    if (map.HasParseError() || !map.IsObject()) {
        logError("FontCache: '%s' is not a font map; names are taken as files", kFontMapFile);
        return;
    }
    // A fallback set before the map is read wins over the map's default.
    if (auto it = map.FindMember("default");
        it != map.MemberEnd() && it->value.IsString() && m_fallback.empty())
        m_fallback = it->value.GetString();
    if (auto it = map.FindMember("aliases"); it != map.MemberEnd() && it->value.IsObject()) {
        for (const auto& alias : it->value.GetObject()) {
            if (alias.value.IsString())
                m_aliases[alias.name.GetString()] = alias.value.GetString();
        }
    }
}

const std::string& FontCache::resolve(std::string_view fontFile) {
    if (auto it = m_resolved.find(fontFile); it != m_resolved.end())
        return it->second;
    if (!m_fontMapLoaded)
        loadFontMap();
    FileUtils& files = FileUtils::getInstance();
    std::string file(fontFile);
    // One step only: an alias's target is taken as a file, not looked up as another alias.
    if (auto alias = m_aliases.find(fontFile); alias != m_aliases.end())
        file = alias->second;
    std::string path;
    if (!file.empty() && files.isFileExist(file)) {
        path = files.fullPathForFilename(file);
    } else if (!m_fallback.empty() && files.isFileExist(m_fallback)) {
        path = files.fullPathForFilename(m_fallback);
        if (fontFile != m_fallback)
            logInfo("FontCache: font '%.*s' is not shipped; using '%s'", static_cast<int>(fontFile.size()),
                    fontFile.data(), m_fallback.c_str());
    } else {
        logWarn("FontCache: no font '%.*s' and no fallback font; its text is not drawn",
                static_cast<int>(fontFile.size()), fontFile.data());
    }
    // Later insertions leave this reference valid; clearing m_resolved in setFallbackFont ends it.
    return m_resolved.emplace(std::string(fontFile), std::move(path)).first->second;
}

TTF_Font* FontCache::font(std::string_view fontFile, int pixelSize) {
    const std::string& path = resolve(fontFile);
    return path.empty() ? nullptr : open(path, std::max(pixelSize, 1));
}

}  // namespace mv
