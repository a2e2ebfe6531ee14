/*
 * Turns raw touches into taps, double taps and strokes and passes each result to a callback. A
 * touch gathers its points in m_path while it moves; when it ends, its duration picks the branch:
 * long ones go to judgeStroke(), short ones wait for the tap timer or a second tap. The branches
 * meet in report(), which reads m_kind, so the kind must be set before the call. The path is
 * emptied as a touch finishes, not when the next one starts.
 */
#include "GUI/Control/CTouchManager.h"

#include "Common/GTools.h"
#include "GUI/Control/GeometricRecognizer.h"
#include "engine/base/Clock.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystem.h"

namespace {
constexpr const char* kTouchEffectFile = "animation/TouchEffect.plist";
constexpr const char* kClickTimer = "Click";
constexpr int kEffectZOrder = 10;
}  // namespace

CTouchManager::CTouchManager() = default;

CTouchManager::~CTouchManager() {
    // The listener's callbacks hold a bare pointer to this object, so the listener has to leave
    // the dispatcher before the object goes.
    removeTouchCallback();
}

CTouchManager* CTouchManager::create(mv::Node* owner, TapReceiver tapReceiver,
                                     StrokeReceiver strokeReceiver) {
    return mv::initAndAutorelease(new (std::nothrow) CTouchManager(), owner, std::move(tapReceiver),
                                  std::move(strokeReceiver));
}

bool CTouchManager::init(mv::Node* owner, TapReceiver tapReceiver, StrokeReceiver strokeReceiver) {
    if (!Layer::init())
        return false;
    m_owner = owner;
    m_tapReceiver = std::move(tapReceiver);
    m_strokeReceiver = std::move(strokeReceiver);
    m_recognizer = std::make_unique<FingerRecognizer::GeometricRecognizer>();
    // Loaded ahead of the first stroke, since judgeStroke() goes straight to recognize().
    m_recognizer->loadTemplates();
    m_tapPending = false;
    m_effect = mv::Node::create();
    m_effect->setVisible(false);
    addChild(m_effect, kEffectZOrder);
    return true;
}

void CTouchManager::addTouchCallback() {
    if (m_listener)
        return;
    m_listener = mv::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(false);
    m_listener->onTouchBegan = [this](mv::Touch* t, mv::Event*) { return onTouchBegan(t); };
    m_listener->onTouchMoved = [this](mv::Touch* t, mv::Event*) { onTouchMoved(t); };
    m_listener->onTouchEnded = [this](mv::Touch* t, mv::Event*) { onTouchEnded(t); };
    m_listener->onTouchCancelled = [this](mv::Touch* t, mv::Event*) { onTouchCancelled(t); };
    mv::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener.get(),
                                                                                            this);
}

void CTouchManager::removeTouchCallback() {
    if (!m_listener)
        return;
    mv::Director::getInstance().getEventDispatcher().removeEventListener(m_listener.get());
    // Null is what marks the detector as not listening, and it lets addTouchCallback() make a new
    // listener.
    m_listener = nullptr;
}

bool CTouchManager::onTouchBegan(mv::Touch* touch) {
    m_startTime = mv::wallClockMillis();
    startEffect(touch);
    // Claiming the touch is what brings its moved and ended events; where it lies is tested in
    // onTouchEnded().
    return true;
}

void CTouchManager::onTouchMoved(mv::Touch* touch) {
    mv::Vec2 view = touch->getLocationInView();
    // Two coordinate systems are in use: the path is kept in view coordinates, while the sparkle
    // is placed in this layer's own space.
    m_path.push_back({view.x, view.y});
    if (m_effect)
        m_effect->setPosition(convertToNodeSpace(touch->getLocation()));
}

void CTouchManager::onTouchEnded(mv::Touch* touch) {
    stopEffect();
    m_endPoint = touch->getLocationInView();
    const int64_t elapsed = mv::wallClockMillis() - m_startTime;
    // Strokes leave before the rectangle test, so they count wherever they end. A touch of exactly
    // 200 ms is a stroke; one of 199 ms goes on to the tap branch.
    if (elapsed >= kStrokeMillis) {
        judgeStroke();
        return;
    }
    mv::Rect ownerRect = GTools::toWorldRect(m_owner);
    if (!ownerRect.containsPoint(touch->getLocation())) {
        m_path.clear();
        return;
    }
    // The timer runs from the end of the first tap, so the second has to end within 0.2 s of that:
    // ends at 1000 ms and 1150 ms make a double tap. Unscheduling the timer keeps the first from
    // being reported as well.
    if (m_tapPending) {
        m_tapPending = false;
        unschedule(kClickTimer);
        m_kind = FingerRecognizer::E_INPUT_KIND_DOUBLE_CLICK;
        report();
        return;
    }
    // A finger that slipped a little during the tap leaves points behind, and they must not join
    // the path of the next stroke.
    m_path.clear();
    m_tapPending = true;
    scheduleOnce([this](float) { onClickTimer(); }, kDoubleTapSeconds, kClickTimer);
}

void CTouchManager::onTouchCancelled(mv::Touch*) {
    stopEffect();
    // A cancelled touch also discards an earlier tap that was still waiting for its second.
    m_tapPending = false;
    unschedule(kClickTimer);
    m_path.clear();
}

void CTouchManager::judgeStroke() {
    if (m_path.empty()) {
        m_kind = FingerRecognizer::E_INPUT_KIND_CLICK;
    } else {
        // Set first as the fallback: a score of exactly 0.5 keeps it, while 0.51 takes the
        // recogniser's kind.
        m_kind = FingerRecognizer::E_INPUT_KIND_NONE;
        FingerRecognizer::RecognitionResult result = m_recognizer->recognize(m_path);
        mv::logDebug("gesture score = %f", result.score);
        if (result.score > kMatchScore)
            m_kind = result.kind;
    }
    report();
}

void CTouchManager::onClickTimer() {
    if (!m_tapPending)
        return;
    m_tapPending = false;
    m_kind = FingerRecognizer::E_INPUT_KIND_CLICK;
    report();
}

void CTouchManager::report() {
    m_path.clear();
    // Copies and a reference: a receiver may remove the owner, and this detector with it.
    mv::RefPtr<CTouchManager> keep(this);
    if (m_kind == FingerRecognizer::E_INPUT_KIND_CLICK ||
        m_kind == FingerRecognizer::E_INPUT_KIND_DOUBLE_CLICK) {
        // An empty callback tests as false, so an owner may leave out either receiver.
        if (TapReceiver receiver = m_tapReceiver)
            receiver(m_kind, m_endPoint);
    } else if (StrokeReceiver receiver = m_strokeReceiver) {
        receiver(m_kind);
    }
}

void CTouchManager::startEffect(mv::Touch* touch) {
    if (!m_effect)
        return;
    // Drops the sparkle of an earlier touch, so particle systems do not pile up on the node.
    m_effect->removeAllChildren();
    if (mv::ParticleSystem* sparkle = mv::ParticleSystem::create(kTouchEffectFile)) {
        sparkle->setPosition({0, 0});
        m_effect->addChild(sparkle);
    }
    m_effect->setPosition(convertToNodeSpace(touch->getLocation()));
    m_effect->setVisible(true);
}

void CTouchManager::stopEffect() {
    if (!m_effect)
        return;
    m_effect->removeAllChildren();
    m_effect->setVisible(false);
}
