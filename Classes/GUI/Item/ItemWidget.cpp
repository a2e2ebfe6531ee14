/*
 * Builds an item over a layout image and keeps its home values, targets and callbacks. doWidget
 * finds the record, makes a picture or an animation, and only then turns the image into the hit
 * area and attaches itself below it. From there touches reach the image, whose listener looks up
 * the item child and forwards them. Targets must be set again after reset, which clears them. User
 * callbacks go through runCallback, which keeps the widget alive while they run.
 */
#include "GUI/Item/ItemWidget.h"

#include "Entity/Animation.h"
#include "GUI/Control/CTouchManager.h"
#include "Json/Item.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/ImageView.h"

namespace {
constexpr const char* kTipsDotName = "Img_Dot_Tips";
constexpr const char* kStandAnimation = "aniStand";
}  // namespace

ItemWidget::ItemWidget(EGameItemType kind) : m_kind(kind) {}

ItemWidget::~ItemWidget() = default;

bool ItemWidget::init() {
    return Node::init();
}

bool ItemWidget::isAnimated() const {
    return m_item && m_item->getAniType() != 0;
}

bool ItemWidget::hasHeldSound() const {
    // The size test must come before the index: a sound list {12} gives false, {12, 0} gives
    // false, and {12, 7} gives true.
    return m_item && m_item->getSoundTriggerType() == 1 && m_item->getSoundID().size() > 1 &&
           m_item->getSoundID()[1] > 0;
}

void ItemWidget::stopHeldSound() {
    // The flag makes repeated calls harmless, so release, reset and exit may all call this. It
    // must be set only when the record has a second sound, as the list is indexed below without a
    // test.
    if (!m_heldSoundOn)
        return;
    m_heldSoundOn = false;
    SoundManage::instance()->stopSound(m_item->getSoundID()[1]);
}

bool ItemWidget::doWidget() {
    // A record given through setItemRecord wins; the table is asked only when there is none.
    if (!m_item)
        m_item = ItemList::getInstance()->getItemByID(m_itemID);
    if (!m_item) {
        mv::logError("ItemWidget: no record %d in config/Item.json; the item is not built", m_itemID);
        return false;
    }
    // Only stored at this point: the image keeps its layout scale until reset or setDefaultScale
    // applies a value.
    m_defaultScale = m_item->getStandScale();
    m_touchScale = m_item->getTouchScale();
    m_collisionType = m_item->getCollisionType();
    if (!m_image)
        return false;

    // Everything the item shows is made before the image is touched, so a failure leaves the
    // layout as it was.
    if (!(isAnimated() ? buildAnimatedRender() : buildPictureRender()))
        return false;

    // Home is wherever the layout has the image at this moment; later changes to it must go
    // through the setters or reset will undo them.
    m_defaultPosition = m_image->getPosition();
    m_defaultZOrder = m_image->getLocalZOrder();
    m_image->setTouchEnabled(true);
    // The image finds its item among its children at each touch, so the listener never outlives
    // the widget it calls.
    m_image->addTouchEventListener([](mv::Ref* sender, mv::TouchEventType type) {
        auto* image = dynamic_cast<mv::Node*>(sender);
        if (!image)
            return;
        for (mv::Node* child : image->getChildren()) {
            if (auto* item = dynamic_cast<ItemWidget*>(child)) {
                // Handling the touch may remove the image and with it this item, so a reference is
                // held. The loop must also end here, because the list of children may have
                // changed.
                mv::RefPtr<ItemWidget> keep(item);
                item->onItemTouchListener(sender, type);
                return;
            }
        }
    });
    // With cascading off, the opacity 0 below hides only the image's own picture and not the item
    // hanging under it.
    m_image->setCascadeColorEnabled(false);
    m_image->setCascadeOpacityEnabled(false);
    m_image->setOpacity(0);

    const mv::Size& area = m_image->getContentSize();
    setContentSize(area);
    setAnchorPoint({0, 0});
    setPosition({0, 0});
    // From here the image owns the widget. The pointer back to the image is therefore a plain one;
    // a counted one would keep both alive for ever.
    m_image->addChild(this);

    // The centre of the hit area: on an image of 200 by 100 the render sits at (100, 50).
    m_render->setPosition({area.width / 2, area.height / 2});
    addChild(m_render);
    if (m_touchManager)
        addChild(m_touchManager);
    return true;
}

