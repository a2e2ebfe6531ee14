/*
 * Composes the finished product in a render texture from the chosen model's layers, the cream and
 * the player's decorations. The parts hang on m_RenderSprite, which refresh() draws into the
 * texture, so a change to a part shows after the next refresh() and not before. init() settles the
 * size, and the first onEnter() builds the parts. Later calls change the cream or the shadow, or
 * sample a colour from the result.
 */
#include "GUI/Control/DecoRender.h"

#include <new>

#include "Common/GTools.h"
#include "Entity/ItemData.h"
#include "Entity/Player.h"
#include "GUI/Control/DecorationPicture.h"
#include "Json/Cream.h"
#include "Json/DonutModel.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr uint8_t kShadowOpacity = 125;
constexpr float kCreamScale = 0.6f;

// The Images id of a model's layer by its index in the model's icons; -1 when it has none.
int layerImage(const DonutModel* model, int index) {
    // A null model, a negative index and one past the end share the answer -1, which addLayer()
    // turns into a layer without a picture.
    if (!model || index < 0 || static_cast<size_t>(index) >= model->getIcons().size())
        return -1;
    return model->getIcons()[static_cast<size_t>(index)];
}

}  // namespace

DecoRender* DecoRender::create() {
    auto* render = new (std::nothrow) DecoRender();
    if (!render)
        return nullptr;
    if (!render->init()) {
        render->release();
        return nullptr;
    }
    render->autorelease();
    return render;
}

DecoRender::~DecoRender() = default;

std::vector<std::string> DecoRender::firstPictures() {
    std::vector<std::string> pictures{kSizePicture};
    ItemList* items = ItemList::getInstance();
    Player* player = Player::getInstance();
    const DonutModel* model = items->getDonutModelByID(player->getModelID());
    // These are the picks of createUI(): index 0 serves the base, model and shadow layers, and the
    // assist id the colour layer. A change there needs the same change here. The decorations'
    // pictures are not listed.
    for (int index : {0, player->getAssistID()}) {
        if (const int image = layerImage(model, index); image >= 0)
            pictures.push_back(items->getImagePath(image));
    }
    if (const Cream* cream = items->getCreamByID(player->getCreamID()))
        pictures.push_back(items->getImagePath(cream->getIcon()));
    return pictures;
}

