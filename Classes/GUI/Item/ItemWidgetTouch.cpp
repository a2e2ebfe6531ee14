/*
 * Turns the touches on an item's picture into a click or a drag, and a drag that meets a target
 * into the item's trigger. The listener sorts the events; while the finger moves, the picture
 * follows it, a collision test stores its result in m_hitIndex, and the trigger type picks what a
 * hit does. A release sends the picture home, or off the screen once the item is dirty. Picture
 * positions are set in the space of its parent, while collisions are tested in world space, so
 * points are converted on the way.
 */
#include <cmath>

#include "Common/GTools.h"
#include "GUI/Control/CTouchManager.h"
#include "GUI/Item/ItemWidget.h"
#include "Json/Item.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/timeline/Timeline.h"

namespace {
constexpr const char* kBlockPanelName = "Panel_Block";
constexpr float kRetouchSeconds = 1.0f;

float secondsFor(const mv::Vec2& from, const mv::Vec2& to) {
    // A flight's time grows with its length, so the speed stays the same: twice kPointsPerSecond
    // takes 2 s. Both points must be in the same space.
    return from.distance(to) / ItemWidget::kPointsPerSecond;
}
}  // namespace

mv::Vec2 ItemWidget::toImageParent(const mv::Vec2& worldPoint) const {
    mv::Node* parent = m_image ? m_image->getParent() : nullptr;
    return parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
}