bool ItemWidget::buildPictureRender() {
    // The picture comes from the record, else from the file set by the caller, else from a copy of
    // the layout image.
    std::string file = m_item->getItemImage();
    if (file.empty())
        file = m_standImageFile;
    mv::Widget* render = nullptr;
    if (!file.empty()) {
        auto* picture = mv::ImageView::create();
        picture->ignoreContentAdaptWithSize(true);
        // A loaded sprite frame of this name takes precedence over a picture file of the same
        // name.
        bool framed = mv::SpriteFrameCache::getInstance().findSpriteFrame(file) != nullptr;
        picture->loadTexture(file, framed ? mv::PictureType::Frame : mv::PictureType::File);
        if (!picture->hasPicture()) {
            mv::logError("ItemWidget: item %d has no picture '%s'; the item is not built", m_itemID,
                         file.c_str());
            return false;
        }
        render = picture;
    } else {
        // Must happen before doWidget sets the image's opacity to 0 and adds this widget to it, so
        // that the copy shows the layout's picture and holds no item.
        render = m_image->clone();
    }
    render->setVisible(true);
    render->setOpacity(255);
    // The render lies over the image, so it must not take the touches meant for the hit area.
    render->setTouchEnabled(false);
    render->setAnchorPoint({0.5f, 0.5f});
    m_render = render;
    // A mode-2 picture item has no animation but still waits for its gestures on the target.
    if (m_item->getTriggerType() == 2)
        m_touchManager = CTouchManager::create(
            this, [this](int kind, const mv::Vec2& point) { gestureClickCallBack(kind, point); },
            [this](int kind) { gestureCallBack(kind); });
    return true;
}

bool ItemWidget::buildAnimatedRender() {
    const int aniID = m_item->getAmartureID();
    mv::Node* render = AniList::getInstance()->getAnimationByID(aniID);
    mv::Timeline* timeline =
        render ? AniList::getInstance()->getActionTimeByID(aniID, false, false) : nullptr;
    // Both parts are needed, and nothing is stored in the members until both are there.
    if (!render || !timeline) {
        mv::logError("ItemWidget: item %d has no animation %d; the item is not built", m_itemID, aniID);
        return false;
    }
    m_render = render;
    m_actionTimeline = timeline;
    render->runAction(timeline);
    timeline->gotoFrameAndPause(0);
    timeline->play(kStandAnimation, true);
    buildTips();
    // Animated items get a detector whatever their trigger type, picture items only for type 2.
    // Its callbacks use a plain this; the detector becomes a child of the widget in doWidget.
    m_touchManager = CTouchManager::create(
        this, [this](int kind, const mv::Vec2& point) { gestureClickCallBack(kind, point); },
        [this](int kind) { gestureCallBack(kind); });
    return true;
}

void ItemWidget::buildTips() {
    const int tipsID = m_item->getTipsArmatureID();
    // An id of 0 or below means the item has no tips. Tips are optional, so a missing animation
    // does not stop the item from being built either.
    if (tipsID <= 0)
        return;
    mv::Node* tips = AniList::getInstance()->getAnimationByID(tipsID);
    if (!tips)
        return;
    if (mv::Timeline* timeline = AniList::getInstance()->getActionTimeByID(tipsID, false, false)) {
        tips->runAction(timeline);
        timeline->play(AniList::getInstance()->getAnimationName(tipsID), true);
    }
    tips->setVisible(false);
    // The tips sit at the marker dot, or at the render's origin without one. As a child of the
    // render they move along with it.
    mv::Node* dot = m_render->findDescendantByName(kTipsDotName);
    tips->setPosition(dot ? dot->getPosition() : mv::Vec2{0, 0});
    m_render->addChild(tips);
    m_tips = tips;
}

