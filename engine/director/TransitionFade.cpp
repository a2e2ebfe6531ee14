/*
 * Draws a fade in two halves, first the outgoing scene under a thickening colour, then the
 * incoming one under a thinning colour. update() just adds up time; the director polls isDone()
 * and calls finish(), which ends the outgoing scene and completes the incoming one's entry. Event
 * dispatch is disabled from onEnter() to finish().
 */
#include "engine/director/TransitionFade.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"

namespace mv {

TransitionFade* TransitionFade::create(float duration, Scene* incoming, Scene* outgoing, Color3B color) {
    auto* fade = new TransitionFade();
    fade->init();
    // A negative duration becomes 0, which makes isDone() true at once.
    fade->m_duration = std::max(duration, 0.0f);
    fade->m_incoming = incoming;
    fade->m_outgoing = outgoing;
    fade->m_color = color;
    fade->autorelease();
    return fade;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    Director::getInstance().getEventDispatcher().setEnabled(false);
    if (m_outgoing && m_outgoing->isRunning())
        m_outgoing->onExitTransitionDidStart();
    if (m_incoming)
        m_incoming->onEnter();
    scheduleUpdate();
}

void TransitionFade::onExit() {
    Scene::onExit();
    finish();
}

void TransitionFade::update(float dt) {
    m_elapsed += dt;
}

void TransitionFade::finish() {
    if (m_finished)
        return;
    // Set before the callbacks, because both the director and onExit() call this and the scenes
    // must be told once.
    m_finished = true;
    unscheduleUpdate();
    Director::getInstance().getEventDispatcher().setEnabled(true);
    if (m_outgoing && m_outgoing->isRunning())
        m_outgoing->onExit();
    if (m_outgoing)
        m_outgoing->cleanup();
    if (m_incoming && m_incoming->isRunning())
        m_incoming->onEnterTransitionDidFinish();
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    float half = m_duration / 2;
    float t = m_duration > 0 ? std::clamp(m_elapsed / m_duration, 0.0f, 1.0f) : 1.0f;
    bool firstHalf = m_elapsed < half;
    Scene* shown = firstHalf ? m_outgoing.get() : m_incoming.get();
    if (shown)
        shown->visit(renderer, parentToWorld);
    // With a duration of 1, an elapsed 0.25 gives alpha 0.5 over the outgoing scene and 0.75 gives
    // 0.5 over the incoming one. At 0.5 alpha is 1, so full colour hides the switch.
    float alpha = firstHalf ? t * 2 : (1 - t) * 2;
    auto a = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255);
    Size win = Director::getInstance().getWinSize();
    renderer.fillRect(parentToWorld, {0, 0, win.width, win.height}, Color4B(m_color, a));
}

}  // namespace mv