mv::Vec2 ItemWidget::worldPositionOf(const mv::Node* node) const {
    // The node must not be null. Without a parent its own position already counts as the world
    // position.
    mv::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void ItemWidget::onItemTouchListener(mv::Ref*, mv::TouchEventType type) {
    // The handlers below rely on this test: TouchBegin, TouchMove and TouchEnd use m_item and
    // m_image without one of their own.
    if (m_finished || !m_item || !m_image)
        return;
    // An item that cannot be dragged answers a finished touch only; a canceled one does not click.
    if (!m_draggable) {
        if (type == mv::TouchEventType::Ended)
            TouchClick();
        return;
    }
    switch (type) {
        case mv::TouchEventType::Began:
            TouchBegin();
            break;
        case mv::TouchEventType::Moved:
            TouchMove();
            break;
        case mv::TouchEventType::Ended:
        // A canceled touch counts as a release, otherwise the picture would stay where the finger
        // left it.
        case mv::TouchEventType::Canceled:
            TouchEnd();
            break;
    }
}

void ItemWidget::TouchClick() {
    onItemClick();
}

void ItemWidget::TouchBegin() {
    m_image->setPosition(toImageParent(m_image->getTouchBeganPosition()));
    if (m_actionTimeline && m_item->getAniType() == 1) {
        m_actionTimeline->pause();
        m_actionTimeline->play("aniTouch", false);
        if (m_item->getTriggerType() == 1) {
            mv::Timeline* timeline = m_actionTimeline.get();
            // "aniTouch" plays once, then "aniDraging" loops while the item is held. The callback
            // clears itself so that the loop's own last frame does not start it again.
            timeline->setLastFrameCallFunc([timeline] {
                timeline->play("aniDraging", true);
                timeline->clearLastFrameCallFunc();
            });
        }
    }
    onItemTouch();
}

void ItemWidget::onItemTouch() {
    // The held sound is the second entry of the item's sound ids. It is not started again while
    // m_heldSoundOn is set.
    if (hasHeldSound() && !m_heldSoundOn) {
        SoundManage::instance()->playSound(m_item->getSoundID()[1], true, true);
        m_heldSoundOn = true;
    }
    // Cuts short a flight home still running from restoreItem, which would pull the picture from
    // the finger and reset its scale and z order at the end.
    m_image->stopAllActions();
    m_image->runAction(mv::ScaleTo::create(kScaleSeconds, m_touchScale));
    m_image->setScale(m_touchScale);
    m_image->setLocalZOrder(m_holdZOrder);
    if (!isAnimated() && !m_touchImageFile.empty())
        showPicture(m_touchImageFile);
    runCallback(m_onTouch);
}

void ItemWidget::TouchMove() {
    m_image->setPosition(toImageParent(m_image->getTouchMovePosition()));
    // Tested at each move, so an item that stays over its target can hit it again with the next
    // move.
    m_hitIndex = checkCollidWithTarget();
    if (m_hitIndex < 0)
        return;
    switch (m_item->getTriggerType()) {
        case 2:
            playTriggerSpineAnimation();
            break;
        case 0:
            playTriggerAnimation();
            break;
        case 1: {
            mv::Widget* target = m_targets[static_cast<size_t>(m_hitIndex)].get();
            // The tag counts how often the target still takes the item. From 3, three moves over
            // it give 2, 1 and 0; at 0 checkCollidWithTarget passes the target by.
            target->setTag(std::max(0, target->getTag() - 1));
            onItemTrigger();
            break;
        }
        default:
            break;
    }
}

mv::Node* ItemWidget::probe() const {
    const std::string& block = m_item->getBlockName();
    if (!block.empty()) {
        mv::Node* owner = isAnimated() ? m_render : static_cast<mv::Node*>(m_image);
        // An animated item's block is looked for under the render node, another's under the
        // picture. When it is not found, the whole picture is the probe.
        if (mv::Node* found = owner ? owner->findDescendantByName(block) : nullptr)
            return found;
    }
    return m_image;
}

// A target with a "Panel_Block" child is hit through that child when the item names a probe of
// its own: the panel marks the part of the target that takes items (the bowl's mouth, not its rim).
mv::Node* ItemWidget::collisionBox(mv::Widget* target) const {
    if (m_item->getBlockName().empty())
        return target;
    if (mv::Node* panel = target->getChildByName(kBlockPanelName))
        return panel;
    return target;
}

// Gives the index of the first target hit in the order of m_targets, so the earlier one wins where
// two overlap, or -1 for none.
int ItemWidget::checkCollidWithTarget() {
    if (!m_item || !m_image)
        return -1;
    mv::Node* itemProbe = probe();
    const mv::Rect probeRect = GTools::toWorldRect(itemProbe);
    const mv::Vec2 probePoint = GTools::toWorldPoint(itemProbe);
    for (size_t i = 0; i < m_targets.size(); ++i) {
        mv::Widget* target = m_targets[i].get();
        mv::Node* box = collisionBox(target);
        if (!box || target->getTag() <= 0)
            continue;
        const mv::Rect boxRect = GTools::toWorldRect(box);
        // Type 0 needs only an overlap; other types need the probe's point inside the box. Take a
        // probe from x 0 to 100 with its point at 50, and a box from 90 to 200 at the same height:
        // type 0 hits, the others miss.
        bool hit =
            m_collisionType == 0 ? probeRect.intersectsRect(boxRect) : boxRect.containsPoint(probePoint);
        if (hit)
            return static_cast<int>(i);
    }
    return -1;
}

// With a trigger animation the item flies into the target and is used up there; without one it
// triggers on the spot and goes home.
void ItemWidget::playTriggerAnimation() {
    mv::logDebug("triggerAnimation=%d", m_item->getTriggerAnimation());
    stopHeldSound();
    mv::Widget* target = getCollideTarget();
    if (m_item->getTriggerAnimation() != 0 && target) {
        m_image->setTouchEnabled(false);
        mv::Vec2 end = toImageParent(worldPositionOf(target));
        // With its anchor at (0, 0) a target's position is its corner, so half its size is added
        // to reach the middle: 200 by 100 at (300, 50) gives (400, 100).
        if (target->getAnchorPoint() == mv::Vec2{0, 0})
            end += mv::Vec2{target->getContentSize().width / 2, target->getContentSize().height / 2};
        float seconds = secondsFor(m_image->getPosition(), end);
        // Move, fade and scaling share one duration and end together; only then does the item
        // trigger, hide and finish, in that order.
        m_image->runAction(mv::Sequence::create(
            mv::Spawn::create(mv::MoveTo::create(seconds, end), mv::FadeOut::create(seconds),
                              mv::ScaleTo::create(seconds, target->getScaleX())),
            mv::CallFunc::create([this] { onItemTrigger(); }), mv::Hide::create(),
            mv::CallFunc::create([this] { onFinishTriggerAnimation(); })));
        return;
    }
    // The callbacks may let go of the widget or its picture. The reference keeps the widget alive
    // to the end of the method, and the picture is tested again below.
    mv::RefPtr<ItemWidget> keep(this);
    onItemTrigger();
    onFinishTriggerAnimation();
    restoreItem();
    if (!m_image)
        return;
    m_image->setTouchEnabled(false);
    // The wait runs on the widget, not on the picture: a stopAllActions on the picture would drop
    // it and leave the touch off.
    runAction(mv::Sequence::create(mv::DelayTime::create(kRetouchSeconds), mv::CallFunc::create([this] {
                                       if (m_image)
                                           m_image->setTouchEnabled(true);
                                   })));
}

void ItemWidget::playTriggerSpineAnimation() {
    mv::Widget* target = getTargetWidget();
    if (!target || !m_image)
        return;
    stopHeldSound();
    m_image->setTouchEnabled(false);
    mv::Vec2 end = toImageParent(worldPositionOf(target));
    float seconds = secondsFor(m_image->getPosition(), end);
    // Ends the scaling begun by onItemTouch, which would compete with the one below. It has to
    // come before the new action, or it would stop that too.
    m_image->stopAllActions();
    m_image->runAction(
        mv::Sequence::create(mv::Spawn::create(mv::MoveTo::create(seconds, end),
                                               mv::ScaleTo::create(seconds, target->getScaleX())),
                             mv::CallFunc::create([this] { onSettled(); })));
}

// Runs when the flight of playTriggerSpineAnimation lands; the item stays on the target instead of
// going home.
void ItemWidget::onSettled() {
    mv::logDebug("Action_TriggerStand=%s", "aniTriggerStand");
    if (m_actionTimeline) {
        mv::Timeline* timeline = m_actionTimeline.get();
        timeline->pause();
        timeline->play("aniTrigger", false);
        timeline->setLastFrameCallFunc([this, timeline] {
            showGestureTips();
            timeline->clearLastFrameCallFunc();
        });
    }
    if (m_touchManager)
        m_touchManager->addTouchCallback();
    showGestureTips();
}

void ItemWidget::TouchEnd() {
    m_image->setPosition(toImageParent(m_image->getTouchEndPosition()));
    if (m_actionTimeline && m_item->getAniType() == 1) {
        m_actionTimeline->pause();
        m_actionTimeline->play("aniRelease", false);
    }
    onItemRelease(false);
}

// With keep set, the picture stays where it was let go. The release callback runs last in both
// cases.
void ItemWidget::onItemRelease(bool keep) {
    stopHeldSound();
    if (!keep)
        restoreItem();
    runCallback(m_onRelease);
}

void ItemWidget::restoreItem() {
    if (!m_image || !m_item)
        return;
    m_image->stopAllActions();
    if (!isAnimated() && !m_standImageFile.empty())
        showPicture(m_standImageFile);
    // After a release during "aniTouch" the callback would still be waiting and would start the
    // dragging loop on an item already let go.
    if (m_actionTimeline && m_item->getAniType() == 1 && m_item->getTriggerType() == 1)
        m_actionTimeline->clearLastFrameCallFunc();
    const float standScale = m_item->getStandScale();
    if (!m_isDirty) {
        if (m_actionTimeline && m_item->getAniType() == 1) {
            m_actionTimeline->pause();
            m_actionTimeline->play("aniRelease", false);
        }
        // The z order is reset only on landing, so the picture keeps its held order in flight. The
        // last step also replaces the stand scale by the default one.
        m_image->runAction(mv::Sequence::create(
            mv::MoveTo::create(secondsFor(m_image->getPosition(), m_defaultPosition), m_defaultPosition),
            mv::ScaleTo::create(kScaleSeconds, standScale), mv::CallFunc::create([this] {
                m_image->setPosition(getDefaultPosition());
                m_image->setLocalZOrder(m_defaultZOrder);
                m_image->setScale(m_defaultScale);
                stopHeldSound();
            })));
        return;
    }
    m_image->setTouchEnabled(false);
    // A dirty item leaves sideways at its present height: with a window 1280 wide it goes to x
    // -1280, then is hidden.
    mv::Vec2 offScreen{-mv::Director::getInstance().getWinSize().width, m_image->getPositionY()};
    m_image->runAction(
        mv::Sequence::create(mv::MoveTo::create(secondsFor(m_image->getPosition(), offScreen), offScreen),
                             mv::ScaleTo::create(kScaleSeconds, standScale), mv::CallFunc::create([this] {
                                 m_image->setLocalZOrder(m_defaultZOrder);
                                 m_image->setScale(m_defaultScale);
                                 m_image->setVisible(false);
                                 stopHeldSound();
                             })));
}
