/*
 * Turns taps and strokes into hits on the first target. A gesture that passes the checks starts
 * doGesture; its landing lowers the target's tag, and its end either shows the tips for the next
 * gesture or closes the item and sends it off. Items with a hit animation reach landing and end
 * through timeline callbacks, the others within the same call.
 */
#include "GUI/Control/CTouchManager.h"
#include "GUI/Item/ItemWidget.h"
#include "Json/Item.h"
#include "engine/base/Log.h"
#include "engine/timeline/Timeline.h"

namespace {
constexpr const char* kHitAnimation = "aniHit";
constexpr const char* kHitEvent = "OnHit";

bool isBusy(const mv::Timeline* timeline) {
    return timeline && timeline->isPlaying();
}
}  // namespace

void ItemWidget::gestureClickCallBack(int kind, const mv::Vec2&) {
    mv::logDebug("ClickCallBack ,nInputKind=%d", kind);
    // A gesture made while an animation plays is dropped, not queued, so hits cannot overlap.
    if (m_finished || !m_item || isBusy(m_actionTimeline.get()))
        return;
    if (m_item->getGestureID() == 0)
        doGesture();
}

void ItemWidget::gestureCallBack(int kind) {
    mv::logDebug("GestureCallBack : path =%d", kind);
    if (m_finished || !m_item || isBusy(m_actionTimeline.get()))
        return;
    if (m_item->getGestureID() == 1 || m_item->getGestureID() == 2)
        doGesture();
}

void ItemWidget::doGesture() {
    mv::Widget* target = getTargetWidget();
    if (!target)
        return;
    // A tag of 1 means this is the last hit. The flag is set at its start so that further gestures
    // are refused while it plays; with tag 2 the first hit leaves 1 and the second one finishes.
    if (target->getTag() <= 1)
        m_finished = true;
    hideGestureTips();
    mv::Timeline* timeline = m_actionTimeline.get();
    if (!timeline || !timeline->hasAnimation(kHitAnimation)) {
        // A picture item has no work to show: the hit lands at once.
        onItemHitBegan();
        onHitLanded();
        onHitEnded();
        return;
    }
    // Both callbacks are in place before play, so the event and the last frame of this run find
    // them.
    timeline->setFrameEventCallFunc([this](const std::string& name) {
        mv::logDebug("_actionTimeline->setFrameEventCallFunc");
        if (name == kHitEvent)
            onHitLanded();
    });
    timeline->setLastFrameCallFunc([this] { onHitEnded(); });
    timeline->pause();
    timeline->play(kHitAnimation, false);
    onItemHitBegan();
}

void ItemWidget::onHitLanded() {
    // The tag drops before the hit callback runs, so the callback reads the number of hits still
    // left.
    if (mv::Widget* target = getTargetWidget())
        target->setTag(std::max(0, target->getTag() - 1));
    onItemHit();
}

void ItemWidget::onHitEnded() {
    mv::RefPtr<ItemWidget> keep(this);
    onItemHitEnd();
    mv::logDebug("_actionTimeline->setLastFrameCallFunc");
    if (mv::Timeline* timeline = m_actionTimeline.get()) {
        // Cleared before the next animation starts, or the last frame of that one would come back
        // here as another hit's end.
        timeline->clearFrameEventCallFunc();
        timeline->clearLastFrameCallFunc();
        timeline->play("aniTriggerStand", false);
    }
    mv::Widget* target = getTargetWidget();
    if (target && target->getTag() > 0) {
        showGestureTips();
        return;
    }
    hideGestureTips();
    // Gesture input is cut before the finish callback. That callback in turn runs before
    // restoreItem, so a setIsDirty made in it still decides whether the item goes home or off the
    // screen.
    if (m_touchManager)
        m_touchManager->removeTouchCallback();
    onFinishTriggerAnimation();
    restoreItem();
}

void ItemWidget::showGestureTips() {
    if (m_tips)
        m_tips->setVisible(true);
}

void ItemWidget::hideGestureTips() {
    if (m_tips)
        m_tips->setVisible(false);
}
