#pragma once

#include <string_view>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace mv {

// A bar filled to a percentage: the part of its picture from the left edge (or from the right edge,
// direction Right) up to that share of its width. Made in code it takes its picture's size.
class LoadingBar : public Widget {
public:
    enum class Direction { Left = 0, Right = 1 };

    static LoadingBar* create();
    static LoadingBar* create(std::string_view name, PictureType type = PictureType::File, float percent = 0);

    bool init() override;

    void loadTexture(std::string_view name, PictureType type = PictureType::File);
    const std::string& getTextureName() const { return m_picture.getName(); }
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return m_percent; }
    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void setScale9Enabled(bool enabled) { m_picture.setScale9Enabled(enabled); }
    void setCapInsets(const Rect& insets) { m_picture.setCapInsets(insets); }

    Size getVirtualRendererSize() const override { return m_picture.getOriginalSize(); }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LoadingBar() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    Picture m_picture;
    float m_percent = 0;
    Direction m_direction = Direction::Left;
};

}  // namespace mv
