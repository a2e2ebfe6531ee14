/*
 * Handles touches, size and cloning for UI widgets. A listener, made when touch is first needed,
 * feeds the four touch phases; each phase goes first to the scrolling ancestor, if there is one,
 * and then to the widget's own callbacks. Two references track this separately: m_touch for the
 * widget's own reporting and m_forwardedTouch for the ancestor, so one can end while the other
 * goes on. Size changes pass through updateContentSizeFromRenderer, which picks the custom or the
 * measured size. A clone is an empty instance that copyProperties fills in a fixed order.
 */
#include "engine/ui/Widget.h"

#include <new>

#include "engine/base/Factory.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/ui/NodeCloner.h"

namespace mv {

Widget* Widget::create() {
    return initAndAutorelease(new (std::nothrow) Widget());
}

Widget::~Widget() = default;

bool Widget::init() {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

// ---- touch state

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) {
        if (enabled)
            ensureListener();  // the director may have dropped every listener since
        return;
    }
    // Set before ensureListener, which reads the flag through updateListenerState. Turning touch
    // off keeps the listener but disables it.
    m_touchEnabled = enabled;
    if (enabled)
        ensureListener();
    updateListenerState();
}

void Widget::setSwallowTouches(bool swallow) {
    m_swallowTouches = swallow;
    if (m_listener)
        m_listener->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Overrides any earlier setBright. Both flags are set before updateListenerState, because
    // dropping a touch there can already call onPressStateChanged.
    m_bright = enabled;
    updateListenerState();
    onPressStateChanged();
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    onPressStateChanged();
}

void Widget::ensureListener() {
    if (!m_listener) {
        m_listener = EventListenerTouchOneByOne::create();
        // The lambdas hold a bare pointer: a RefPtr to the widget would form a cycle with
        // m_listener, and the widget would not be freed.
        m_listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
        m_listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
        m_listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
        m_listener->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
        m_listener->setSwallowTouches(m_swallowTouches);
    }
    // Checked apart from creation, since an existing listener may have been removed from the
    // dispatcher; it is then registered again, not twice.
    if (!m_listener->isRegistered())
        Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener.get(),
                                                                                            this);
    updateListenerState();
}

void Widget::updateListenerState() {
    const bool active = m_touchEnabled && m_enabled;
    if (m_listener)
        m_listener->setEnabled(active);
    if (!active)
        dropCurrentTouch();
}

void Widget::dropCurrentTouch() {
    m_touch = nullptr;
    // m_forwardedTouch and m_scrollingAncestor are set and cleared together, so testing one is
    // enough. Both move into locals before the call, so a nested drop finds nothing left to cancel
    // and the list stays alive. The widget's own callbacks are not told.
    if (m_forwardedTouch) {
        RefPtr<Touch> touch = std::move(m_forwardedTouch);
        RefPtr<Widget> list = std::move(m_scrollingAncestor);
        list->interceptTouchEvent(TouchEventType::Canceled, this, touch.get());
    }
    setHighlighted(false);
}

void Widget::onEnter() {
    Node::onEnter();
    if (m_touchEnabled)
        ensureListener();
}

void Widget::onExit() {
    // A touch does not survive leaving the stage: the dispatcher skips this widget from now on.
    dropCurrentTouch();
    Node::onExit();
}

// ---- hit test

bool Widget::hitTest(const Vec2& worldPoint) const {
    // The point is converted to the widget's own space, so a plain rectangle from (0, 0) fits even
    // a scaled or rotated widget.
    const Size& size = getContentSize();
    return Rect{0, 0, size.width, size.height}.containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    // Starts at the parent, so the widget's own clipping plays no part; plain nodes are passed
    // over.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && widget->isClippingEnabled() && !widget->hitTest(worldPoint))
            return false;
    }
    return true;
}

Widget* Widget::findScrollingAncestor() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->isScrollingContainer())
            return widget;
    }
    return nullptr;
}

// ---- touch phases

