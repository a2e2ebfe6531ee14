/*
 * Scrolls content by moving one inner container under a clipped panel; children added to the view
 * are passed on to that container. Touches arrive either directly or through interceptTouchEvent()
 * from a widget inside, and both ways end in followPress(), followDrag() and followRelease(). A
 * release may start an automatic scroll, kept in m_auto and advanced by update() one step a frame.
 * Subclasses hook in through refreshLayout(), which runs before sizes and limits are used for a
 * scroll, and through the onContainer... and on...Ended calls. Listeners run in the middle of
 * these steps and may start or stop scrolls or release the view, so state is settled before they
 * are called and a RefPtr keeps the view alive.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/Factory.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/ui/NodeCloner.h"

namespace mv {
namespace {
// Slack for comparing positions with the limits, so that rounding doesn't hide an edge: with a
// limit of -300, a position of -299.995 counts as being there.
constexpr float kEdgeEpsilon = 0.01f;
constexpr double kVelocityWindow = 0.1;   // seconds of finger movement that set a fling's speed
constexpr float kFlingMinimumSpeed = 30;  // design units a second
// The fling is also cut off at kFlingMinimumSpeed, so one that starts at 600 covers about (600 -
// 30) / 4 = 142 units.
constexpr float kFlingDecay = 4;          // per second: a fling travels its start speed / 4
constexpr float kSpringBackSeconds = 0.3f;
constexpr float kMaxOverscroll = 0.5f;  // of the view's size
constexpr float kScrollBarWidth = 4;
constexpr float kScrollBarMinimumLength = 20;
constexpr float kScrollBarIdleSeconds = 0.5f;
constexpr float kScrollBarFadeSeconds = 0.3f;

// Maps 0..1 onto 0..1, fast at first and slow at the end: halfway through the time (0.5) the
// scroll has covered 0.875 of the way.
float easeOutCubic(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}
}  // namespace

// The inner container: tells its view whenever its children change, whoever changes them.
class ScrollView::Container : public Node {
public:
    static Container* create(ScrollView* owner) {
        auto* container = new Container(owner);
        container->init();
        container->autorelease();
        return container;
    }
    // Called by the view's destructor. Someone else may still hold the container, and later
    // changes to its children must not reach a view that is gone.
    void forgetOwner() { m_owner = nullptr; }

    void addChild(Node* child, int localZOrder, int tag) override {
        Node::addChild(child, localZOrder, tag);
        added(child);
    }
    void addChild(Node* child, int localZOrder, std::string_view name) override {
        Node::addChild(child, localZOrder, name);
        added(child);
    }
    using Node::addChild;
    void removeChild(Node* child, bool cleanup) override {
        // Asked before the removal, which detaches the child and may free it. After that the
        // pointer is passed on as a value and not followed.
        const bool mine = child && child->getParent() == this;
        Node::removeChild(child, cleanup);
        if (mine && m_owner)
            m_owner->onContainerChildRemoved(child);
    }
    void removeAllChildrenWithCleanup(bool cleanup) override {
        Node::removeAllChildrenWithCleanup(cleanup);
        if (m_owner)
            m_owner->onContainerCleared();
    }

private:
    explicit Container(ScrollView* owner) : m_owner(owner) {}
    void added(Node* child) {
        // The parent check makes sure that the child really ended up here before the view is told.
        if (m_owner && child && child->getParent() == this)
            m_owner->onContainerChildAdded(child);
    }
    ScrollView* m_owner;  // not owned: the view outlives it or tells it when it goes
};

ScrollView* ScrollView::create() {
    return initAndAutorelease(new (std::nothrow) ScrollView());
}

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() {
    if (m_container)
        m_container->forgetOwner();
}

bool ScrollView::init() {
    if (!Panel::init())
        return false;
    setClippingEnabled(true);
    setTouchEnabled(true);
    setPropagateTouchEvents(false);
    m_container = Container::create(this);
    m_container->setAnchorPoint({0, 0});
    // The call names Node because the view's own addChild() would pass the container on to itself.
    Node::addChild(m_container.get(), 0, kInvalidTag);
    scheduleUpdate();
    return true;
}

void ScrollView::onEnter() {
    Panel::onEnter();
    scheduleUpdate();  // a removal with clean-up stopped it
}

// Drops a touch in progress without going through followRelease(), so leaving the scene starts no
// fling or spring back and reports no bounce.
void ScrollView::onExit() {
    m_followedTouch = nullptr;
    m_followingForInside = false;
    m_dragging = false;
    Panel::onExit();
}

void ScrollView::setDirection(ScrollDirection direction) {
    m_direction = direction;
}

// ---- container

Node* ScrollView::getInnerContainer() const {
    return m_container.get();
}

void ScrollView::setInnerContainerSize(const Size& size) {
    // The size asked for is kept apart from the size applied, since onSizeChanged() applies it
    // again for a new view size. Asking for 100 x 300 in a 200 x 200 view gives 200 x 300; if the
    // view later shrinks to a width of 50, the container becomes 100 wide.
    m_requestedInnerSize = size;
    const Size& view = getContentSize();
    resizeContainerKeepingTop({std::max(size.width, view.width), std::max(size.height, view.height)});
}

Size ScrollView::getInnerContainerSize() const {
    return m_container->getContentSize();
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return m_container->getPosition();
}

// Takes the position as it is, with no clamping and no events. A running animated scroll is not
// stopped and overwrites it at its next step; a fling carries on from it.
void ScrollView::setInnerContainerPosition(const Vec2& position) {
    m_container->setPosition(position);
}

void ScrollView::resizeContainerKeepingTop(const Size& size) {
    const Size old = m_container->getContentSize();
    Vec2 position = m_container->getPosition();
    // The container is placed by its bottom left corner, so growing it would push its top up.
    // Growing from 300 to 500 at y = -100 moves it to y = -300, which leaves the top edge at 200
    // in the view.
    position.y += old.height - size.height;
    m_container->setContentSize(size);
    // During a drag or an automatic scroll the content may be past an edge on purpose; clamping
    // then would snap it back in one frame.
    if (!m_dragging && !isAutoScrolling())
        position = clampToEdges(position);
    m_container->setPosition(position);
}

void ScrollView::onSizeChanged() {
    Panel::onSizeChanged();
    // The container is still null if the size changes while Panel::init() runs.
    if (m_container)
        setInnerContainerSize(m_requestedInnerSize);
}

// The position at which the content's top and right edges meet the view's. A 200 high view on 500
// high content scrolls from y = -300 (top shown) to 0 (bottom shown). The limit of 0 for content
// that fits keeps the minimum from exceeding the maximum, which std::clamp requires.
Vec2 ScrollView::minimumPosition() const {
    const Size& view = getContentSize();
    const Size& inner = m_container->getContentSize();
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampToEdges(const Vec2& position) const {
    const Vec2 lo = minimumPosition();
    const Vec2 hi = maximumPosition();
    return {std::clamp(position.x, lo.x, hi.x), std::clamp(position.y, lo.y, hi.y)};
}

// Drops the part of a movement the view doesn't scroll along, so a sideways drag on a vertical
// view counts as no movement.
Vec2 ScrollView::alongDirection(Vec2 v) const {
    switch (m_direction) {
        case ScrollDirection::Vertical:
            return {0, v.y};
        case ScrollDirection::Horizontal:
            return {v.x, 0};
        case ScrollDirection::Both:
            return v;
        case ScrollDirection::None:
            break;
    }
    return {};
}

// ---- children go into the container

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    m_container->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, std::string_view name) {
    m_container->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The container is the view's own child; any other child is looked for inside the container.
    if (child == m_container.get())
        Node::removeChild(child, cleanup);
    else
        m_container->removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    m_container->removeAllChildrenWithCleanup(cleanup);
}

// ---- jumps

Vec2 ScrollView::positionForPercent(Vec2 percent) const {
    // The vertical share is turned round because the top of the content is at the lowest y. With
    // minima of -400 and -300, 25 percent gives x = -100 and y = -225.
    const Vec2 lo = minimumPosition();
    const float px = std::clamp(percent.x, 0.0f, 100.0f) / 100.0f;
    const float py = std::clamp(percent.y, 0.0f, 100.0f) / 100.0f;
    return {lo.x * px, lo.y * (1 - py)};
}

void ScrollView::jumpToTop() {
    jumpToPercentVertical(0);
}
void ScrollView::jumpToBottom() {
    jumpToPercentVertical(100);
}
void ScrollView::jumpToLeft() {
    jumpToPercentHorizontal(0);
}
void ScrollView::jumpToRight() {
    jumpToPercentHorizontal(100);
}

// The layout comes first because it may resize the container, and the target depends on that size.
// An automatic scroll left running would move the content away again at the next update. The other
// axis keeps its position.
void ScrollView::jumpToPercentVertical(float percent) {
    refreshLayout();
    stopAutoScroll();
    m_container->setPositionY(positionForPercent({0, percent}).y);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    refreshLayout();
    stopAutoScroll();
    m_container->setPositionX(positionForPercent({percent, 0}).x);
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    refreshLayout();
    stopAutoScroll();
    m_container->setPosition(positionForPercent(percent));
}

float ScrollView::getScrolledPercentVertical() const {
    const float lo = minimumPosition().y;
    // Content that fits has nothing to scroll, and its limit of 0 would be a division by zero.
    if (lo >= 0)
        return 0;
    // At y = -225 with a minimum of -300 this is 75 / 300, so 25 percent. Content pulled past an
    // edge reads as 0 or 100.
    return std::clamp((m_container->getPositionY() - lo) / -lo * 100.0f, 0.0f, 100.0f);
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float lo = minimumPosition().x;
    if (lo >= 0)
        return 0;
    return std::clamp(m_container->getPositionX() / lo * 100.0f, 0.0f, 100.0f);
}

// ---- animated scrolls

void ScrollView::startAnimatedScroll(const Vec2& position, float seconds) {
    // Replaces any automatic scroll under way, without onAutoScrollEnded() for the old one.
    // Nothing moves until the next update(); with a duration of 0 that update goes straight to the
    // target.
    m_auto = {};
    m_auto.kind = AutoKind::Animated;
    m_auto.from = m_container->getPosition();
    m_auto.to = position;
    m_auto.duration = std::max(seconds, 0.0f);
    ++m_autoGeneration;
}

void ScrollView::scrollToTop(float seconds) {
    scrollToPercentVertical(0, seconds);
}
void ScrollView::scrollToBottom(float seconds) {
    scrollToPercentVertical(100, seconds);
}
void ScrollView::scrollToLeft(float seconds) {
    scrollToPercentHorizontal(0, seconds);
}
void ScrollView::scrollToRight(float seconds) {
    scrollToPercentHorizontal(100, seconds);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds) {
    refreshLayout();
    startAnimatedScroll({m_container->getPositionX(), positionForPercent({0, percent}).y}, seconds);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds) {
    refreshLayout();
    startAnimatedScroll({positionForPercent({percent, 0}).x, m_container->getPositionY()}, seconds);
}

// Leaves the content where it is, even past an edge, and doesn't call onAutoScrollEnded(). The
// generation changes just when something was stopped.
void ScrollView::stopAutoScroll() {
    if (m_auto.kind == AutoKind::None)
        return;
    m_auto = {};
    ++m_autoGeneration;
}

// ---- events

void ScrollView::emit(ScrollEventType type) {
    // Calls a copy, so a listener can replace or clear the callback while it is running.
    if (ScrollCallback callback = m_scrollCallback)
        callback(this, type);
}

void ScrollView::reportMove() {
    RefPtr<ScrollView> keep(this);
    m_scrollBarOpacity = 1;
    m_scrollBarIdle = 0;
    emit(ScrollEventType::Scrolling);
    // Read after Scrolling has been sent, so that the edge events go by where a listener may have
    // moved the content. Content that fits has both limits at 0, so position 0 counts as top and
    // bottom at once.
    const Vec2 position = m_container->getPosition();
    const Vec2 lo = minimumPosition();
    const Vec2 hi = maximumPosition();
    if (m_direction == ScrollDirection::Vertical || m_direction == ScrollDirection::Both) {
        if (position.y <= lo.y + kEdgeEpsilon)
            emit(ScrollEventType::ScrollToTop);
        if (position.y >= hi.y - kEdgeEpsilon)
            emit(ScrollEventType::ScrollToBottom);
    }
    if (m_direction == ScrollDirection::Horizontal || m_direction == ScrollDirection::Both) {
        if (position.x >= hi.x - kEdgeEpsilon)
            emit(ScrollEventType::ScrollToLeft);
        if (position.x <= lo.x + kEdgeEpsilon)
            emit(ScrollEventType::ScrollToRight);
    }
}

// Expects the content still to be where the finger left it. Both axes are checked, so content
// pulled past a corner sends two events.
void ScrollView::reportBounces() {
    RefPtr<ScrollView> keep(this);
    const Vec2 position = m_container->getPosition();
    const Vec2 lo = minimumPosition();
    const Vec2 hi = maximumPosition();
    if (position.y < lo.y - kEdgeEpsilon)
        emit(ScrollEventType::BounceTop);
    if (position.y > hi.y + kEdgeEpsilon)
        emit(ScrollEventType::BounceBottom);
    if (position.x > hi.x + kEdgeEpsilon)
        emit(ScrollEventType::BounceLeft);
    if (position.x < lo.x - kEdgeEpsilon)
        emit(ScrollEventType::BounceRight);
}

// ---- dragging

bool ScrollView::onTouchBegan(Touch* touch) {
    if (!Panel::onTouchBegan(touch))
        return false;
    // A widget inside that lets the touch through has shown it to the view already.
    if (m_followedTouch.get() != touch || !m_followingForInside)
        followPress(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    RefPtr<ScrollView> keep(this);
    Panel::onTouchMoved(touch);
    // A touch shared with a widget inside scrolls only once past the take-over distance, which
    // the widget's own report of the move decides.
    if (!m_followingForInside)
        followDrag(touch, 0, nullptr);
}

void ScrollView::onTouchEnded(Touch* touch) {
    RefPtr<ScrollView> keep(this);
    Panel::onTouchEnded(touch);
    // A shared touch may already have been released through interceptTouchEvent(), which leaves
    // m_followedTouch null; the check avoids a second release.
    if (m_followedTouch.get() == touch)
        followRelease();
}

// Handled like a normal end, so content pulled past an edge still springs back.
void ScrollView::onTouchCancelled(Touch* touch) {
    RefPtr<ScrollView> keep(this);
    Panel::onTouchCancelled(touch);
    if (m_followedTouch.get() == touch)
        followRelease();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    RefPtr<ScrollView> keep(this);
    switch (type) {
        case TouchEventType::Began:
            followPress(touch);
            // Must come after followPress(), which clears it. While it is set, onTouchBegan()
            // doesn't restart the press and onTouchMoved() leaves the scrolling to the widget's
            // reports.
            m_followingForInside = true;
            break;
        case TouchEventType::Moved:
            followDrag(touch, kTakeOverDistance, sender);
            break;
        case TouchEventType::Ended:
        case TouchEventType::Canceled:
            if (m_followedTouch.get() == touch)
                followRelease();
            break;
    }
}

void ScrollView::followPress(Touch* touch) {
    refreshLayout();
    // A press catches moving content. If that interrupts a spring back, the content stays past the
    // edge until followRelease() starts a new one.
    stopAutoScroll();
    m_followedTouch = touch;
    m_followingForInside = false;
    m_dragging = false;
    m_lastPoint = touch->getLocation();
    m_samples.clear();
    m_samples.push_back({Director::getInstance().getTotalTime(), m_lastPoint});
}

void ScrollView::followDrag(Touch* touch, float threshold, Widget* sender) {
    if (m_followedTouch.get() != touch || m_direction == ScrollDirection::None)
        return;
    const Vec2 point = touch->getLocation();
    if (!m_dragging) {
        // Measured from where the touch began and along the scroll direction alone. With a
        // threshold of 10 on a vertical view, a finger 30 across and 8 down stays with the widget,
        // and one 11 down starts the drag. A touch on the view itself has a threshold of 0 and
        // scrolls from its first movement in that direction.
        const float moved = alongDirection(point - touch->getStartLocation()).length();
        if (moved <= threshold || moved == 0)
            return;
        m_dragging = true;
        if (sender) {
            // The widget under the finger gives the touch up; the content follows from here on.
            sender->cancelTouchTakenOver(touch);
            // Starting from here keeps the content from jumping by the distance covered before the
            // take-over, and keeps that distance out of the fling's speed.
            m_lastPoint = point;
            m_samples.clear();
        }
    }
    const double now = Director::getInstance().getTotalTime();
    m_samples.push_back({now, point});
    // Drops samples older than the window but keeps two, since a speed needs both. With samples at
    // 0.00, 0.05 and 0.12 seconds, the first goes and the span is 0.07.
    while (m_samples.size() > 2 && now - m_samples.front().time > kVelocityWindow)
        m_samples.erase(m_samples.begin());
    const Vec2 delta = point - m_lastPoint;
    m_lastPoint = point;
    moveBy(delta, true);
}

void ScrollView::followRelease() {
    RefPtr<ScrollView> keep(this);
    m_followedTouch = nullptr;
    m_followingForInside = false;
    // Saved because the flag is cleared before any listener runs, so isDragging() is already false
    // for them.
    const bool wasDragging = m_dragging;
    m_dragging = false;
    const Vec2 position = m_container->getPosition();
    const Vec2 rest = clampToEdges(position);
    if (rest != position) {
        // The spring back is set up before the bounce is reported, so a jump or scroll that a
        // listener starts replaces it instead of being overwritten. This path never reaches
        // onDragReleased().
        m_auto = {};
        m_auto.kind = AutoKind::SpringBack;
        m_auto.from = position;
        m_auto.to = rest;
        m_auto.duration = kSpringBackSeconds;
        ++m_autoGeneration;
        reportBounces();
        return;
    }
    Vec2 velocity;
    if (m_samples.size() >= 2) {
        const Sample& first = m_samples.front();
        const Sample& last = m_samples.back();
        const double span = last.time - first.time;
        // Samples with the same time give nothing to divide by. Otherwise 60 units in 0.1 seconds
        // give a speed of 600.
        if (span > 1e-6)
            velocity = alongDirection(last.point - first.point) / static_cast<float>(span);
    }
    m_samples.clear();
    // A plain tap is left out, but a drag that ended at rest does get here, with little or no
    // speed.
    if (wasDragging)
        onDragReleased(velocity);
}

void ScrollView::onDragReleased(const Vec2& velocity) {
    if (!m_inertiaEnabled || velocity.length() < kFlingMinimumSpeed)
        return;
    m_auto = {};
    m_auto.kind = AutoKind::Fling;
    m_auto.velocity = velocity;
    ++m_autoGeneration;
}

void ScrollView::moveBy(Vec2 delta, bool rubberBand) {
    delta = alongDirection(delta);
    const Vec2 position = m_container->getPosition();
    Vec2 next;
    if (m_bounceEnabled) {
        const Vec2 lo = minimumPosition();
        const Vec2 hi = maximumPosition();
        // Half speed applies on each axis that is already past its edge before this move. At y =
        // 20 with a maximum of 0, a drag of 30 moves the content 15, to 35.
        if (rubberBand) {
            if (position.x < lo.x || position.x > hi.x)
                delta.x *= 0.5f;
            if (position.y < lo.y || position.y > hi.y)
                delta.y *= 0.5f;
        }
        const Size& view = getContentSize();
        const float overX = view.width * kMaxOverscroll, overY = view.height * kMaxOverscroll;
        // Even a long pull stops half a view past the edge: with a 200 high view and limits of
        // -300 and 0, y stays within -400 and 100.
        next = {std::clamp(position.x + delta.x, lo.x - overX, hi.x + overX),
                std::clamp(position.y + delta.y, lo.y - overY, hi.y + overY)};
    } else {
        next = clampToEdges(position + delta);
    }
    // A drag against a hard stop changes nothing, so it sends no events and doesn't wake the
    // scroll bar.
    if (next == position)
        return;
    m_container->setPosition(next);
    reportMove();
}

// ---- frame

void ScrollView::update(float dt) {
    RefPtr<ScrollView> keep(this);
    refreshLayout();
    if (m_auto.kind != AutoKind::None)
        stepAutoScroll(dt);
    // The bar stays while the content is dragged or moves by itself, a spring back included. It
    // then waits half a second and fades over 0.3 seconds, so it is gone about 0.8 seconds after
    // the last movement.
    if (m_dragging || m_auto.kind != AutoKind::None) {
        m_scrollBarIdle = 0;
    } else if (m_scrollBarOpacity > 0) {
        m_scrollBarIdle += dt;
        if (m_scrollBarIdle > kScrollBarIdleSeconds)
            m_scrollBarOpacity = std::max(0.0f, m_scrollBarOpacity - dt / kScrollBarFadeSeconds);
    }
}

void ScrollView::stepAutoScroll(float dt) {
    // Tells whether a listener started or stopped a scroll during this step. Ending the scroll
    // here adds one; if the count was 7 and is now 8, nobody else interfered and
    // onAutoScrollEnded() may run. At 9 a listener has begun something new, and the end call is
    // skipped.
    const unsigned generation = m_autoGeneration;
    const Vec2 position = m_container->getPosition();
    if (m_auto.kind == AutoKind::Fling) {
        const Vec2 wanted = position + m_auto.velocity * dt;
        // A fling stops at the edge even with bounce on. In a view that scrolls both ways, hitting
        // an edge on one axis ends the movement on both.
        const Vec2 next = clampToEdges(wanted);
        const bool hitEdge = next != wanted;
        // The exponential makes the loss of speed over a second the same at any frame rate; a step
        // of 1/60 second keeps about 93.5 percent.
        m_auto.velocity *= std::exp(-kFlingDecay * dt);
        const bool stopped = hitEdge || m_auto.velocity.length() < kFlingMinimumSpeed;
        if (stopped) {
            // Cleared before reportMove(), so that listeners see the scroll as finished and one
            // they start isn't wiped afterwards.
            m_auto = {};
            ++m_autoGeneration;
        }
        if (next != position) {
            m_container->setPosition(next);
            reportMove();
        }
        if (stopped && generation + 1 == m_autoGeneration)
            onAutoScrollEnded();
        return;
    }
    m_auto.elapsed += dt;
    const float t = m_auto.duration <= 0 ? 1.0f : std::min(1.0f, m_auto.elapsed / m_auto.duration);
    // The last step uses the target itself, so no rounding from the interpolation is left over.
    const Vec2 next = t >= 1 ? m_auto.to : Vec2::lerp(m_auto.from, m_auto.to, easeOutCubic(t));
    // Read now because m_auto may be reset just below. A spring back moves without reporting.
    const bool animated = m_auto.kind == AutoKind::Animated;
    if (t >= 1) {
        m_auto = {};
        ++m_autoGeneration;
    }
    if (next != position) {
        m_container->setPosition(next);
        if (animated)
            reportMove();
    }
    // Reached after a spring back as well as after an animated scroll.
    if (t >= 1 && generation + 1 == m_autoGeneration)
        onAutoScrollEnded();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Layout changes made since the last update() must be in place before the children are drawn.
    // The bar is drawn after them, so it lies over the content.
    refreshLayout();
    Panel::visit(renderer, parentToWorld);
    if (isVisible() && m_scrollBarEnabled && m_scrollBarOpacity > 0)
        drawScrollBar(renderer, parentToWorld.after(getNodeToParentTransform()));
}

void ScrollView::drawScrollBar(Renderer& renderer, const AffineTransform& world) {
    const Size& view = getContentSize();
    const Size& inner = m_container->getContentSize();
    const auto alpha = static_cast<uint8_t>(150 * m_scrollBarOpacity * getDisplayedOpacity() / 255);
    const Color4B color{52, 65, 65, alpha};
    if ((m_direction == ScrollDirection::Vertical || m_direction == ScrollDirection::Both) &&
        inner.height > view.height) {
        // The bar's length is to the view as the view is to the content: 200 on 500 gives 80,
        // while 200 on 4000 would give 10 and is raised to 20.
        const float length = std::max(kScrollBarMinimumLength, view.height * view.height / inner.height);
        // The bar runs down as the percentage rises, but y grows upwards, hence 1 - f. An 80 long
        // bar in a 200 high view has 120 to travel, so at 25 percent its lower end is at y = 90.
        const float f = getScrolledPercentVertical() / 100.0f;
        renderer.fillRect(
            world,
            Rect{view.width - kScrollBarWidth - 2, (view.height - length) * (1 - f), kScrollBarWidth, length},
            color);
    }
    if ((m_direction == ScrollDirection::Horizontal || m_direction == ScrollDirection::Both) &&
        inner.width > view.width) {
        const float length = std::max(kScrollBarMinimumLength, view.width * view.width / inner.width);
        const float f = getScrolledPercentHorizontal() / 100.0f;
        renderer.fillRect(world, Rect{(view.width - length) * f, 2, length, kScrollBarWidth}, color);
    }
}

// ---- copies

Widget* ScrollView::createCloneInstance() const {
    return ScrollView::create();
}

void ScrollView::copySpecialProperties(const Widget& model) {
    Panel::copySpecialProperties(model);
    const auto* view = dynamic_cast<const ScrollView*>(&model);
    if (!view)
        return;
    m_direction = view->m_direction;
    m_bounceEnabled = view->m_bounceEnabled;
    m_inertiaEnabled = view->m_inertiaEnabled;
    m_scrollBarEnabled = view->m_scrollBarEnabled;
    // Just the requested size is taken here; the container's real size and position follow in
    // copyClonedChildren(). The scroll callback is not copied.
    m_requestedInnerSize = view->m_requestedInnerSize;
}

void ScrollView::copyClonedChildren(const Widget& model) {
    const auto* view = dynamic_cast<const ScrollView*>(&model);
    if (!view)
        return;
    for (Node* child : view->m_container->getChildren()) {
        // A child that can't be cloned is left out, and the rest are still copied.
        if (Node* copy = cloneNode(child))
            m_container->addChild(copy, child->getLocalZOrder());
    }
    // Set last, and directly on the container, so the model's values replace whatever adding the
    // children did to it and aren't clamped.
    m_container->setContentSize(view->m_container->getContentSize());
    m_container->setPosition(view->m_container->getPosition());
}

}  // namespace mv
