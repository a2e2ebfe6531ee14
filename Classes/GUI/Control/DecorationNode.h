#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace mv {
class EventListenerTouchOneByOne;
}

// One chocolate, candy, nut or fruit, or face that the child put on the product: its picture and a
// selection circle. A tap toggles the selection. A selected piece takes every touch: a drag that
// starts outside its circle turns and resizes it (by how much the finger's angle and distance from
// the centre change, held within 0.5 to 1.5 of size); a drag that starts inside the circle
// deselects it and hands it to the owner. A piece that is not selected takes only touches inside
// its circle and reports them to the owner (began, moved, ended), who moves it; the rest pass
// through to what lies below.
//
// A touch becomes a drag once the finger is more than 5 design units from where it started, while
// moving and at the release alike. Design units already follow the screen (the design area is
// fitted to it), so the rule needs no factor per aspect ratio and reads the same on every screen.
//
// The picture and circle are built when the piece first enters the scene; entering again (after a
// pushed scene is popped) keeps them and the selection.
class DecorationNode : public mv::Sprite {
public:
    static constexpr float kDragThreshold = 5.0f;
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 1.5f;
    static constexpr const char* kCirclePicture = "imgs/decoration/ui_decoration_circle1.png";

    static DecorationNode* create();
    ~DecorationNode() override;
    bool init() override;
    void onEnter() override;

    void setItemID(int itemID, int type);
    int getItemID() const { return m_ItemID; }
    int getType() const { return m_Type; }
    const std::string& getIcon() const { return m_Icon; }
    void setDecorationID(int id) { m_DecorationID = id; }
    int getDecorationID() const { return m_DecorationID; }
    mv::Touch* getTouch() const { return m_Touch.get(); }
    void setStatus(int status);
    int getStatus() const { return m_Status; }
    // The owner's: began, moved and ended of the touches it is handed, with the piece as sender.
    void addTouchEventListener(mv::Widget::TouchCallback callback) { m_TouchCallback = std::move(callback); }

    // The picture's scale and rotation (degrees, clockwise): what the placed decoration keeps.
    float getScale() const;
    float getScaleX() const { return getScale(); }
    float getScaleY() const { return getScale(); }
    float getRotation() const;
    mv::Sprite* getItemSprite() const { return m_ItemSprite; }
    mv::Sprite* getCircle() const { return m_Circle; }

    bool onTouchBegan(mv::Touch* touch);
    void onTouchMoved(mv::Touch* touch);
    void onTouchEnded(mv::Touch* touch);
    void onTouchCanceled(mv::Touch* touch);

protected:
    DecorationNode() = default;

private:
    void createUI();
    mv::Vec2 centre() const;
    float distanceFromCentre(mv::Touch* touch) const;
    float angleFromCentre(mv::Touch* touch) const;
    bool insideCircle(mv::Touch* touch) const;
    void report(mv::Touch* touch, mv::TouchEventType type);
    void turnAndResize(mv::Touch* touch);

    mv::RefPtr<mv::Touch> m_Touch;
    int m_DecorationID = 0;
    int m_Status = 0;
    mv::Sprite* m_ItemSprite = nullptr;  // a child
    mv::Sprite* m_Circle = nullptr;      // a child
    float m_Radius = 0;
    float m_StartRotation = 0;
    float m_StartAngle = 0;
    float m_StartDistance = 0;
    float m_StartScale = 1;
    bool m_bIsMoving = false;
    bool m_PressedInside = false;
    mv::Widget::TouchCallback m_TouchCallback;
    mv::Size m_Size;
    int m_ItemID = 0;
    int m_Type = 0;
    std::string m_Icon;
    bool m_built = false;
    mv::RefPtr<mv::EventListenerTouchOneByOne> m_listener;
};
