#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace mv {

// TrueType fonts opened once per file and pixel size and kept for the process.
//
// Which file a font name means is written in one place, the font map "fonts/fonts.json"
// ({"default": FILE, "aliases": {NAME: FILE}}), read on first use. A name that is neither a
// shipped file nor an alias falls back to the map's default (or to setFallbackFont), logged once
// per name; with no fallback the text is not drawn.
class FontCache {
public:
    static FontCache& getInstance();

    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when neither the file nor the fallback can be opened.
    TTF_Font* font(std::string_view fontFile, int pixelSize);

    void setFallbackFont(std::string_view fontFile) {
        m_fallback = fontFile;
        m_resolved.clear();
    }
    const std::string& getFallbackFont() const { return m_fallback; }

    static constexpr const char* kFontMapFile = "fonts/fonts.json";

private:
    TTF_Font* open(const std::string& fullPath, int pixelSize);
    void loadFontMap();
    // The full path a name resolves to ("" when nothing), found once per name.
    const std::string& resolve(std::string_view fontFile);

    struct Face {
        // The file's bytes, which SDL_ttf reads from while the font lives: one copy for all the
        // sizes a file is opened at.
        std::shared_ptr<const std::vector<unsigned char>> data;
        TTF_Font* font = nullptr;
    };
    std::map<std::pair<std::string, int>, Face> m_faces;
    std::map<std::string, std::string, std::less<>> m_resolved;
    std::map<std::string, std::string, std::less<>> m_aliases;
    std::string m_fallback;
    bool m_fontMapLoaded = false;
};

}  // namespace mv