bool DecoRender::init() {
    m_Model = ItemList::getInstance()->getDonutModelByID(Player::getInstance()->getModelID());
    mv::Texture* sizePicture = mv::TextureCache::getInstance().addImage(kSizePicture);
    if (!sizePicture) {
        mv::logError("DecoRender: no '%s'; the product picture is not made", kSizePicture);
        return false;
    }
    m_Size = sizePicture->getContentSize();
    m_RenderSprite = mv::Sprite::createWithTexture(sizePicture);
    m_RenderSprite->setAnchorPoint({0.5f, 0.5f});
    // Centred, so the sprite's own coordinates match the texture's: a child at (0, 0) lands in the
    // bottom left corner.
    m_RenderSprite->setPosition({m_Size.width / 2, m_Size.height / 2});
    // The size picture must not show, but its children must. With cascading on, its opacity of 0
    // would hide every layer.
    m_RenderSprite->setCascadeOpacityEnabled(false);
    m_RenderSprite->setOpacity(0);
    if (!initWithWidthAndHeight(static_cast<int>(m_Size.width), static_cast<int>(m_Size.height)))
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void DecoRender::onEnter() {
    RenderTexture::onEnter();
    // A node can enter more than once, and building again would stack a second set of layers on
    // the first.
    if (!m_built)
        createUI();
}

void DecoRender::onExit() {
    RenderTexture::onExit();
}

mv::ImageView* DecoRender::addLayer(int imageID, float y, int z) {
    // The layer is made even when there is no path, so createUI() can set it up in the same way
    // and a picture can be loaded later.
    mv::ImageView* layer = mv::ImageView::create();
    std::string path = imageID >= 0 ? ItemList::getInstance()->getImagePath(imageID) : std::string();
    if (!path.empty())
        layer->loadTexture(path);
    layer->setPosition({m_Size.width * 0.5f, y});
    m_RenderSprite->addChild(layer, z);
    return layer;
}

void DecoRender::createUI() {
    m_built = true;
    const float h = m_Size.height;
    auto icon = [this](int index) { return layerImage(m_Model, index); };
    Player* player = Player::getInstance();
    // The heights step up the picture: with h at 400 the base is at 160, the colour layer at 200
    // and the model at 240. The shadow is the base picture again, painted black, behind it and 12
    // lower at 148.
    addLayer(icon(0), h * 0.4f, 0);
    m_ColourLayer = addLayer(icon(player->getAssistID()), h * 0.5f, 1);
    m_ColourLayer->setVisible(true);
    m_ModelLayer = addLayer(icon(0), h * 0.6f, 2);
    const Cream* cream = ItemList::getInstance()->getCreamByID(player->getCreamID());
    m_CreamLayer = addLayer(cream ? cream->getIcon() : -1, h * 0.6f, 3);
    m_CreamLayer->setScale(kCreamScale);
    // Stays hidden until freshCreamColor() is called.
    m_CreamLayer->setVisible(false);
    m_ShadowLayer = addLayer(icon(0), h * 0.37f, -1);
    m_ShadowLayer->setVisible(true);
    m_ShadowLayer->setColor({0, 0, 0});
    m_ShadowLayer->setOpacity(kShadowOpacity);

    for (ItemData* data : player->getItemDatas()) {
        std::string path = DecorationPicture::pathOf(data->getItemType(), data->getItemID());
        // A decoration without a path or a loadable picture is left out, and the others still
        // appear.
        if (path.empty())
            continue;
        mv::Sprite* piece = mv::Sprite::create(path);
        if (!piece)
            continue;
        piece->setPosition(data->getItemPos());
        piece->setScale(data->getAniScale());
        piece->setRotation(data->getAniAngel());
        m_RenderSprite->addChild(piece, kDecorationZOrder);
    }
    refresh();
}

void DecoRender::refresh() {
    // Clears to transparent first; otherwise the last drawing would stay underneath, such as a
    // shadow that has since been hidden.
    beginWithClear(0, 0, 0, 0);
    render(m_RenderSprite.get());
    end();
}

void DecoRender::freshCreamColor() {
    if (!m_CreamLayer)
        return;
    m_CreamLayer->setVisible(true);
    const Cream* cream = ItemList::getInstance()->getCreamByID(Player::getInstance()->getCreamID());
    std::string path = cream ? ItemList::getInstance()->getImagePath(cream->getIcon()) : std::string();
    m_CreamLayer->loadTexture(path);
    refresh();
}

void DecoRender::setShadowVisible(bool visible) {
    // Changes the layer alone, so the caller has to call refresh() for the texture to follow.
    if (m_ShadowLayer)
        m_ShadowLayer->setVisible(visible);
}

mv::Color4B DecoRender::getColorInRender(const mv::Vec2& worldPoint) const {
    // Copies the whole texture into an image at each call, so sampling many points in a frame is
    // costly.
    mv::RefPtr<mv::Image> snapshot = newImage();
    if (!snapshot || !getSprite())
        return {0, 0, 0, 0};
    mv::Vec2 p = getSprite()->convertToNodeSpace(worldPoint);
    const float w = m_Size.width;
    const float h = m_Size.height;
    if (p.x < 0 || p.x > w || p.y < 0 || p.y > h)
        return {0, 0, 0, 0};
    // Node space counts y from the bottom and the image from the top: with h at 400, a point at y
    // 100 is read at 300.
    return GTools::getSpriteColor4BByPixel(snapshot.get(), {p.x, h - p.y});
}
