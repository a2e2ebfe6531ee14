#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace mv {

// TrueType fonts opened once per file and pixel size and kept for the process. A font file the
// game asks for that is missing falls back to the one font set with setFallbackFont (the game's
// shipped font), logged once per name; with no fallback the text is not drawn.
class FontCache {
public:
    static FontCache& getInstance();

    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when neither the file nor the fallback can be opened.
    TTF_Font* font(std::string_view fontFile, int pixelSize);

    void setFallbackFont(std::string_view fontFile) { m_fallback = fontFile; }
    const std::string& getFallbackFont() const { return m_fallback; }

private:
    TTF_Font* open(const std::string& fullPath, int pixelSize);

    struct Face {
        std::unique_ptr<std::vector<unsigned char>> data;  // SDL_ttf reads from it while the font lives
        TTF_Font* font = nullptr;
    };
    std::map<std::pair<std::string, int>, Face> m_faces;
    std::map<std::string, bool, std::less<>> m_reported;
    std::string m_fallback;
};

}  // namespace mv
