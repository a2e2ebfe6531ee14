/*
 * Runs an icing bottle as a skeleton animation with a touch panel and a lock icon as children. The
 * icing record supplies the animation names, the permission key and the id from which the pour's
 * event and particle names are built. Touches on the panel are passed to the owner's callback, and
 * playing the pour animation arms a listener that starts onPourMoment when the skeleton sends the
 * matching event.
 */
#include "GUI/Control/IcingBottle.h"

#include <new>

#include "Common/Permission.h"
#include "Json/Icing.h"
#include "Json/ItemList.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Panel.h"

namespace {
constexpr const char* kSpoutBone = "bone14";

// Actions index the record's name list directly. An index outside the list gives an empty string,
// which both callers treat as missing.
std::string animationName(const Icing* icing, int action) {
    const std::vector<std::string>& names = icing->getBottleAniNames();
    return action >= 0 && static_cast<size_t>(action) < names.size() ? names[static_cast<size_t>(action)]
                                                                     : std::string();
}
}  // namespace

IcingBottle::IcingBottle(const Icing* icing, const std::string& stem, float scale)
    : SkeletonAnimation(stem + ".json", stem + ".atlas", scale), m_icing(icing), m_scale(scale) {}

IcingBottle* IcingBottle::create(int icingID, float scale) {
    const Icing* icing = ItemList::getInstance()->getIcingByID(icingID);
    // The first name in the list doubles as the file stem: the constructor adds ".json" and
    // ".atlas" to it.
    std::string stem = icing ? animationName(icing, 0) : std::string();
    if (stem.empty()) {
        mv::logError("IcingBottle: no icing %d with a bottle in config/Icing.json", icingID);
        return nullptr;
    }
    auto* bottle = new (std::nothrow) IcingBottle(icing, stem, scale);
    if (!bottle)
        return nullptr;
    if (!bottle->init()) {
        // A new object starts with one reference, so this release frees it; on success autorelease
        // takes over that reference, and a caller that keeps the bottle must retain it or add it
        // to a parent.
        bottle->release();
        return nullptr;
    }
    bottle->autorelease();
    return bottle;
}

bool IcingBottle::init() {
    if (!SkeletonAnimation::init())
        return false;
    m_touchWidget = mv::Panel::create();
    m_touchWidget->setAnchorPoint({0.5f, 0.5f});
    // The panel is sized by the same scale as the skeleton, so the touch area grows and shrinks
    // with the drawing.
    m_touchWidget->setContentSize({kTouchWidth * m_scale, kTouchHeight * m_scale});
    m_touchWidget->setPosition({0, 0});
    m_touchWidget->setTouchEnabled(m_touchEnabled);
    m_touchWidget->addTouchEventListener(
        [this](mv::Ref*, mv::TouchEventType phase) { onTouchCallback(phase); });
    addChild(m_touchWidget);
    m_lockIcon = mv::Sprite::create(kLockIcon);
    // Without its picture the icon stays null and the bottle works without one.
    if (m_lockIcon) {
        m_lockIcon->setVisible(false);
        addChild(m_lockIcon, kLockIconZOrder);
    }
    return true;
}

mv::Widget* IcingBottle::getTouchWidget() const {
    return m_touchWidget;
}

void IcingBottle::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (m_touchWidget)
        m_touchWidget->setTouchEnabled(enabled);
}

void IcingBottle::onTouchCallback(mv::TouchEventType phase) {
    if (!m_touchEnabled)
        return;
    // The callback is copied and the bottle held for the call, so the owner may replace the one or
    // remove the other from inside it.
    if (TouchCallback callback = m_touchCallback) {
        mv::RefPtr<IcingBottle> keep(this);
        callback(this, phase);
    }
}

void IcingBottle::refresh(mv::Ref*) {
    bool open = Permission::getInstance()->getItemPermission(m_icing->getBottleKey());
    playAnimation(open ? EIcingBottle_Action_Open : EIcingBottle_Action_Locked, true);
}

// The 0 is a fixed part of the name, not padding: id 3 gives "effect_03" and id 12 gives
// "effect_012".
std::string IcingBottle::pourEventName() const {
    return "effect_0" + std::to_string(m_icing->getID());
}

std::string IcingBottle::pourParticleFile() const {
    return "particle/tangyi/effect_tangyi0" + std::to_string(m_icing->getID()) + ".plist";
}

void IcingBottle::playAnimation(int action, bool loop) {
    std::string name = animationName(m_icing, action);
    if (name.empty()) {
        mv::logError("IcingBottle: icing %d has no animation %d", m_icing->getID(), action);
        return;
    }
    // Every action plays on track 0, so a new one takes the place of the last.
    mv::TrackEntry* entry = setAnimation(0, name, loop);
    if (!entry || action != EIcingBottle_Action_Pour)
        return;
    // The listener belongs to this entry: a later animation on the track ends it.
    entry->setEventListener([this](mv::TrackEntry&, const mv::SkeletonEvent& event) {
        // An animation can send several events; the one named after this icing's id marks the
        // pour.
        if (event.name == pourEventName())
            onPourMoment();
    });
}

// The owner's callback runs first, then the spray starts, and the bottle's key is locked last, so
// the callback runs before the lock. The lock does not depend on the spray: a particle file that
// fails to load skips just the effect. The reference keeps the bottle alive through all three if
// the callback removes it.
void IcingBottle::onPourMoment() {
    mv::RefPtr<IcingBottle> keep(this);
    if (PutInCallback callback = m_putInCallback)
        callback();
    if (mv::ParticleSystem* pour = mv::ParticleSystem::create(pourParticleFile())) {
        // The spray lasts the pour; the bottle goes home without it.
        pour->setAutoRemoveOnFinish(true);
        pour->setScale(m_scale);
        pour->setPosition(getBoneWorldPosition(kSpoutBone));
        addChild(pour, kPourZOrder);
    }
    Permission::getInstance()->lockItemPermission(m_icing->getBottleKey());
}
