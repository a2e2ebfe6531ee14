#pragma once

#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/Panel.h"

namespace mv {

enum class ScrollDirection { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };

// What a scrolling view reports. After each move by a drag, a fling or an animated scroll:
// Scrolling, then ScrollTo<edge> for every edge the content rests against or is pulled past. When
// the finger lets go of content pulled past an edge, Bounce<edge> once; the spring back that
// follows reports nothing more. Jumps made by code report nothing.
enum class ScrollEventType {
    ScrollToTop = 0,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    Scrolling,
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
};

// A clipped view onto a larger inner container that the finger drags. Children added to the view go
// into the inner container. A touch that begins on a widget inside the view is shown to the view as
// well: once the finger has moved far enough along the scroll direction the view takes the touch
// over (the widget reports Canceled) and scrolls. With bounce on, content can be pulled past an edge
// at half speed and springs back when let go; with inertia on, a drag that ends moving flings on
// and slows down, stopping at the edges.
//
// Percentages: 0 is the top (vertical) or the left (horizontal) of the content, 100 the bottom or
// the right.
class ScrollView : public Panel {
public:
    using ScrollCallback = std::function<void(Ref* sender, ScrollEventType type)>;

    // How far (design units, along the scroll direction) a finger that began on a widget inside must
    // move before the view takes the touch over.
    static constexpr float kTakeOverDistance = 10.0f;

    static ScrollView* create();
    ~ScrollView() override;
    bool init() override;

    virtual void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return m_direction; }

    Node* getInnerContainer() const;
    // Never smaller than the view itself.
    void setInnerContainerSize(const Size& size);
    Size getInnerContainerSize() const;
    Vec2 getInnerContainerPosition() const;
    void setInnerContainerPosition(const Vec2& position);

    void setBounceEnabled(bool enabled) { m_bounceEnabled = enabled; }
    bool isBounceEnabled() const { return m_bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { m_inertiaEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertiaEnabled; }
    void setScrollBarEnabled(bool enabled) { m_scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return m_scrollBarEnabled; }

    // Replaces the previous callback; an empty function clears it.
    void addEventListener(ScrollCallback callback) { m_scrollCallback = std::move(callback); }

    // ---- jumps (at once, no events)
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);

    // ---- animated scrolls (eased out over `seconds`)
    void scrollToTop(float seconds);
    void scrollToBottom(float seconds);
    void scrollToLeft(float seconds);
    void scrollToRight(float seconds);
    void scrollToPercentVertical(float percent, float seconds);
    void scrollToPercentHorizontal(float percent, float seconds);
    void stopAutoScroll();

    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    // A finger drags the content.
    bool isDragging() const { return m_dragging; }
    // The content moves by itself (a fling, a spring back or an animated scroll).
    bool isAutoScrolling() const { return m_auto.kind != AutoKind::None; }

    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, std::string_view name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    using Node::addChild;

    bool isScrollingContainer() const override { return true; }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    ScrollView();
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void copyClonedChildren(const Widget& model) override;
    void onSizeChanged() override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

    // Brings the content up to date (lists lay out their items); called before any use of the
    // container's size or position.
    virtual void refreshLayout() {}
    // A child was added to or removed from the inner container (by anyone), or all were removed.
    // A removed child may already be gone: use the pointer as a value only.
    virtual void onContainerChildAdded(Node*) {}
    virtual void onContainerChildRemoved(const Node*) {}
    virtual void onContainerCleared() {}
    // The finger let go of content that rests within the edges; the default flings it on.
    virtual void onDragReleased(const Vec2& velocity);
    // An animated scroll or a fling came to rest.
    virtual void onAutoScrollEnded() {}

    // The container position limits: the content's top-left corner shown is (minimum.x, ...).
    Vec2 minimumPosition() const;
    Vec2 maximumPosition() const { return {0, 0}; }
    Vec2 clampToEdges(const Vec2& position) const;
    // Starts an eased scroll of the container to `position`.
    void startAnimatedScroll(const Vec2& position, float seconds);
    // Resizes the container, keeping the content's top-left corner where the view shows it.
    void resizeContainerKeepingTop(const Size& size);

private:
    enum class AutoKind { None, Fling, Animated, SpringBack };
    struct AutoScroll {
        AutoKind kind = AutoKind::None;
        Vec2 from, to, velocity;
        float duration = 0;
        float elapsed = 0;
    };
    struct Sample {
        double time;
        Vec2 point;
    };
    class Container;

    void followPress(Touch* touch);
    void followDrag(Touch* touch, float threshold, Widget* sender);
    void followRelease();
    // Moves the container by a drag or fling delta along the scroll direction and reports it.
    void moveBy(Vec2 delta, bool rubberBand);
    void reportMove();
    void reportBounces();
    void emit(ScrollEventType type);
    Vec2 alongDirection(Vec2 v) const;
    Vec2 positionForPercent(Vec2 percent) const;
    void stepAutoScroll(float dt);
    void drawScrollBar(Renderer& renderer, const AffineTransform& world);

    RefPtr<Container> m_container;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    bool m_bounceEnabled = true;
    bool m_inertiaEnabled = true;
    bool m_scrollBarEnabled = true;
    ScrollCallback m_scrollCallback;

    RefPtr<Touch> m_followedTouch;      // the touch followed, own or of a widget inside
    bool m_followingForInside = false;  // the followed touch began on a widget inside
    bool m_dragging = false;
    Vec2 m_lastPoint;
    std::vector<Sample> m_samples;
    AutoScroll m_auto;
    unsigned m_autoGeneration = 0;  // changes whenever an automatic scroll starts or stops
    Size m_requestedInnerSize;
    float m_scrollBarOpacity = 0;  // 0..1, fades after the content stops
    float m_scrollBarIdle = 0;
};

}  // namespace mv
