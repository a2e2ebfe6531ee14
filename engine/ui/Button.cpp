/*
 * A widget that draws one of three pictures, chosen by its state, with an optional title centred
 * on top. The title label is made by the first setter that needs it, and the getters answer with
 * defaults until then. Cloning makes a fresh button and copies the pictures and title into it.
 */
#include "engine/ui/Button.h"

#include <new>

#include "engine/base/Factory.h"
#include "engine/render/Label.h"

namespace mv {

Button* Button::create() {
    return initAndAutorelease(new (std::nothrow) Button());
}

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                       PictureType type) {
    Button* button = create();
    if (button)
        button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init() {
    // The base is set up first, and its failure is passed on before any button setting is made.
    if (!Widget::init())
        return false;
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                          PictureType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

// Only the normal picture refreshes the content size; loading the pressed or disabled one leaves
// it as it is.
void Button::loadTextureNormal(std::string_view name, PictureType type) {
    m_normal.load(name, type);
    updateContentSizeFromRenderer();
}

void Button::loadTexturePressed(std::string_view name, PictureType type) {
    m_pressed.load(name, type);
}

void Button::loadTextureDisabled(std::string_view name, PictureType type) {
    m_disabled.load(name, type);
}

void Button::setScale9Enabled(bool enabled) {
    for (Picture* picture : {&m_normal, &m_pressed, &m_disabled})
        picture->setScale9Enabled(enabled);
}

void Button::setCapInsets(const Rect& insets) {
    for (Picture* picture : {&m_normal, &m_pressed, &m_disabled})
        picture->setCapInsets(insets);
}

Label& Button::title() {
    if (!m_title)
        m_title = Label::createWithTTF("", "", 20);
    return *m_title;
}

void Button::setTitleText(std::string_view text) {
    title().setString(text);
}

const std::string& Button::getTitleText() const {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::string kNone;
    return m_title ? m_title->getString() : kNone;
}

void Button::setTitleFontName(std::string_view fontFile) {
    title().setFontFile(fontFile);
}

const std::string& Button::getTitleFontName() const {
    static const std::string kNone;
    return m_title ? m_title->getFontFile() : kNone;
}

void Button::setTitleFontSize(float size) {
    title().setFontSize(size);
}

float Button::getTitleFontSize() const {
    return m_title ? m_title->getFontSize() : 20;
}

void Button::setTitleColor(const Color3B& color) {
    title().setTextColor(Color4B(color, 255));
}

Color3B Button::getTitleColor() const {
    return m_title ? m_title->getTextColor().rgb() : Color3B::WHITE;
}

// A state without a picture of its own falls back to the normal one. A button that is not bright
// never shows the pressed picture, even while highlighted.
const Picture& Button::shownPicture() const {
    if (!isBright() && !m_disabled.isEmpty())
        return m_disabled;
    if (isBright() && isHighlighted() && !m_pressed.isEmpty())
        return m_pressed;
    return m_normal;
}

void Button::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size box = getContentSize();
    const Color3B color = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    shownPicture().draw(renderer, nodeToWorld, box, color, opacity);
    if (m_title && !m_title->getString().empty()) {
        const Size text = m_title->getContentSize();
        // The label is drawn by hand here, so the button's displayed colour and opacity are handed
        // to it at each draw.
        m_title->setColor(color);
        m_title->setOpacity(opacity);
        // A 120 by 30 title in a 200 by 80 box is moved by (40, 25). A title larger than the box
        // gets a negative offset and sticks out equally on both sides.
        const AffineTransform centre =
            AffineTransform::translation((box.width - text.width) / 2, (box.height - text.height) / 2);
        m_title->draw(renderer, nodeToWorld.after(centre));
    }
}

Widget* Button::createCloneInstance() const {
    return Button::create();
}

void Button::copySpecialProperties(const Widget& model) {
    const auto* button = dynamic_cast<const Button*>(&model);
    // A model of another widget type leaves this button unchanged.
    if (!button)
        return;
    m_normal.copyFrom(button->m_normal);
    m_pressed.copyFrom(button->m_pressed);
    m_disabled.copyFrom(button->m_disabled);
    // Drops any old title first, so a model without one leaves none here. Otherwise title() makes
    // a new label, and later changes to one button's text do not reach the other.
    m_title = nullptr;
    if (const Label* label = button->m_title.get()) {
        Label& copy = title();
        copy.setFontFile(label->getFontFile());
        copy.setFontSize(label->getFontSize());
        copy.setTextColor(label->getTextColor());
        copy.setString(label->getString());
    }
}

}  // namespace mv
