#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/render/TextPages.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace mv {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text drawn from a TrueType font: size in design units, a text colour, an optional outline, lines
// broken at '\n' and, with a width set, at that width. The content size is the text's, or the
// dimensions when they are set (the text then sits inside them by its alignment). Anchor (0.5, 0.5).
// The node colour and opacity tint the text like a sprite's picture. A missing font draws nothing.
class Label : public Node {
public:
    static Label* createWithTTF(std::string_view text, std::string_view fontFile, float fontSize,
                                const Size& dimensions = {}, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    void setFontFile(std::string_view fontFile);
    const std::string& getFontFile() const { return m_fontFile; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_textColor; }
    // An outline of `size` units around the glyphs.
    void enableOutline(const Color4B& color, int size);
    void disableEffect();
    void setDimensions(float width, float height);
    Size getDimensions() const { return m_dimensions; }
    void setWidth(float width) { setDimensions(width, m_dimensions.height); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Label() = default;

private:
    void refresh();

    std::string m_text;
    std::string m_fontFile;
    float m_fontSize = 12;
    Color4B m_textColor{255, 255, 255, 255};
    Color4B m_outlineColor{0, 0, 0, 255};
    int m_outline = 0;
    Size m_dimensions;
    TextHAlignment m_hAlignment = TextHAlignment::LEFT;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;
    // The text's picture: a region of a shared text page, else (a text too big for a page) a
    // texture of its own.
    TextPages::Region m_region;
    RefPtr<Texture> m_texture;
    Size m_textSize;
};

}  // namespace mv
