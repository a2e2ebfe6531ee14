#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace mv {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scheduler;

// A node of the scene graph. Children are kept ordered by z, then by the order they were added
// (or last reordered). A node's transform places its anchor point at its position in the parent's
// space; rotation is in degrees, clockwise.
//
// Life cycle (all synchronous): adding to a parent that is on stage calls onEnter and then
// onEnterTransitionDidFinish for the whole subtree, parent first. Removing calls
// onExitTransitionDidStart and onExit, and with cleanup then stops every action and timer of the
// subtree. Overrides of these hooks must call the base version.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    ~Node() override;

    virtual bool init();

    // ---- tree
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, std::string_view name);
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);

    Node* getParent() const { return m_parent; }
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }

    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    // Depth-first, pre-order, in child order; the first match wins. The node itself is not tested.
    Node* findDescendantByName(std::string_view name) const;
    template <typename T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    template <typename T>
    T* findDescendantByName(std::string_view name) const {
        return dynamic_cast<T*>(findDescendantByName(name));
    }

    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    void reorderChild(Node* child, int localZOrder);

    // The scene at the root of this node's tree, or null when the tree has no scene at its root.
    Node* getRootNode() const;

    // ---- identity and the game's own data
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(std::string_view name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setNodeMark(int mark) { m_nodeMark = mark; }
    int getNodeMark() const { return m_nodeMark; }
    void setTagData(std::string_view text) { m_tagData = text; }
    const std::string& getTagData() const { return m_tagData; }

    // ---- geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2{x, m_position.y}); }
    void setPositionY(float y) { setPosition(Vec2{m_position.x, y}); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const {
        return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
    }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return m_scaleX; }  // the x scale, as when both are equal
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // Visible, and every ancestor too.
    bool isVisibleInTree() const;

    // ---- opacity and colour; a parent passes its displayed value on only when its cascade is on
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }

    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // ---- transforms and conversions
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }
    // A node without a parent is its own world: its world transform is its node-to-parent one.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle under the node's own transform, in the parent's space.
    Rect getBoundingBox() const;

    // ---- life cycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every action and timer of the subtree. Event listeners stay.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // ---- actions (created paused while the node is off stage)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- timers and per-frame update (created paused while the node is off stage)
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    using TimerCallback = std::function<void(float dt)>;
    // Every frame when interval is 0. `repeat` counts the extra runs after the first; kRepeatForever
    // keeps it going. Scheduling a key that exists updates that timer.
    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;
    void schedule(TimerCallback callback, std::string_view key);
    void schedule(TimerCallback callback, float interval, std::string_view key);
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay, std::string_view key);
    void scheduleOnce(TimerCallback callback, float delay, std::string_view key);
    void unschedule(std::string_view key);
    // Stops every timer and the update of this node; its actions go on.
    void unscheduleAllCallbacks();
    bool isScheduled(std::string_view key) const;

    // Pauses this node's timers, actions and update (not its children's), including those started
    // later, until resume(); listeners keep working. Leaving the stage pauses too, and entering it
    // resumes.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return m_paused; }

    // ---- drawing
    // Visits the subtree in drawing order: children with negative z, this node, the other children.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws this node alone, under its node-to-world transform.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // The order in which this subtree is drawn, nodes only (used for touch priority).
    void collectInDrawOrder(std::vector<Node*>& out, bool visibleOnly) const;

protected:
    Node();
    Scheduler& scheduler() const;
    ActionManager& actionManager() const;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);
    size_t indexOfChild(const Node* child) const;

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;  // each holds one reference
    int m_localZOrder = 0;
    uint64_t m_orderOfArrival = 0;

    int m_tag = kInvalidTag;
    std::string m_name;
    int m_nodeMark = 0;
    std::string m_tagData;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    bool m_visible = true;

    uint8_t m_opacity = 255;
    Color3B m_color = Color3B::WHITE;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;

    bool m_running = false;
    bool m_paused = false;
};

}  // namespace mv
