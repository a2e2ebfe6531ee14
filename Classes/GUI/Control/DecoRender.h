#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/RenderTexture.h"

class DonutModel;
namespace mv {
class ImageView;
class Sprite;
}  // namespace mv

// The product of the order in progress, drawn into a picture the size of
// "imgs/common/ui_model_size.png": its shadow, the model, the model in the icing's colour, the
// cream (hidden until freshCreamColor) and the decorations placed on it, all read from Player.
// The layers are built when the picture first enters the scene; entering again (after a pushed
// scene is popped) keeps them. Its display sprite (getSprite()) may carry children, drawn over
// the picture.
class DecoRender : public mv::RenderTexture {
public:
    static constexpr const char* kSizePicture = "imgs/common/ui_model_size.png";
    static constexpr int kDecorationZOrder = 10;

    static DecoRender* create();
    // The pictures a new product picture of the order in progress draws first (its size picture,
    // the model's layers, the chosen cream), for a loading screen to decode ahead.
    static std::vector<std::string> firstPictures();
    ~DecoRender() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Draws the layers again.
    void refresh();
    // Shows the cream of Player's cream id and draws again; nothing before the layers exist.
    void freshCreamColor();
    // Takes effect at the next refresh.
    void setShadowVisible(bool visible);

    mv::Sprite* getRenderSprite() const { return m_RenderSprite.get(); }
    const mv::Size& getSize() const { return m_Size; }
    // The drawn colour under a world point; transparent outside the picture.
    mv::Color4B getColorInRender(const mv::Vec2& worldPoint) const;

    mv::ImageView* getModelLayer() const { return m_ModelLayer; }
    mv::ImageView* getColourLayer() const { return m_ColourLayer; }
    mv::ImageView* getCreamLayer() const { return m_CreamLayer; }
    mv::ImageView* getShadowLayer() const { return m_ShadowLayer; }

protected:
    DecoRender() = default;

private:
    void createUI();
    mv::ImageView* addLayer(int imageID, float y, int z);

    mv::RefPtr<mv::Sprite> m_RenderSprite;
    mv::Size m_Size;
    const DonutModel* m_Model = nullptr;
    mv::ImageView* m_ModelLayer = nullptr;  // children of the render sprite
    mv::ImageView* m_ColourLayer = nullptr;
    mv::ImageView* m_CreamLayer = nullptr;
    mv::ImageView* m_ShadowLayer = nullptr;
    bool m_built = false;
};
