/*
 * Turns the touches on one placed piece into selecting, dragging, turning and resizing. The piece
 * builds its sprites and touch listener when it first enters the scene, and from then on m_Status
 * decides what a touch means: 0 hands it to the owner through report, anything else keeps it here.
 * What onTouchBegan records about the press (inside or outside the circle, start angle, distance,
 * rotation and scale) is what the later moves are measured against. Scale and rotation live on the
 * two child sprites, not on the node itself.
 */
#include "GUI/Control/DecorationNode.h"

#include <algorithm>
#include <cmath>

#include "GUI/Control/DecorationPicture.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace {
// std::atan2 answers in radians, while sprites are rotated in degrees.
constexpr float kDegreesPerRadian = 57.2958f;
}  // namespace

DecorationNode* DecorationNode::create() {
    return mv::initAndAutorelease(new (std::nothrow) DecorationNode());
}

// The listener's callbacks hold a bare pointer to this piece, so it has to leave the dispatcher
// before the piece is gone.
DecorationNode::~DecorationNode() {
    if (m_listener)
        mv::Director::getInstance().getEventDispatcher().removeEventListener(m_listener.get());
}

bool DecorationNode::init() {
    return Sprite::init();
}

// Has to come before the piece first enters the scene: createUI reads the icon once and does not
// run again. A type outside 1 to 4 is stored but leaves the icon as it was.
void DecorationNode::setItemID(int itemID, int type) {
    m_ItemID = itemID;
    m_Type = type;
    if (type >= 1 && type <= 4)
        m_Icon = DecorationPicture::pathOf(type, itemID);
}

// Before createUI has made the circle, this stores the number and nothing is shown.
void DecorationNode::setStatus(int status) {
    m_Status = status;
    if (m_Circle)
        m_Circle->setVisible(status != 0);
}

float DecorationNode::getScale() const {
    return m_ItemSprite ? m_ItemSprite->getScaleX() : 1.0f;
}

float DecorationNode::getRotation() const {
    return m_ItemSprite ? m_ItemSprite->getRotation() : 0.0f;
}

void DecorationNode::onEnter() {
    Sprite::onEnter();
    if (!m_built)
        createUI();
}

void DecorationNode::createUI() {
    // Set first, so that entering the scene again does not add a second pair of sprites and a
    // second listener.
    m_built = true;
    if (m_Icon.empty())
        mv::logError("Assert failed: %s", "Icon is nil");
    mv::Texture* picture = m_Icon.empty() ? nullptr : mv::TextureCache::getInstance().addImage(m_Icon);
    mv::Texture* circle = mv::TextureCache::getInstance().addImage(kCirclePicture);
    // A piece without a picture still shows its circle, so the child can find it and move it off.
    m_Size = picture ? picture->getContentSize() : circle ? circle->getContentSize() : mv::Size{};
    setContentSize(m_Size);

    m_ItemSprite = picture ? mv::Sprite::createWithTexture(picture) : mv::Sprite::create();
    m_ItemSprite->setAnchorPoint({0.5f, 0.5f});
    m_ItemSprite->setPosition(centre());
    addChild(m_ItemSprite, 0);

    m_Circle = circle ? mv::Sprite::createWithTexture(circle) : mv::Sprite::create();
    m_Circle->setPosition(centre());
    m_Circle->setVisible(false);
    addChild(m_Circle, 1);
    m_Radius = m_Circle->getContentSize().width / 2;

    m_listener = mv::EventListenerTouchOneByOne::create();
    // A touch that onTouchBegan accepts goes no further; one it refuses carries on to the
    // listeners below.
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](mv::Touch* t, mv::Event*) { return onTouchBegan(t); };
    m_listener->onTouchMoved = [this](mv::Touch* t, mv::Event*) { onTouchMoved(t); };
    m_listener->onTouchEnded = [this](mv::Touch* t, mv::Event*) { onTouchEnded(t); };
    m_listener->onTouchCancelled = [this](mv::Touch* t, mv::Event*) { onTouchCanceled(t); };
    mv::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener.get(),
                                                                                            this);
    // A new piece starts out selected, whatever status was set before it was built.
    setStatus(1);
}

mv::Vec2 DecorationNode::centre() const {
    return {getContentSize().width / 2, getContentSize().height / 2};
}

float DecorationNode::distanceFromCentre(mv::Touch* touch) const {
    return convertToNodeSpace(touch->getLocation()).distance(centre());
}

float DecorationNode::angleFromCentre(mv::Touch* touch) const {
    mv::Vec2 d = convertToNodeSpace(touch->getLocation()) - centre();
    return std::atan2(d.y, d.x) * kDegreesPerRadian;
}

