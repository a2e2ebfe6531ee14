#pragma once

#include <string_view>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace mv {

enum class BackgroundColorType { None = 0, Solid = 1 };

// A rectangular container: an optional background colour (with its own opacity) and background
// picture, and optional clipping, which restricts both what its children draw and where they can be
// touched to its rectangle. Anchor at the bottom left; its size is always its custom size.
class Panel : public Widget {
public:
    static Panel* create();

    bool init() override;

    void setBackgroundColorType(BackgroundColorType type) { m_colorType = type; }
    BackgroundColorType getBackgroundColorType() const { return m_colorType; }
    // Also turns the solid background on.
    void setBackgroundColor(const Color3B& color);
    const Color3B& getBackgroundColor() const { return m_backgroundColor; }
    void setBackgroundColorOpacity(uint8_t opacity) { m_backgroundOpacity = opacity; }
    uint8_t getBackgroundColorOpacity() const { return m_backgroundOpacity; }

    // Stretched over the panel, or cut in nine with nine-slice on. An empty name removes it.
    void setBackgroundImage(std::string_view name, PictureType type = PictureType::File);
    const std::string& getBackgroundImageName() const { return m_backgroundImage.getName(); }
    void setBackgroundImageScale9Enabled(bool enabled) { m_backgroundImage.setScale9Enabled(enabled); }
    void setBackgroundImageCapInsets(const Rect& insets) { m_backgroundImage.setCapInsets(insets); }

    void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    bool isClippingEnabled() const override { return m_clipping; }

    void ignoreContentAdaptWithSize(bool) override {}
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Panel() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    BackgroundColorType m_colorType = BackgroundColorType::None;
    Color3B m_backgroundColor = Color3B::WHITE;
    uint8_t m_backgroundOpacity = 255;
    Picture m_backgroundImage;
    bool m_clipping = false;
};

}  // namespace mv
