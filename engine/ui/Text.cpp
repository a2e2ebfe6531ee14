/*
 * Text shows its string through one Label that is not a child node: the widget measures it, hands
 * it colour and opacity and draws it itself. The setters for string, font and outline change the
 * label and then call textChanged, which refits the content size while the widget adapts to its
 * text. The label's dimensions follow the same mode: 0 by 0 when adapting, the kept area
 * otherwise. init has to make the label before anything else is called, since the other methods
 * rely on it.
 */
#include "engine/ui/Text.h"

#include <new>

#include "engine/base/Factory.h"

namespace mv {

Text* Text::create() {
    return initAndAutorelease(new (std::nothrow) Text());
}

Text* Text::create(std::string_view string, std::string_view fontFile, float fontSize) {
    Text* text = create();
    if (text) {
        // The font goes straight to the label, so a non-empty string is measured once, by
        // setString, with its final font.
        text->m_label->setFontFile(fontFile);
        text->m_label->setFontSize(fontSize);
        text->setString(string);
    }
    return text;
}

bool Text::init() {
    if (!Widget::init())
        return false;
    m_label = Label::createWithTTF("", "", 20);
    if (!m_label)
        return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void Text::setString(std::string_view text) {
    if (text == m_label->getString())
        return;
    m_label->setString(text);
    textChanged();
}

size_t Text::getStringLength() const {
    size_t count = 0;
    for (unsigned char c : m_label->getString()) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "aé" is 61 C3 A9, where
        // only 61 and C3 count, giving 2.
        if ((c & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

void Text::setFontName(std::string_view fontFile) {
    m_label->setFontFile(fontFile);
    textChanged();
}

void Text::setFontSize(float size) {
    m_label->setFontSize(size);
    textChanged();
}

void Text::setTextColor(const Color4B& color) {
    m_label->setTextColor(color);
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    m_label->setAlignment(alignment, m_label->getVerticalAlignment());
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    m_label->setAlignment(m_label->getHorizontalAlignment(), alignment);
}

void Text::setTextAreaSize(const Size& size) {
    setContentSize(size);
    ignoreContentAdaptWithSize(false);
}

void Text::enableOutline(const Color4B& color, int size) {
    m_outlineColor = color;
    m_outlineSize = size;
    m_label->enableOutline(color, size);
    textChanged();
}

void Text::disableEffect() {
    // A clone reads this size: at 0, copySpecialProperties leaves the outline off.
    m_outlineSize = 0;
    m_label->disableEffect();
    textChanged();
}

Size Text::getVirtualRendererSize() const {
    if (isIgnoreContentAdaptWithSize())
        return m_label->getContentSize();
    return getCustomSize();
}

void Text::textChanged() {
    if (isIgnoreContentAdaptWithSize())
        updateContentSizeFromRenderer();
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    // Free at the text's own size, or laid out inside the kept area.
    if (ignore)
        m_label->setDimensions(0, 0);
    else
        m_label->setDimensions(getCustomSize().width, getCustomSize().height);
    // Comes after the label's dimensions are set, because the base class measures the label here;
    // the other way round it would measure the old layout.
    Widget::ignoreContentAdaptWithSize(ignore);
}

void Text::onSizeChanged() {
    // While adapting, the dimensions must stay 0 by 0, or the text would be confined to its own
    // last measured size.
    if (!isIgnoreContentAdaptWithSize()) {
        const Size& area = getContentSize();
        m_label->setDimensions(area.width, area.height);
    }
}

void Text::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    m_label->setColor(getDisplayedColor());
    m_label->setOpacity(getDisplayedOpacity());
    m_label->draw(renderer, nodeToWorld);
}

Widget* Text::createCloneInstance() const {
    return Text::create();
}

void Text::copySpecialProperties(const Widget& model) {
    const auto* text = dynamic_cast<const Text*>(&model);
    if (!text)
        return;
    // Writes to the label without refitting, as copyProperties sets the content size from the
    // model afterwards.
    const Label& from = *text->m_label;
    m_label->setFontFile(from.getFontFile());
    m_label->setFontSize(from.getFontSize());
    m_label->setTextColor(from.getTextColor());
    m_label->setAlignment(from.getHorizontalAlignment(), from.getVerticalAlignment());
    m_label->setDimensions(from.getDimensions().width, from.getDimensions().height);
    m_outlineColor = text->m_outlineColor;
    m_outlineSize = text->m_outlineSize;
    if (m_outlineSize > 0)
        m_label->enableOutline(m_outlineColor, m_outlineSize);
    m_label->setString(from.getString());
}

}  // namespace mv