bool Widget::onTouchBegan(Touch* touch) {
    const Vec2 point = touch->getLocation();
    if (!m_touchEnabled || !m_enabled || !isVisibleInTree() || !hitTest(point) ||
        !isClippingParentContainsPoint(point))
        return false;
    // The list or a callback may release the last other reference to this widget; this one keeps
    // it alive until the method returns.
    RefPtr<Widget> keep(this);
    m_touch = touch;
    m_touchBeganPosition = point;
    m_touchMovePosition = point;
    m_touchEndPosition = point;
    setHighlighted(true);
    if (m_propagateTouchEvents) {
        if (Widget* list = findScrollingAncestor()) {
            m_forwardedTouch = touch;
            m_scrollingAncestor = list;
            list->interceptTouchEvent(TouchEventType::Began, this, touch);
        }
    }
    dispatchTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    RefPtr<Widget> keep(this);
    const bool own = m_touch.get() == touch;
    // A touch that was dropped matches neither reference, so its later moves are ignored.
    if (!own && m_forwardedTouch.get() != touch)
        return;
    const Vec2 point = touch->getLocation();
    m_touchMovePosition = point;
    if (m_forwardedTouch.get() == touch) {
        // A copy, because the call may lead to dropCurrentTouch, which empties
        // m_scrollingAncestor.
        RefPtr<Widget> list = m_scrollingAncestor;
        list->interceptTouchEvent(TouchEventType::Moved, this, touch);
    }
    // After a takeover m_touch is null but m_forwardedTouch remains, so the list keeps receiving
    // moves through this widget while its own callbacks stay silent.
    if (m_touch.get() != touch)
        return;  // taken over by the list, or dropped meanwhile
    // Sliding off only removes the highlight; the touch is kept, and sliding back restores it.
    setHighlighted(hitTest(point) && isClippingParentContainsPoint(point));
    dispatchTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch) {
    RefPtr<Widget> keep(this);
    if (m_touch.get() != touch && m_forwardedTouch.get() != touch)
        return;
    const Vec2 point = touch->getLocation();
    m_touchEndPosition = point;
    if (m_forwardedTouch.get() == touch) {
        RefPtr<Widget> list = std::move(m_scrollingAncestor);
        // Cleared before the call, so that a drop caused by the list does not send it a Canceled
        // as well.
        m_forwardedTouch = nullptr;
        list->interceptTouchEvent(TouchEventType::Ended, this, touch);
    }
    if (m_touch.get() != touch)
        return;
    // Cleared before the callbacks run: one that disables the widget then finds no touch to drop,
    // and the final phase is still delivered.
    m_touch = nullptr;
    const bool over = hitTest(point) && isClippingParentContainsPoint(point);
    setHighlighted(false);
    dispatchTouchEvent(over ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(Touch* touch) {
    RefPtr<Widget> keep(this);
    if (m_touch.get() != touch && m_forwardedTouch.get() != touch)
        return;
    m_touchEndPosition = touch->getLocation();
    // Same order as in onTouchEnded: the list hears first, and the widget reports only if it still
    // owns the touch.
    if (m_forwardedTouch.get() == touch) {
        RefPtr<Widget> list = std::move(m_scrollingAncestor);
        m_forwardedTouch = nullptr;
        list->interceptTouchEvent(TouchEventType::Canceled, this, touch);
    }
    if (m_touch.get() != touch)
        return;
    m_touch = nullptr;
    setHighlighted(false);
    dispatchTouchEvent(TouchEventType::Canceled);
}

void Widget::interceptTouchEvent(TouchEventType, Widget*, Touch*) {}

void Widget::cancelTouchTakenOver(Touch* touch) {
    if (m_touch.get() != touch)
        return;
    RefPtr<Widget> keep(this);
    // m_forwardedTouch is left alone on purpose of the takeover: the list still gets its moves and
    // its end through this widget.
    m_touch = nullptr;
    m_touchEndPosition = touch->getLocation();
    setHighlighted(false);
    dispatchTouchEvent(TouchEventType::Canceled);
}

void Widget::dispatchTouchEvent(TouchEventType type) {
    // Copies: a callback may replace itself, or remove the widget from the tree.
    if (TouchCallback callback = m_touchCallback)
        callback(this, type);
    // The click callback is read after the touch callback has run, so a change made there applies
    // to this same release. The callers here hold a reference, which keeps the widget valid even
    // if it was removed.
    if (type == TouchEventType::Ended) {
        if (ClickCallback click = m_clickCallback)
            click(this);
    }
}

// ---- size

void Widget::setContentSize(const Size& size) {
    // Stored even while adapting: with a text measuring 120 by 30, setting 200 by 50 leaves the
    // content at 120 by 30, and ignoreContentAdaptWithSize(false) later brings up 200 by 50.
    m_customSize = size;
    updateContentSizeFromRenderer();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    m_ignoreSize = ignore;
    updateContentSizeFromRenderer();
}

void Widget::updateContentSizeFromRenderer() {
    const Size size = m_ignoreSize ? getVirtualRendererSize() : m_customSize;
    const bool changed = size != getContentSize();
    // Names the Node version explicitly; this class's override would overwrite the custom size and
    // call back here without end.
    Node::setContentSize(size);
    if (changed)
        onSizeChanged();
}

// ---- copies

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy)
        return nullptr;
    copy->copyProperties(*this);
    return copy;
}

// A subclass without its own override is cloned as the nearest base class that has one.
Widget* Widget::createCloneInstance() const {
    return Widget::create();
}

void Widget::copyProperties(const Widget& model) {
    copyNodeProperties(model, *this);
    // Fields are assigned directly, since the setters would act on a half-filled copy. The size
    // mode must be in place before copySpecialProperties, where a subclass may already measure
    // itself.
    m_touchEnabled = model.m_touchEnabled;
    m_swallowTouches = model.m_swallowTouches;
    m_enabled = model.m_enabled;
    m_bright = model.m_bright;
    m_propagateTouchEvents = model.m_propagateTouchEvents;
    m_ignoreSize = model.m_ignoreSize;
    m_customSize = model.m_customSize;
    copySpecialProperties(model);
    // The content size as the model has it, after the subclass has its picture or text.
    Node::setContentSize(model.getContentSize());
    // Called outright, because the Node setter does not trigger this hook.
    onSizeChanged();
    if (m_touchEnabled)
        ensureListener();
    // Needed when the new instance already had a listener, which ensureListener does not
    // reconfigure.
    if (m_listener)
        m_listener->setSwallowTouches(m_swallowTouches);
    updateListenerState();
    onPressStateChanged();
    copyClonedChildren(model);
}

void Widget::copySpecialProperties(const Widget&) {}

void Widget::copyClonedChildren(const Widget& model) {
    for (Node* child : model.getChildren()) {
        // A child for which cloneNode returns null is left out; the others keep their order and
        // z-order.
        if (Node* copy = cloneNode(child))
            addChild(copy, child->getLocalZOrder());
    }
}

}  // namespace mv
