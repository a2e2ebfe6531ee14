/*
 * Hands out SDL_ttf fonts by name and pixel size. font() resolves the name through FileUtils,
 * turns to the fallback when that gives no font, and leaves the loading to open(), which keeps its
 * results in m_faces by full path and size. The pointers belong to the cache, so callers must not
 * close them.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace mv {

FontCache& FontCache::getInstance() {
    static FontCache* cache = new FontCache();  // fonts stay open to the end of the process
    return *cache;
}

FontCache::~FontCache() {
    for (auto& [key, face] : m_faces) {
        if (face.font)
            TTF_CloseFont(face.font);
    }
}

TTF_Font* FontCache::open(const std::string& fullPath, int pixelSize) {
    auto key = std::make_pair(fullPath, pixelSize);
    // A failed load is stored as a null font too, so a broken file is read and logged once per
    // size and later calls get null from here.
    if (auto it = m_faces.find(key); it != m_faces.end())
        return it->second.font;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logError("FontCache: no font engine: %s", TTF_GetError());
        return nullptr;
    }
    Face face;
    face.data =
        std::make_unique<std::vector<unsigned char>>(FileUtils::getInstance().getDataFromFile(fullPath));
    if (!face.data->empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(face.data->data(), static_cast<int>(face.data->size()));
        // The 1 makes SDL_ttf close rw itself, also when opening fails.
        face.font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
        if (!face.font)
            logError("FontCache: '%s' is not a font we can read: %s", fullPath.c_str(), TTF_GetError());
    }
    TTF_Font* font = face.font;
    m_faces.emplace(key, std::move(face));
    return font;
}

TTF_Font* FontCache::font(std::string_view fontFile, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    FileUtils& files = FileUtils::getInstance();
    if (!fontFile.empty() && files.isFileExist(fontFile)) {
        if (TTF_Font* f = open(files.fullPathForFilename(fontFile), pixelSize))
            return f;
    }
    // Reached also when the file exists but would not open. emplace reports an insertion only the
    // first time, which limits the lines below to one per name.
    auto [it, first] = m_reported.emplace(std::string(fontFile), true);
    if (m_fallback.empty() || !files.isFileExist(m_fallback)) {
        if (first)
            logWarn("FontCache: no font '%.*s' and no fallback font; its text is not drawn",
                    static_cast<int>(fontFile.size()), fontFile.data());
        return nullptr;
    }
    if (first && fontFile != m_fallback)
        logInfo("FontCache: font '%.*s' is not shipped; using '%s'", static_cast<int>(fontFile.size()),
                fontFile.data(), m_fallback.c_str());
    return open(files.fullPathForFilename(m_fallback), pixelSize);
}

}  // namespace mv
