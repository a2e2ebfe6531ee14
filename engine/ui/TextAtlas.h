#pragma once

#include <string>
#include <string_view>

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

namespace mv {

class LabelAtlas;

// A text drawn from a character-map picture (digits of a score, a coin count): cells of
// itemWidth × itemHeight pixels, the first showing `startCharacter`. It takes the size of its text
// unless a custom size is kept, over which the text is then stretched.
class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(std::string_view text, std::string_view charMapFile, int itemWidth,
                             int itemHeight, char startCharacter);

    bool init() override;

    // A missing picture (logged) or a cell size that is not positive leaves the text empty.
    void setProperty(std::string_view text, std::string_view charMapFile, int itemWidth, int itemHeight,
                     char startCharacter);
    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    const std::string& getCharMapFile() const { return m_charMapFile; }

    Size getVirtualRendererSize() const override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    TextAtlas() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    std::string m_text;
    std::string m_charMapFile;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    char m_startCharacter = '0';
    RefPtr<LabelAtlas> m_label;
};

}  // namespace mv
