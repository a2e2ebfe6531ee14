#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

namespace mv {

// The phases a widget reports, numbered as the game numbers them.
enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };

// Base of the UI widgets: a node that can take touches, report them by phase and be copied.
//
// Touch: a touch-enabled widget listens with scene-graph priority on itself, so the top-most widget
// under the finger is asked first. It is hit when it is touch-enabled and enabled, visible with all
// its ancestors, and the point lies inside its content rectangle and inside every clipping ancestor;
// its opacity does not matter. A hit widget claims the touch and, unless told otherwise, swallows
// it. Phases: Began on the hit; Moved for every move; Ended when released over the widget (the click
// callback follows); Canceled when released elsewhere, when the dispatcher cancels the touch, or when
// a scrolling list above it takes the touch over. Turning touch off (or disabling the widget)
// during a touch drops the rest of it: no further phase is delivered, even if touch comes back on
// before the finger lifts.
//
// Size: the size set with setContentSize is the widget's custom size (its layout size). With
// ignoreContentAdaptWithSize(true) the content size follows the widget's own picture or text
// instead, and the custom size is kept for later.
//
// A widget passes its opacity and colour on to its children unless told otherwise.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    ~Widget() override;
    bool init() override;

    // ---- touch
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallowTouches; }
    // A disabled widget is never hit; widgets that show a state (buttons) look disabled too.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Only the look: a widget that is not bright shows its disabled picture where it has one.
    virtual void setBright(bool bright);
    bool isBright() const { return m_bright; }
    // True while a touch that began on the widget is over it.
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    // Whether a touch on this widget is also shown to the nearest scrolling list above it, which
    // may take it over. On by default.
    void setPropagateTouchEvents(bool propagate) { m_propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return m_propagateTouchEvents; }

    // Each replaces the previous callback; an empty function clears it. Clones do not get them.
    void addTouchEventListener(TouchCallback callback) { m_touchCallback = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { m_clickCallback = std::move(callback); }

    // Design points of the current or last touch.
    const Vec2& getTouchBeganPosition() const { return m_touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return m_touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return m_touchEndPosition; }

    // Whether a design point lies inside the content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether the point lies inside every clipping ancestor.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Whether the widget clips what its children draw (and their touches) to its rectangle.
    virtual bool isClippingEnabled() const { return false; }
    // Whether the widget scrolls its content and so hears the touches of the widgets inside it.
    virtual bool isScrollingContainer() const { return false; }

    // ---- size
    void setContentSize(const Size& size) override;
    const Size& getCustomSize() const { return m_customSize; }
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return m_ignoreSize; }
    // The size of what the widget shows by itself (its picture or text); the custom size for
    // widgets that show nothing of their own.
    virtual Size getVirtualRendererSize() const { return m_customSize; }

    // ---- copies
    // A new widget of the same class with every property and a copy of every child (widgets and
    // plain nodes alike); callbacks, listeners and running actions are not copied. Auto-released.
    Widget* clone() const;

    void onEnter() override;
    void onExit() override;

protected:
    Widget() = default;

    // An empty instance of the most derived class (auto-released); subclasses override it.
    virtual Widget* createCloneInstance() const;
    // Copies the subclass's own state from `model`, which is of the same class.
    virtual void copySpecialProperties(const Widget& model);
    // Adds copies of the model's children; lists copy their items instead.
    virtual void copyClonedChildren(const Widget& model);

    // The content size changed (custom size set, picture changed under adapt-to-picture).
    virtual void onSizeChanged() {}
    // The highlight, enabled or bright state changed.
    virtual void onPressStateChanged() {}
    // Re-applies the adapt rule: call after the widget's own picture or text changed size.
    void updateContentSizeFromRenderer();

    // A scrolling list hears the touches of the widgets inside it; it may take the touch over.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // The list took the touch over: the widget reports Canceled and hears no more of it.
    void cancelTouchTakenOver(Touch* touch);

    // Own touch handling, for widgets that act on touches themselves (lists).
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

    void dispatchTouchEvent(TouchEventType type);

private:
    friend class ScrollView;

    void copyProperties(const Widget& model);
    void ensureListener();
    void updateListenerState();
    void dropCurrentTouch();
    Widget* findScrollingAncestor() const;

    bool m_touchEnabled = false;
    bool m_swallowTouches = true;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_propagateTouchEvents = true;
    bool m_ignoreSize = false;
    Size m_customSize;

    TouchCallback m_touchCallback;
    ClickCallback m_clickCallback;
    Vec2 m_touchBeganPosition;
    Vec2 m_touchMovePosition;
    Vec2 m_touchEndPosition;

    RefPtr<EventListenerTouchOneByOne> m_listener;
    // The touch this widget reports phases of; null once it ended, was dropped or taken over.
    RefPtr<Touch> m_touch;
    // The touch shown to the scrolling list above, and that list.
    RefPtr<Touch> m_forwardedTouch;
    RefPtr<Widget> m_scrollingAncestor;
};

}  // namespace mv
