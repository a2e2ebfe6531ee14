#pragma once

#include <string>
#include <string_view>

#include "engine/base/RefPtr.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace mv {

class Label;

// A widget with a normal, a pressed and a disabled picture and an optional title. It shows the
// pressed picture while a touch that began on it is over it, the disabled one while it is not
// bright (disabling it also turns bright off); a missing state picture falls back to the normal
// one. Touch is on from the start. Its size is the normal picture's unless a custom size is kept.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(std::string_view normal, std::string_view pressed = {},
                          std::string_view disabled = {}, PictureType type = PictureType::File);

    bool init() override;

    void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                      PictureType type = PictureType::File);
    void loadTextureNormal(std::string_view name, PictureType type = PictureType::File);
    void loadTexturePressed(std::string_view name, PictureType type = PictureType::File);
    void loadTextureDisabled(std::string_view name, PictureType type = PictureType::File);
    const std::string& getNormalTextureName() const { return m_normal.getName(); }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_normal.isScale9Enabled(); }
    void setCapInsets(const Rect& insets);

    // The title is drawn centred over the picture.
    void setTitleText(std::string_view text);
    const std::string& getTitleText() const;
    void setTitleFontName(std::string_view fontFile);
    const std::string& getTitleFontName() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;

    Size getVirtualRendererSize() const override { return m_normal.getOriginalSize(); }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Button() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    const Picture& shownPicture() const;
    Label& title();

    Picture m_normal;
    Picture m_pressed;
    Picture m_disabled;
    RefPtr<Label> m_title;
};

}  // namespace mv
