#pragma once

#include <string>
#include <string_view>

#include "engine/base/RefPtr.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace mv {

// A text drawn from a TrueType font. Made in code it takes the size of its text; with a custom size
// kept (ignoreContentAdaptWithSize(false)) the text is laid out inside that area: broken at its
// width and placed by the alignments. An empty font name uses the font cache's fallback font.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(std::string_view text, std::string_view fontFile, float fontSize);

    bool init() override;

    void setString(std::string_view text);
    const std::string& getString() const { return m_label->getString(); }
    // The number of characters (not bytes) of the text.
    size_t getStringLength() const;
    void setFontName(std::string_view fontFile);
    const std::string& getFontName() const { return m_label->getFontFile(); }
    void setFontSize(float size);
    float getFontSize() const { return m_label->getFontSize(); }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_label->getTextColor(); }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return m_label->getHorizontalAlignment(); }
    TextVAlignment getTextVerticalAlignment() const { return m_label->getVerticalAlignment(); }
    // The same as a custom size kept for the text.
    void setTextAreaSize(const Size& size);
    void enableOutline(const Color4B& color, int size);
    void disableEffect();

    void ignoreContentAdaptWithSize(bool ignore) override;
    Size getVirtualRendererSize() const override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Text() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void onSizeChanged() override;

private:
    void textChanged();

    RefPtr<Label> m_label;
    Color4B m_outlineColor{0, 0, 0, 255};
    int m_outlineSize = 0;
};

}  // namespace mv
