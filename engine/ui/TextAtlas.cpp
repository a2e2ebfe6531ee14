/*
 * Draws a string through a LabelAtlas that setProperty rebuilds and setString only updates. The
 * text, picture name and cell data are also kept in fields, so that a clone can build its own
 * label from them. The label may be null; the widget then measures as an empty Size and draws
 * nothing, but still remembers its string.
 */
#include "engine/ui/TextAtlas.h"

#include <new>

#include "engine/base/Factory.h"
#include "engine/render/LabelAtlas.h"

namespace mv {

TextAtlas* TextAtlas::create() {
    return initAndAutorelease(new (std::nothrow) TextAtlas());
}

TextAtlas* TextAtlas::create(std::string_view string, std::string_view charMapFile, int itemWidth,
                             int itemHeight, char startCharacter) {
    TextAtlas* text = create();
    if (text)
        text->setProperty(string, charMapFile, itemWidth, itemHeight, startCharacter);
    return text;
}

bool TextAtlas::init() {
    if (!Widget::init())
        return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void TextAtlas::setProperty(std::string_view text, std::string_view charMapFile, int itemWidth,
                            int itemHeight, char startCharacter) {
    m_text = text;
    m_charMapFile = charMapFile;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startCharacter = startCharacter;
    // Dropped first, so that an empty picture name does not leave the previous picture showing.
    m_label = nullptr;
    // The cast keeps character codes above 127 positive where char is signed: 0xE9 is passed as
    // 233, not -23.
    if (!charMapFile.empty())
        m_label = LabelAtlas::create(text, charMapFile, itemWidth, itemHeight,
                                     static_cast<unsigned char>(startCharacter));
    updateContentSizeFromRenderer();
}

void TextAtlas::setString(std::string_view text) {
    m_text = text;
    if (m_label)
        m_label->setString(text);
    updateContentSizeFromRenderer();
}

Size TextAtlas::getVirtualRendererSize() const {
    return m_label ? m_label->getContentSize() : Size{};
}

void TextAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_label)
        return;
    const Size own = m_label->getContentSize();
    const Size box = getContentSize();
    // An empty label would make the scale below divide by zero.
    if (own.isEmpty() || box.isEmpty())
        return;
    m_label->setColor(getDisplayedColor());
    m_label->setOpacity(getDisplayedOpacity());
    // Stretches the label over the content size: a 40 by 20 label in an 80 by 10 box gets factors
    // 2 and 0.5. While adapting both sizes agree and the factors are 1.
    const AffineTransform fit{box.width / own.width, 0, 0, box.height / own.height, 0, 0};
    m_label->draw(renderer, nodeToWorld.after(fit));
}

Widget* TextAtlas::createCloneInstance() const {
    return TextAtlas::create();
}

void TextAtlas::copySpecialProperties(const Widget& model) {
    if (const auto* text = dynamic_cast<const TextAtlas*>(&model))
        setProperty(text->m_text, text->m_charMapFile, text->m_itemWidth, text->m_itemHeight,
                    text->m_startCharacter);
}

}  // namespace mv
