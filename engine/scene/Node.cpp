/*
 * Keeps the scene tree and derives placement, life-cycle calls and drawing order from it. A parent
 * owns one reference to each child, taken on insertion and given back on detaching or in the
 * destructor. Entering and leaving the stage walk the subtree and resume or pause each node's
 * timers and actions, which are kept by the director's scheduler and action manager under the
 * node's address. Drawing relies on the child vector being sorted by z, so insertion and
 * reordering both keep it that way.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace mv {
namespace {
uint64_t g_nextOrderOfArrival = 1;

// Copies the children with a reference each, for walks during which callbacks may change the tree.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}
}  // namespace

Node::Node() = default;

// A child may outlive its parent when someone else holds a reference, so its parent pointer is
// cleared before the release. The managers must then forget this address: the update callback, for
// one, captures a raw this.
Node::~Node() {
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    Director& director = Director::getInstance();
    director.getScheduler().unscheduleAllForTarget(this);
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
    NotificationCenter::getInstance().removeAllObservers(this);
}

Node* Node::create() {
    return initAndAutorelease(new Node());
}

bool Node::init() {
    return true;
}

Scheduler& Node::scheduler() const {
    return Director::getInstance().getScheduler();
}
ActionManager& Node::actionManager() const {
    return Director::getInstance().getActionManager();
}

// ---- tree

void Node::addChild(Node* child) {
    // Goes through the virtual overload with a tag, so overrides of that one see this call too.
    // The null tests only protect the defaults; the null itself is turned away there.
    addChild(child, child ? child->m_localZOrder : 0, child ? child->m_tag : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->m_tag : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child == this)
        return;
    // To move a node, hold a reference and remove it first, with cleanup false if its timers and
    // actions are to survive.
    if (child->m_parent) {
        logWarn("addChild: node '%s' already has a parent; not added again", child->m_name.c_str());
        return;
    }
    child->m_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, std::string_view name) {
    if (!child || child == this)
        return;
    if (child->m_parent) {
        logWarn("addChild: node '%s' already has a parent; not added again", child->m_name.c_str());
        return;
    }
    // Only the name is set here and the tag stays as it was; the overload with a tag does the
    // reverse.
    child->m_name = name;
    insertChild(child, localZOrder);
}

// Reference, parent and z are all in place before any hook runs, so onEnter can already use its
// parent and siblings.
void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->m_parent = this;
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = g_nextOrderOfArrival++;
    // Finds the first child with a greater z, so a newcomer lands behind its equals: with z values
    // -1, 0, 0, 5 a new 0 goes in at index 3.
    auto at = std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->m_localZOrder; });
    m_children.insert(at, child);
    // Under a parent that is off stage no hook runs now; the parent's own onEnter reaches the
    // child later.
    if (m_running) {
        child->onEnter();
        if (child->m_parent == this && m_running)
            child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (Node* child : m_children) {
        if (child->m_name == name)
            return child;
    }
    return nullptr;
}

Node* Node::findDescendantByName(std::string_view name) const {
    for (Node* child : m_children) {
        if (child->m_name == name)
            return child;
        if (Node* found = child->findDescendantByName(name))
            return found;
    }
    return nullptr;
}

// Returns the child count for "not found", which callers test against the size. The pointer is
// only compared, so null simply gives no match.
size_t Node::indexOfChild(const Node* child) const {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    return it == m_children.end() ? m_children.size() : static_cast<size_t>(it - m_children.begin());
}

// The parent may hold the last reference, so the node may be gone when this returns.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    size_t index = indexOfChild(child);
    if (index < m_children.size())
        detachChild(index, cleanup);
}

// The exit hooks run while the child is still attached, so they can reach the parent; unlinking
// and release come last. Without cleanup the timers and actions stay behind, paused by onExit, and
// go on when the node enters a stage again.
void Node::detachChild(size_t index, bool cleanup) {
    // Keeps the child alive through the hooks and past the release at the end, even if the
    // parent's reference was the last.
    RefPtr<Node> child(m_children[index]);
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // The exit hooks may have changed the children: find the child again.
    size_t now = indexOfChild(child.get());
    // If a hook has already removed the child, that inner call gave back the parent's reference,
    // and a second release would take one that belongs to somebody else.
    if (now < m_children.size()) {
        m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(now));
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Taking the last child saves shifting the others, and the size is read anew each round
    // because hooks may change the vector.
    while (!m_children.empty())
        detachChild(m_children.size() - 1, cleanup);
}

void Node::setLocalZOrder(int z) {
    if (m_parent) {
        // Writing the field alone would leave the parent's vector unsorted, which breaks the
        // binary search in insertChild and the split at z 0 in visit.
        m_parent->reorderChild(this, z);
    } else {
        m_localZOrder = z;
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    size_t index = indexOfChild(child);
    if (index >= m_children.size())
        return;
    // The parent's reference moves along with the pointer, so there is no retain or release. The
    // child must leave the vector before its z changes, to keep the searched range sorted. An
    // unchanged z still moves it behind its equals: A, B, C at 0 become B, C, A when A is
    // reordered to 0.
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = g_nextOrderOfArrival++;
    auto at = std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->m_localZOrder; });
    m_children.insert(at, child);
}

Node* Node::getRootNode() const {
    const Node* node = this;
    while (node->m_parent)
        node = node->m_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// ---- geometry

void Node::setPosition(const Vec2& position) {
    m_position = position;
}
void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
}
void Node::setContentSize(const Size& size) {
    m_contentSize = size;
}
void Node::setScale(float scale) {
    m_scaleX = scale;
    m_scaleY = scale;
}
// Uses the virtual setters, so overrides of them take part; the one-value overload writes both
// fields directly and bypasses them.
void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}
void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
}
void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
}
void Node::setRotation(float degrees) {
    m_rotation = degrees;
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->m_parent) {
        if (!node->m_visible)
            return false;
    }
    return true;
}

uint8_t Node::getDisplayedOpacity() const {
    if (m_parent && m_parent->m_cascadeOpacity) {
        // The product is computed as int, at most 65025, and the division rounds down: 128 under a
        // displayed 128 gives 16384 / 255 = 64. The recursion climbs until it meets a parent whose
        // cascade is off.
        return static_cast<uint8_t>(m_opacity * m_parent->getDisplayedOpacity() / 255);
    }
    return m_opacity;
}

Color3B Node::getDisplayedColor() const {
    if (m_parent && m_parent->m_cascadeColor) {
        Color3B p = m_parent->getDisplayedColor();
        // Each channel is scaled like the opacity, for example 200 under 100 gives 20000 / 255 =
        // 78.
        return {static_cast<uint8_t>(m_color.r * p.r / 255), static_cast<uint8_t>(m_color.g * p.g / 255),
                static_cast<uint8_t>(m_color.b * p.b / 255)};
    }
    return m_color;
}

AffineTransform Node::getNodeToParentTransform() const {
    float radians = degreesToRadians(m_rotation);
    float cosR = std::cos(radians);
    float sinR = std::sin(radians);
    // Clockwise rotation in a y-up space, then scale, around the anchor point.
    AffineTransform t{cosR * m_scaleX, -sinR * m_scaleX, sinR * m_scaleY, cosR * m_scaleY, 0, 0};
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 moved = t.apply(anchor);
    // Chooses the translation that brings the anchor onto the position. A 40 by 20 node with
    // anchor (0.5, 0.5), scale 2, no rotation and position (100, 100) has its anchor at (20, 10),
    // which scales to (40, 20), so the translation is (60, 80).
    t.tx = m_position.x - moved.x;
    t.ty = m_position.y - moved.y;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform is applied after the result so far, from the nearest up to the
    // root. Nothing is cached, so the cost grows with the depth.
    for (const Node* p = m_parent; p; p = p->m_parent)
        t = p->getNodeToParentTransform().after(t);
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The anchor offset is in unscaled node units, so it is subtracted after the conversion; the
    // world point under the anchor gives (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    AffineTransform t = getNodeToParentTransform();
    // All four corners are needed because rotation or a negative scale can make any of them the
    // extreme one: 40 by 20 turned by 90 degrees gives a box 20 wide and 40 high. Children do not
    // count.
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({m_contentSize.width, 0}), t.apply({0, m_contentSize.height}),
                       t.apply({m_contentSize.width, m_contentSize.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// ---- life cycle

void Node::onEnter() {
    // Set before the walk, so that a child added by a hook is entered at once by insertChild.
    m_running = true;
    resume();
    for (auto& child : snapshot(m_children)) {
        // A hook may have removed a child from the snapshot, or removed and added it again; the
        // two tests skip the first and avoid entering the second twice.
        if (child->m_parent == this && !child->m_running)
            child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    for (auto& child : snapshot(m_children)) {
        if (child->m_parent == this && child->m_running)
            child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (auto& child : snapshot(m_children)) {
        if (child->m_parent == this && child->m_running)
            child->onExitTransitionDidStart();
    }
}

// Mirrors onEnter: the children leave first, while this node still counts as running, and the node
// itself is paused last.
void Node::onExit() {
    for (auto& child : snapshot(m_children)) {
        if (child->m_parent == this && child->m_running)
            child->onExit();
    }
    pause();
    m_running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // No parent test here: a child that another cleanup detaches meanwhile still gets its own.
    for (auto& child : snapshot(m_children))
        child->cleanup();
}

// ---- actions

Action* Node::runAction(Action* action) {
    if (!action)
        return nullptr;
    actionManager().addAction(action, this, !m_running || m_paused);
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    actionManager().removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
    return actionManager().getNumberOfRunningActionsInTarget(this);
}

// ---- timers

void Node::scheduleUpdate() {
    // The last argument gives a new scheduler entry the node's present state; an existing entry
    // keeps its own flag, which pause() and resume() maintain.
    scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, 0, !m_running || m_paused);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(TimerCallback callback, std::string_view key) {
    schedule(std::move(callback), 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(TimerCallback callback, float interval, std::string_view key) {
    schedule(std::move(callback), interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay,
                    std::string_view key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, !m_running || m_paused, key);
}

void Node::scheduleOnce(TimerCallback callback, float delay, std::string_view key) {
    // Repeat 0 means no run after the first. With delay 0 the callback still waits for a timer
    // pass and never runs inside this call.
    scheduler().schedule(std::move(callback), this, 0.0f, 0, delay, !m_running || m_paused, key);
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler().isScheduled(key, this);
}

void Node::pause() {
    // Remembered here as well, because the scheduler ignores a pause for a target it has no entry
    // for; timers added later read this flag.
    m_paused = true;
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resume() {
    m_paused = false;
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

// ---- drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!m_visible)
        return;
    // Handing the world transform down costs one multiplication per node, instead of a climb to
    // the root for each.
    AffineTransform world = parentToWorld.after(getNodeToParentTransform());
    size_t i = 0;
    // The vector is sorted by z, so one index splits it: with z values -2, -1, 0, 3 two children
    // are drawn, then this node, then the other two.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i)
        m_children[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < m_children.size(); ++i)
        m_children[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const AffineTransform&) {}

// Must keep the same order as visit: later in the list means drawn on top. Visibility is tested
// from this node downwards, not for its ancestors.
void Node::collectInDrawOrder(std::vector<Node*>& out, bool visibleOnly) const {
    if (visibleOnly && !m_visible)
        return;
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) {
        m_children[i]->collectInDrawOrder(out, visibleOnly);
    }
    out.push_back(const_cast<Node*>(this));
    for (; i < m_children.size(); ++i)
        m_children[i]->collectInDrawOrder(out, visibleOnly);
}

}  // namespace mv
