#pragma once

#include <string_view>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace mv {

// A picture from a file or a sprite frame. Made in code it takes its picture's size; with a custom
// size and ignoreContentAdaptWithSize(false) (what a layout gives it) it keeps that size and
// stretches the picture over it, or cuts it in nine with nine-slice on.
class ImageView : public Widget {
public:
    static ImageView* create();
    // An image showing the picture; a missing picture leaves it empty (the caches log the name).
    static ImageView* create(std::string_view name, PictureType type = PictureType::File);

    bool init() override;

    // A missing picture (logged) leaves the image empty; an empty name empties it.
    void loadTexture(std::string_view name, PictureType type = PictureType::File);
    const std::string& getTextureName() const { return m_picture.getName(); }
    PictureType getTextureType() const { return m_picture.getType(); }
    bool hasPicture() const { return !m_picture.isEmpty(); }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_picture.isScale9Enabled(); }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return m_picture.getCapInsets(); }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_picture.isFlippedX(); }
    bool isFlippedY() const { return m_picture.isFlippedY(); }

    Size getVirtualRendererSize() const override { return m_picture.getOriginalSize(); }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ImageView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    Picture m_picture;
};

}  // namespace mv
