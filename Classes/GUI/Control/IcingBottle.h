#pragma once

#include <functional>
#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Widget.h"

class Icing;
namespace mv {
class Panel;
class Sprite;
}  // namespace mv

// The animations of a bottle, by their place in the record's "BottleAniName" list (place 0 is the
// skeleton's file stem).
enum EIcingBottle_Action : int {
    EIcingBottle_Action_Open = 1,    // unlocked, at rest (looped)
    EIcingBottle_Action_Hold = 2,    // held while dragged (looped)
    EIcingBottle_Action_Locked = 3,  // locked, or at rest after a pour (looped)
    EIcingBottle_Action_Pour = 6,    // played once; carries the pouring moment
};

// One bottle of icing on the shelf of the icing step, built from a record of "config/Icing.json":
// a skeleton with a transparent touch area (150 x 130 points times the scale, centred on the
// bottle) that reports its touches to the screen. At the pouring moment of its pour animation (the
// skeleton event "effect_0<id>") it tells the screen, sprays icing from the spout bone "bone14" and
// locks its icing again, so that one making of an icing gives one pour.
class IcingBottle : public mv::SkeletonAnimation {
public:
    using TouchCallback = std::function<void(IcingBottle* sender, mv::TouchEventType phase)>;
    using PutInCallback = std::function<void()>;

    static constexpr float kTouchWidth = 150;
    static constexpr float kTouchHeight = 130;
    static constexpr const char* kLockIcon = "imgs/common/ui_lockIcon.png";
    static constexpr int kLockIconZOrder = 5;
    static constexpr int kPourZOrder = 1;

    // Null (logged) for an id the table lacks or a skeleton that does not load.
    static IcingBottle* create(int icingID, float scale);
    bool init() override;

    mv::Widget* getTouchWidget() const;
    // The lock picture, hidden; the screen shows it over a locked bottle.
    mv::Sprite* getLockIcon() const { return m_lockIcon; }
    void setTouchCallback(TouchCallback callback) { m_touchCallback = std::move(callback); }
    // Off stops every report, also of a touch in progress.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    bool getPrePutOut() const { return m_prePutOut; }
    void setPrePutOut(bool prePutOut) { m_prePutOut = prePutOut; }
    void setPutInCallback(PutInCallback callback) { m_putInCallback = std::move(callback); }
    const Icing* getIcing() const { return m_icing; }
    float getBottleScale() const { return m_scale; }

    // Open and at rest when the icing is unlocked, locked otherwise. The sender is not used.
    void refresh(mv::Ref* sender = nullptr);
    void playAnimation(int action, bool loop);

    // "effect_0<id>" and "particle/tangyi/effect_tangyi0<id>.plist": the 0 is written before the id
    // as it stands, so id 12 gives "effect_012".
    std::string pourEventName() const;
    std::string pourParticleFile() const;

protected:
    IcingBottle(const Icing* icing, const std::string& stem, float scale);

private:
    void onTouchCallback(mv::TouchEventType phase);
    void onPourMoment();

    bool m_touchEnabled = true;
    bool m_prePutOut = false;
    PutInCallback m_putInCallback;
    mv::Panel* m_touchWidget = nullptr;  // a child
    TouchCallback m_touchCallback;
    const Icing* m_icing = nullptr;
    float m_scale = 1;
    mv::Sprite* m_lockIcon = nullptr;  // a child
};
