#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GUI/Item/GameItemType.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

class CTouchManager;
class Item;
namespace mv {
class Timeline;
}

// A tool or ingredient of a step screen, laid over one image of the screen's layout: the image
// becomes the item's invisible hit area (opacity 0, passing neither colour nor opacity on) and this
// node hangs below it, covering it exactly, with the picture or animation the child sees at its
// centre. Moving, scaling, hiding or reordering the image therefore moves the item.
//
// The child picks it up and drags it over its targets. How it triggers comes from its record of
// "config/Item.json":
//   TriggerType 0  it flies into the target and vanishes (TriggerAnimation not 0), or triggers in
//                  place and goes home (TriggerAnimation 0);
//   TriggerType 1  every move over a target counts that target down by one;
//   TriggerType 2  it settles on the first target and waits for taps (GestureID 0) or strokes
//                  (GestureID 1 or 2), each of which is one hit, until the target's count is used.
// A target's tag is the number of uses or hits it still takes: only a target above 0 can be hit.
// Released without a trigger the item slides home at 1000 points a second; once marked used up
// (setIsDirty) it slides off the left edge and hides instead.
//
// Callbacks receive the widget, run on the main thread from touch handling or from the end of an
// action or animation, and may remove the widget's image.
//
// The held sound (SoundTriggerType 1, SoundID element 1) loops only while the child holds the item:
// it stops at the release, when a trigger ends the drag, at reset and when the item leaves the stage.
//
// Made by ItemFactory::create, which returns null (logged) when the record, the image or the
// item's picture or animation is missing, so no half-built widget is left on an image.
class ItemWidget : public mv::Node {
public:
    using Callback = std::function<void(ItemWidget*)>;

    static constexpr float kPointsPerSecond = 1000;
    static constexpr float kScaleSeconds = 0.3f;

    explicit ItemWidget(EGameItemType kind);
    ~ItemWidget() override;

    bool init() override;

    void setItemID(int itemID) { m_itemID = itemID; }
    int getItemID() const { return m_itemID; }
    const Item* getItem() const { return m_item; }
    // A record that the table does not hold (tests build their own) in place of the table's; it
    // must outlive the widget. Without one, doWidget looks the item id up.
    void setItemRecord(const Item* record) { m_item = record; }
    void setItemImage(mv::Widget* image) { m_image = image; }
    mv::Widget* getItemImage() const { return m_image; }
    void setStandImageFile(const std::string& file) { m_standImageFile = file; }
    void setTouchImageFile(const std::string& file) { m_touchImageFile = file; }
    EGameItemType getItemType() const { return m_kind; }

    // ---- the home values; each setter applies to the image at once
    virtual const mv::Vec2& getDefaultPosition() const { return m_defaultPosition; }
    virtual void setDefaultPosition(const mv::Vec2& position);
    virtual int getDefaultZOrder() const { return m_defaultZOrder; }
    virtual void setDefaultZOrder(int z);
    virtual float getDefaultScale() const { return m_defaultScale; }
    virtual void setDefaultScale(float scale);

    // Builds the widget over its image; false (logged) when the record or the item's picture or
    // animation is missing. The image is changed only once everything it needs was found.
    virtual bool doWidget();
    // Back to the state of a fresh layout: home values, shown, no targets, node mark 0, not used
    // up, touch off until setEnabled(true). A finished widget stays finished.
    virtual void reset();
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const;
    // Home, or off the screen when used up.
    virtual void restoreItem();
    virtual void playTriggerAnimation();
    virtual void playTriggerSpineAnimation();
    virtual void onItemTouchListener(mv::Ref* sender, mv::TouchEventType type);
    virtual void TouchBegin();
    virtual void TouchMove();
    virtual void TouchEnd();
    virtual void TouchClick();
    virtual void onItemTouch();
    virtual void onItemTrigger();
    virtual void onItemRelease(bool keep);
    virtual void onFinishTriggerAnimation();
    virtual void onItemClick() {}
    virtual void onItemHit();
    virtual void onItemHitBegan() {}
    virtual void onItemHitEnd() {}
    // The index of the first target the item's probe hits, or -1.
    virtual int checkCollidWithTarget();

    // ---- targets
    void setTargetWidget(mv::Widget* target);
    mv::Widget* getTargetWidget() const;
    void clearTargets() { m_targets.clear(); }
    // TriggerType 2: the only target from now on, and 0.5 s later the item settles on it.
    void changeTargetWidget(mv::Widget* target);
    mv::Widget* getCollideTarget() const;
    size_t getTargetCount() const { return m_targets.size(); }

    void setOnTouchCallback(Callback callback) { m_onTouch = std::move(callback); }
    void setOnTriggerCallback(Callback callback) { m_onTrigger = std::move(callback); }
    void setOnFinishTriggerCallback(Callback callback) { m_onFinishTrigger = std::move(callback); }
    void setOnReleaseCallback(Callback callback) { m_onRelease = std::move(callback); }
    void setOnItemHitCallback(Callback callback) { m_onItemHit = std::move(callback); }

    void setOnTouchZOrder(int z) { m_holdZOrder = z; }
    void setIsDragAbled(bool draggable) { m_draggable = draggable; }
    bool getIsDirty() const { return m_isDirty; }
    void setIsDirty(bool dirty) { m_isDirty = dirty; }
    bool isFinished() const { return m_finished; }

    mv::Node* getRender() const { return m_render; }
    mv::Node* getTips() const { return m_tips; }
    mv::Timeline* getActionTimeline() const { return m_actionTimeline.get(); }
    CTouchManager* getTouchManager() const { return m_touchManager; }

    // ---- gestures (TriggerType 2), as the touch detector reports them
    void gestureClickCallBack(int kind, const mv::Vec2& pointInView);
    void gestureCallBack(int kind);
    void doGesture();
    void showGestureTips();
    void hideGestureTips();

    void onExit() override;

protected:
    bool isAnimated() const;
    bool hasHeldSound() const;
    void stopHeldSound();

private:
    bool buildPictureRender();
    bool buildAnimatedRender();
    void buildTips();
    void showPicture(const std::string& file);
    void onSettled();
    void onHitLanded();
    void onHitEnded();
    mv::Vec2 toImageParent(const mv::Vec2& worldPoint) const;
    mv::Vec2 worldPositionOf(const mv::Node* node) const;
    mv::Node* probe() const;
    mv::Node* collisionBox(mv::Widget* target) const;
    void runCallback(const Callback& callback);

    int m_itemID = 0;
    const Item* m_item = nullptr;
    mv::Widget* m_image = nullptr;  // the layout's; this node is its child
    int m_holdZOrder = 0;
    float m_touchScale = 1.0f;
    std::vector<mv::RefPtr<mv::Widget>> m_targets;
    Callback m_onTouch;
    Callback m_onTrigger;
    Callback m_onFinishTrigger;
    Callback m_onRelease;
    Callback m_onItemHit;
    bool m_isDirty = false;
    bool m_draggable = true;
    int m_collisionType = 0;
    bool m_finished = false;
    std::string m_standImageFile;
    std::string m_touchImageFile;
    mv::Vec2 m_defaultPosition;
    int m_defaultZOrder = 0;
    float m_defaultScale = 1.0f;
    EGameItemType m_kind;
    mv::RefPtr<mv::Timeline> m_actionTimeline;
    mv::Node* m_render = nullptr;             // a child
    mv::Node* m_tips = nullptr;               // a child of the render
    CTouchManager* m_touchManager = nullptr;  // a child
    int m_hitIndex = -1;
    bool m_heldSoundOn = false;
};
