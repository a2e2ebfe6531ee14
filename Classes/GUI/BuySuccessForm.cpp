/*
 * Shows an obtained item on a dimmed panel and waits for one tap. create hands its arguments to
 * init, which stores them before createUI reads them, so the popup is complete before the caller
 * adds it to a scene. The first tap runs the callback and then removes the popup, while the rising
 * count removes itself when its movement ends.
 */
#include "GUI/BuySuccessForm.h"

#include <cstdio>
#include <new>

#include "SDK/QelSDK.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace {

constexpr uint8_t kDimOpacity = 150;
constexpr int kCountZOrder = 99;
constexpr float kCountFontSize = 50;

}  // namespace

BuySuccessForm::BuySuccessForm() : Form(WINDOW_BUY_SUCCESS) {}

BuySuccessForm::~BuySuccessForm() = default;

BuySuccessForm* BuySuccessForm::create(const std::string& picture, mv::PictureType pictureSource,
                                       float pictureScale, Callback callback, int number) {
    return mv::initAndAutorelease(new (std::nothrow) BuySuccessForm(), picture, pictureSource, pictureScale,
                                  std::move(callback), number);
}

bool BuySuccessForm::init(const std::string& picture, mv::PictureType pictureSource, float pictureScale,
                          Callback function, int count) {
    if (!Form::init())
        return false;
    delayExecute(this, 0.1f, [] { QelSDK::instance()->hideNativeAd(); });
    m_picture = picture;
    m_pictureSource = pictureSource;
    m_pictureScale = pictureScale;
    callback = std::move(function);
    number = count;
    // Has to follow the assignments above, since picture, scale and count are read only here; a
    // later setNumber does not change the text shown.
    createUI();
    return true;
}

void BuySuccessForm::createUI() {
    const mv::Size window = getWindowSize();
    const mv::Vec2 center{window.width / 2, window.height / 2};
    mv::Panel* dim = mv::Panel::create();
    if (!dim)
        return;
    dim->setContentSize(window);
    dim->setBackgroundColor(mv::Color3B::BLACK);
    dim->setBackgroundColorOpacity(kDimOpacity);
    // The panel fills the window, so with touch enabled it both receives the tap and keeps it from
    // what lies below.
    dim->setTouchEnabled(true);
    dim->addTouchEventListener([this](mv::Ref*, mv::TouchEventType type) {
        if (type == mv::TouchEventType::Ended)
            onTap();
    });
    addChild(dim);

    if (mv::Sprite* light = mv::Sprite::create("imgs/common/ani_common_light.png")) {
        light->setPosition(center);
        dim->addChild(light, 0);
        // One full turn every two seconds, for as long as the popup stands.
        light->runAction(mv::RepeatForever::create(mv::RotateBy::create(2.0f, 360.0f)));
    }
    addParticleOnWidget("animation/effect_jiesuo.plist", dim);
    addParticleOnWidget("animation/effect_huodedaoju_star2.plist", dim);

    mv::ImageView* image = mv::ImageView::create(m_picture, m_pictureSource);
    if (image) {
        image->setPosition(center);
        image->setScale(m_pictureScale);
        dim->addChild(image, 1);
    }
    // A count of 3 shows "+3"; zero or a negative count shows no text.
    if (number > 0) {
        char text[24];
        std::snprintf(text, sizeof text, "+%d", number);
        if (mv::Text* rising = mv::Text::create(text, "fonts/ARLRDBD.TTF", kCountFontSize)) {
            rising->setTextColor({255, 255, 0, 255});
            rising->enableOutline({0, 0, 0, 255}, 1);
            const float pictureHeight = image ? image->getContentSize().height : 0;
            // Starts at the picture's lower edge by its content height: for a height of 200 the
            // text begins 100 below the centre and, moving up 200, ends 100 above it. Without a
            // picture it starts at the centre.
            rising->setPosition({center.x, center.y - pictureHeight / 2});
            addChild(rising, kCountZOrder);
            rising->runAction(
                mv::Sequence::create(mv::MoveBy::create(1.5f, {0, 200}), mv::RemoveSelf::create()));
        }
    }
    SoundManage::instance()->playSound(RES_SOUND_OBTAINED, false, false);
}

void BuySuccessForm::onTap() {
    if (m_tapped)
        return;
    // Set before the callback, so a further tap, even one arriving while the callback runs, does
    // nothing.
    m_tapped = true;
    // Holds a reference to the popup: the callback may remove it from its parent, and the object
    // must still exist for removeFromParent below.
    mv::RefPtr<BuySuccessForm> keep(this);
    if (callback)
        callback(this);
    removeFromParent();
}
