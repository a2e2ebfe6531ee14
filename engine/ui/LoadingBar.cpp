/*
 * Stores a picture and a percentage, and turns the percentage into a horizontal slice of the
 * picture at draw time. Changing the percentage leaves the widget's size alone; loading a picture
 * refreshes it.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <new>

#include "engine/base/Factory.h"

namespace mv {

LoadingBar* LoadingBar::create() {
    return initAndAutorelease(new (std::nothrow) LoadingBar());
}

LoadingBar* LoadingBar::create(std::string_view name, PictureType type, float percent) {
    LoadingBar* bar = create();
    if (bar) {
        // The picture goes in after init() has turned on sizing by content, as loadTexture() ends
        // with a size update.
        bar->loadTexture(name, type);
        bar->setPercent(percent);
    }
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init())
        return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void LoadingBar::loadTexture(std::string_view name, PictureType type) {
    m_picture.load(name, type);
    updateContentSizeFromRenderer();
}

void LoadingBar::setPercent(float percent) {
    m_percent = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const float share = m_percent / 100.0f;
    if (share <= 0)
        return;
    // The slice is given in fractions of the width. At 30 percent it runs from 0 to 0.3 with
    // direction Left and from 0.7 to 1 with Right.
    const float from = m_direction == Direction::Left ? 0.0f : 1.0f - share;
    const float to = m_direction == Direction::Left ? share : 1.0f;
    m_picture.drawHorizontalPart(renderer, nodeToWorld, getContentSize(), from, to, getDisplayedColor(),
                                 getDisplayedOpacity());
}

Widget* LoadingBar::createCloneInstance() const {
    return LoadingBar::create();
}

void LoadingBar::copySpecialProperties(const Widget& model) {
    const auto* bar = dynamic_cast<const LoadingBar*>(&model);
    if (!bar)
        return;
    m_picture.copyFrom(bar->m_picture);
    m_percent = bar->m_percent;
    m_direction = bar->m_direction;
}

}  // namespace mv
