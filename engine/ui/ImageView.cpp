/*
 * Shows one picture in a widget: the widget supplies size, colour and opacity, and the picture
 * does the drawing. Loading refreshes the content size, and draw() passes that size back to the
 * picture.
 */
#include "engine/ui/ImageView.h"

#include <new>

#include "engine/base/Factory.h"

namespace mv {

ImageView* ImageView::create() {
    return initAndAutorelease(new (std::nothrow) ImageView());
}

ImageView* ImageView::create(std::string_view name, PictureType type) {
    ImageView* image = create();
    if (image)
        image->loadTexture(name, type);
    return image;
}

bool ImageView::init() {
    if (!Widget::init())
        return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void ImageView::loadTexture(std::string_view name, PictureType type) {
    // The picture is loaded before the size update, so that getVirtualRendererSize() already
    // answers for the new one.
    m_picture.load(name, type);
    updateContentSizeFromRenderer();
}

void ImageView::setScale9Enabled(bool enabled) {
    m_picture.setScale9Enabled(enabled);
}

void ImageView::setCapInsets(const Rect& insets) {
    m_picture.setCapInsets(insets);
}

void ImageView::setFlippedX(bool flipped) {
    // The picture takes both flips together, so the other axis is read back and passed on; an
    // image flipped in Y stays so when X changes.
    m_picture.setFlipped(flipped, m_picture.isFlippedY());
}

void ImageView::setFlippedY(bool flipped) {
    m_picture.setFlipped(m_picture.isFlippedX(), flipped);
}

void ImageView::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    m_picture.draw(renderer, nodeToWorld, getContentSize(), getDisplayedColor(), getDisplayedOpacity());
}

Widget* ImageView::createCloneInstance() const {
    return ImageView::create();
}

void ImageView::copySpecialProperties(const Widget& model) {
    if (const auto* image = dynamic_cast<const ImageView*>(&model))
        m_picture.copyFrom(image->m_picture);
}

}  // namespace mv