void ItemWidget::showPicture(const std::string& file) {
    // The cast fails for an animated render, which makes this call do nothing there.
    auto* picture = dynamic_cast<mv::ImageView*>(m_render);
    if (!picture || file.empty())
        return;
    bool framed = mv::SpriteFrameCache::getInstance().findSpriteFrame(file) != nullptr;
    picture->ignoreContentAdaptWithSize(true);
    picture->loadTexture(file, framed ? mv::PictureType::Frame : mv::PictureType::File);
}

void ItemWidget::setDefaultPosition(const mv::Vec2& position) {
    m_defaultPosition = position;
    if (m_image)
        m_image->setPosition(position);
}

void ItemWidget::setDefaultZOrder(int z) {
    m_defaultZOrder = z;
    if (m_image)
        m_image->setLocalZOrder(z);
}

void ItemWidget::setDefaultScale(float scale) {
    m_defaultScale = scale;
    if (m_image)
        m_image->setScale(scale);
}

void ItemWidget::setEnabled(bool enabled) {
    // The image's touch flag is the only store of the enabled state, so switching touch on the
    // image directly changes isEnabled too.
    if (m_image)
        m_image->setTouchEnabled(enabled);
}

bool ItemWidget::isEnabled() const {
    return m_image && m_image->isTouchEnabled();
}

void ItemWidget::reset() {
    stopHeldSound();
    if (m_image) {
        // Actions must stop before the home values are set, or a slide still running would move
        // the image away again.
        m_image->stopAllActions();
        m_image->setTouchEnabled(false);
        m_image->setPosition(getDefaultPosition());
        m_image->setLocalZOrder(m_defaultZOrder);
        m_image->setScale(m_defaultScale);
        m_image->setVisible(true);
    }
    m_targets.clear();
    setNodeMark(0);
    m_isDirty = false;
}

void ItemWidget::setTargetWidget(mv::Widget* target) {
    // Null is ignored, but the same target added twice is kept twice, and the order of adding
    // decides which is first.
    if (target)
        m_targets.emplace_back(target);
}

mv::Widget* ItemWidget::getTargetWidget() const {
    return m_targets.empty() ? nullptr : m_targets.front().get();
}

mv::Widget* ItemWidget::getCollideTarget() const {
    // The index may be older than the list: after index 2 was hit and the targets were cleared, 2
    // >= 0 holds and null is returned.
    if (m_hitIndex < 0 || static_cast<size_t>(m_hitIndex) >= m_targets.size())
        return nullptr;
    return m_targets[static_cast<size_t>(m_hitIndex)].get();
}

void ItemWidget::changeTargetWidget(mv::Widget* target) {
    if (!m_item || m_item->getTriggerType() != 2) {
        mv::logError("Assert failed: %s", "Change Target is working in  TriggerType2  Mode");
        mv::logError("%s function:%s line:%d", "Classes/GUI/Item/ItemWidget", "changeTargetWidget", 566);
    }
    m_targets.clear();
    setTargetWidget(target);
    // The wait runs as an action of this widget, so the captured this belongs to the node that
    // runs it.
    runAction(mv::Sequence::create(mv::DelayTime::create(0.5f),
                                   mv::CallFunc::create([this] { playTriggerSpineAnimation(); })));
}

void ItemWidget::runCallback(const Callback& callback) {
    // A copy: the callback may replace itself or remove the widget from the tree.
    if (Callback copy = callback) {
        mv::RefPtr<ItemWidget> keep(this);
        copy(this);
    }
}

void ItemWidget::onItemTrigger() {
    runCallback(m_onTrigger);
}

void ItemWidget::onFinishTriggerAnimation() {
    runCallback(m_onFinishTrigger);
}

void ItemWidget::onItemHit() {
    runCallback(m_onItemHit);
}

void ItemWidget::onExit() {
    stopHeldSound();
    Node::onExit();
}