bool DecorationNode::insideCircle(mv::Touch* touch) const {
    // m_Radius is the circle's unscaled half width, and node space is not scaled with the picture,
    // so the scale is applied here. A radius of 60 at scale 1.5 accepts touches closer than 90 to
    // the centre.
    return distanceFromCentre(touch) < m_Radius * getScale();
}

void DecorationNode::report(mv::Touch* touch, mv::TouchEventType type) {
    // Stored before the callback runs, so the owner can read the finger's position through
    // getTouch.
    m_Touch = touch;
    // A copy and a reference: the owner may replace the callback or remove the piece.
    if (mv::Widget::TouchCallback callback = m_TouchCallback) {
        mv::RefPtr<DecorationNode> keep(this);
        callback(this, type);
    }
}

bool DecorationNode::onTouchBegan(mv::Touch* touch) {
    m_bIsMoving = false;
    if (m_Status == 0) {
        if (!insideCircle(touch))
            return false;
        report(touch, mv::TouchEventType::Began);
        return true;
    }
    m_PressedInside = insideCircle(touch);
    if (!m_PressedInside) {
        // The start values are needed for a press outside the circle alone: a drag from inside
        // ends in deselection and does not reach turnAndResize.
        m_StartRotation = m_ItemSprite->getRotation();
        m_StartAngle = angleFromCentre(touch);
        m_StartDistance = distanceFromCentre(touch);
        m_StartScale = m_ItemSprite->getScaleX();
    }
    return true;
}

void DecorationNode::onTouchMoved(mv::Touch* touch) {
    mv::logDebug("_bIsMoving=%d", m_bIsMoving ? 1 : 0);
    if (!m_bIsMoving) {
        float moved = touch->getStartLocation().distance(touch->getLocation());
        if (moved > kDragThreshold) {
            m_bIsMoving = true;
            mv::logDebug("distance=%f   ,   distance2=%f ", static_cast<double>(kDragThreshold),
                         static_cast<double>(moved));
        }
    }
    if (m_Status == 0) {
        m_Touch = touch;
        if (m_bIsMoving)
            report(touch, mv::TouchEventType::Moved);
        return;
    }
    if (!m_bIsMoving)
        return;
    if (m_PressedInside) {
        // The owner has not heard of this touch yet, so it gets Began first. With the status now
        // 0, the next moves take the branch above and arrive as Moved.
        setStatus(0);
        report(touch, mv::TouchEventType::Began);
        return;
    }
    turnAndResize(touch);
}

void DecorationNode::turnAndResize(mv::Touch* touch) {
    // By how much the finger turned and stretched since it came down, so the piece never jumps to
    // the finger's absolute angle at the first move.
    float turned = angleFromCentre(touch) - m_StartAngle;
    // Sprite rotation grows clockwise and atan2 grows counter-clockwise, hence the minus. When the
    // angle wraps, say from 170 to -170, turned is -340 rather than 20, which gives the same
    // picture because the two differ by a full turn.
    float rotation = m_StartRotation - turned;
    m_ItemSprite->setRotation(rotation);
    m_Circle->setRotation(rotation);
    if (m_StartDistance > 0) {
        // From scale 1, a finger going from 80 to 120 units away gives 1.5; at 200 units the raw
        // 2.5 is held at 1.5. A start distance of 0 skips resizing, as there is no ratio to take.
        float scale =
            std::clamp(m_StartScale * distanceFromCentre(touch) / m_StartDistance, kMinScale, kMaxScale);
        m_ItemSprite->setScale(scale);
        m_Circle->setScale(scale);
        // The box follows the size, so hit tests and the owner's bounds see the piece as drawn.
        setContentSize({m_Size.width * scale, m_Size.height * scale});
        // The new box has moved the centre: a 100 by 80 piece at scale 1.5 becomes 150 by 120,
        // with its centre at (75, 60) instead of (50, 40).
        m_ItemSprite->setPosition(centre());
        m_Circle->setPosition(centre());
    }
}

void DecorationNode::onTouchEnded(mv::Touch* touch) {
    // A quick flick may arrive with no move in between, so the distance is tested again here;
    // otherwise it would count as a tap and toggle the selection.
    if (!m_bIsMoving && touch->getStartLocation().distance(touch->getLocation()) > kDragThreshold)
        m_bIsMoving = true;
    if (m_Status == 0) {
        // Ended goes out before the status changes, so the owner's callback still sees an
        // unselected piece.
        report(touch, mv::TouchEventType::Ended);
        if (!m_bIsMoving)
            setStatus(1);
        return;
    }
    if (!m_bIsMoving)
        setStatus(0);
}

// A cancelled touch finishes like a released one, so an owner that was given Began also gets
// Ended.
void DecorationNode::onTouchCanceled(mv::Touch* touch) {
    onTouchEnded(touch);
}
