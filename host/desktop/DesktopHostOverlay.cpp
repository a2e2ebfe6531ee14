/*
 * Turns the state of a DesktopHostScreen into coloured rectangles and labels. The whole tree of
 * children is thrown away and built again when the screen's revision number differs from the one
 * last drawn; between rebuilds only the width of the video's progress bar moves. Rectangles come
 * from the screen object, which tests touches against the same geometry, so drawing and hit areas
 * agree. Children are added from back to front: advert panels, modal panel, notes.
 */
#include "host/desktop/DesktopHostOverlay.h"

#include <algorithm>
#include <string>

#include "engine/director/Director.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "host/desktop/DesktopHostScreen.h"

namespace mv {

namespace {

const Color4B kPlaceholderEdge{255, 196, 0, 255};
const Color4B kPlaceholderFill{70, 50, 110, 235};
const Color4B kDim{0, 0, 0, 150};
const Color4B kPanelFill{250, 248, 255, 255};
const Color4B kButtonFill{70, 150, 235, 255};
const Color4B kProgressBack{210, 210, 220, 255};
const Color4B kProgressFill{255, 120, 60, 255};
const Color4B kNoteFill{30, 30, 40, 215};
const Color4B kWhite{255, 255, 255, 255};
const Color4B kInk{40, 40, 60, 255};
constexpr float kEdge = 4;

LayerColor* addRect(Node& parent, const Rect& rect, const Color4B& color) {
    LayerColor* layer = LayerColor::create(color, rect.size.width, rect.size.height);
    layer->setPosition(rect.origin);
    parent.addChild(layer);
    return layer;
}

// Places the label by the middle of the rectangle, whereas addRect places its layer by the corner.
// When no label can be made the text is left out and the rest of the drawing goes on.
void addText(Node& parent, const std::string& text, const Rect& rect, float size, const Color4B& color) {
    Label* label = Label::createWithTTF(text, DesktopHostOverlay::kFontFile, size, rect.size,
                                        TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (!label)
        return;
    label->setTextColor(color);
    label->setPosition(Vec2{rect.getMidX(), rect.getMidY()});
    parent.addChild(label);
}

// The size stops at zero: a rectangle 6 wide inset by 4 becomes 0 wide, not -2.
Rect inset(const Rect& rect, float by) {
    return Rect{rect.origin.x + by, rect.origin.y + by, std::max(0.0f, rect.size.width - 2 * by),
                std::max(0.0f, rect.size.height - 2 * by)};
}

}  // namespace

DesktopHostOverlay* DesktopHostOverlay::create(std::shared_ptr<const DesktopHostScreen> screen) {
    auto* overlay = new DesktopHostOverlay(std::move(screen));
    overlay->init();
    overlay->autorelease();
    return overlay;
}

DesktopHostOverlay::DesktopHostOverlay(std::shared_ptr<const DesktopHostScreen> screen)
    : m_screen(std::move(screen)) {
    setName("DesktopHostOverlay");
}

// The rebuild comes first because it replaces the progress bar and its full width. Progress does
// not raise the revision, so the width has to be set on each call.
void DesktopHostOverlay::refresh() {
    if (m_screen->getRevision() != m_builtRevision)
        rebuild();
    if (m_progressFill)
        m_progressFill->changeWidth(m_progressWidth * m_screen->getVideoProgress());
}

void DesktopHostOverlay::rebuild() {
    removeAllChildren();
    // Our own reference must go along with the children; otherwise refresh would keep resizing a
    // bar that is no longer in the scene after the video has closed.
    m_progressFill.reset();
    m_builtRevision = m_screen->getRevision();
    for (const auto* panel : {&m_screen->getBanner(), &m_screen->getNative(), &m_screen->getOptional()})
        if (*panel)
            addPanel((*panel)->rect, (*panel)->title);
    if (m_screen->getModal() != DesktopHostScreen::Modal::None)
        addModal();
    addNotes();
}

void DesktopHostOverlay::addPanel(const Rect& rect, const std::string& title) {
    addRect(*this, rect, kPlaceholderEdge);
    const Rect inner = inset(rect, kEdge);
    addRect(*this, inner, kPlaceholderFill);
    // Small panels (the home screen's optional advert) still fit their title on two lines: a glyph
    // is about half the font size wide, so letters * size / 2 <= 2 * width.
    const float letters = std::max(1.0f, static_cast<float>(title.size()));
    // The 8 is the inset of 4 on both sides. For a title of 31 letters in an inner panel 208 wide
    // and 100 high, the width allows 4 * 200 / 31 = 25.8 and the height 30, so the size is 25.8.
    // Counting at least one letter avoids dividing by zero for an empty title.
    const float fitsWidth = 4 * (inner.size.width - 8) / letters;
    addText(*this, title, inset(inner, 4),
            std::clamp(std::min(inner.size.height * 0.3f, fitsWidth), 8.0f, 28.0f), kPlaceholderEdge);
}

void DesktopHostOverlay::addModal() {
    const Size window = Director::getInstance().getWinSize();
    addRect(*this, Rect{0, 0, window.width, window.height}, kDim);
    const Rect panel = m_screen->getModalRect();
    const bool advert = m_screen->getModal() != DesktopHostScreen::Modal::ExitPrompt;
    addRect(*this, panel, advert ? kPlaceholderEdge : kButtonFill);
    const Rect inner = inset(panel, kEdge);
    addRect(*this, inner, kPanelFill);

    // y grows upwards, so the title and text hang from the top edge: the title takes 16 to 80
    // below it, the text 90 to 190.
    const float top = inner.getMaxY();
    addText(*this, m_screen->getModalTitle(), Rect{inner.origin.x, top - 80, inner.size.width, 64}, 30, kInk);
    addText(*this, m_screen->getModalText(), Rect{inner.origin.x + 24, top - 190, inner.size.width - 48, 100},
            22, kInk);
    if (m_screen->getModal() == DesktopHostScreen::Modal::Video) {
        // Sits above the button row: the buttons end 80 above the panel's lower edge, and the bar
        // starts at 114 (the 4 of the edge plus 110).
        const Rect bar{inner.origin.x + 40, inner.origin.y + 110, inner.size.width - 80, 22};
        addRect(*this, bar, kProgressBack);
        m_progressWidth = bar.size.width;
        // Starts with no width; refresh sets the real one straight after the rebuild.
        m_progressFill = addRect(*this, Rect{bar.origin, Size{0, bar.size.height}}, kProgressFill);
    }
    for (const DesktopHostScreen::Button& button : m_screen->getModalButtons()) {
        LayerColor* face = addRect(*this, button.rect, kButtonFill);
        face->setName(button.name);
        addText(*this, button.label, inset(button.rect, 4), 22, kWhite);
    }
}

void DesktopHostOverlay::addNotes() {
    const Size window = Director::getInstance().getWinSize();
    const float width = std::min(window.width - 40, 760.0f);
    // The first note lies 20 below the window's top and is 52 high. Each later one is 60 lower,
    // which leaves a gap of 8.
    float y = window.height - 20 - 52;
    for (const std::string& text : m_screen->getNotes()) {
        const Rect box{(window.width - width) / 2, y, width, 52};
        addRect(*this, box, kNoteFill);
        addText(*this, text, inset(box, 6), 20, kWhite);
        y -= 60;
    }
}

}  // namespace mv
