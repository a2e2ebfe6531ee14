/*
 * Runs the game frame by frame and holds at most one pending scene change until the next animated
 * step. The request methods store the change; applyPendingScene() takes it out, updates the stack
 * and, except for fades and the last pop, leaves the exit and enter calls to setNextScene(). A
 * fade sits on top of the stack as the running scene until completeFade() puts the incoming scene
 * in its place. Work from other threads comes in through a queue with its own mutex.
 */
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/View.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace mv {

Director& Director::getInstance() {
    static Director director;
    return director;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actionManager(std::make_unique<ActionManager>()),
      m_eventDispatcher(std::make_unique<EventDispatcher>()) {
    // Capturing this is sound because the director owns the scheduler and cannot be copied.
    m_scheduler->setBetweenTimersAndUpdates([this](float dt) { m_actionManager->update(dt); });
}

Director::~Director() {
    // Scenes may still hold nodes whose destructors reach back here: end them while we exist.
    reset();
}

void Director::setView(std::unique_ptr<View> view) {
    m_view = std::move(view);
}

Size Director::getWinSize() const {
    return m_view ? m_view->getDesignResolutionSize() : Size{960, 640};
}

void Director::runWithScene(Scene* scene) {
    if (!scene)
        return;
    if (m_runningScene || !m_sceneStack.empty()) {
        logWarn("Director: runWithScene with a scene running; replacing it instead");
        replaceScene(scene);
        return;
    }
    // There is one pending slot, so a later request in the same frame overwrites this one:
    // pushScene(a) followed by replaceScene(b) applies just the replacement.
    m_pending = pendingChange(PendingKind::Run, scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene)
        return;
    m_pending = pendingChange(PendingKind::Replace, scene);
}

void Director::replaceSceneWithFade(Scene* scene, float duration, Color3B color) {
    if (!scene)
        return;
    m_pending = pendingChange(PendingKind::Replace, scene);
    m_pending.fade = true;
    m_pending.fadeDuration = duration;
    m_pending.fadeColor = color;
}

void Director::pushScene(Scene* scene) {
    if (!scene)
        return;
    m_pending = pendingChange(PendingKind::Push, scene);
}

void Director::popScene() {
    m_pending = pendingChange(PendingKind::Pop, nullptr);
}

void Director::completeFade() {
    auto* fade = dynamic_cast<TransitionFade*>(m_runningScene.get());
    if (!fade)
        return;
    // The fade may die when the stack and the running pointer let go of it below, so the incoming
    // scene needs a reference of its own.
    RefPtr<Scene> incoming(fade->getIncoming());
    // finish() sends the outgoing scene its exit and cleanup while the fade is still the running
    // scene; the finish() inside onExit() then returns at once.
    fade->finish();
    fade->onExit();
    m_sceneStack.back() = incoming;
    m_runningScene = incoming;
}

void Director::applyPendingScene() {
    // A finished fade hands over to its incoming scene. So does one that a new change interrupts:
    // the scene that was fading in is then the one replaced, pushed over or popped, and never
    // stays on stage (its timers running) once the fade has gone.
    if (auto* fade = dynamic_cast<TransitionFade*>(m_runningScene.get());
        fade && (fade->isDone() || m_pending.kind != PendingKind::None)) {
        completeFade();
    }
    if (m_pending.kind == PendingKind::None)
        return;
    // The slot is emptied before any scene callback runs, so a change requested from onEnter() or
    // onExit() is kept for the next frame instead of being wiped.
    Pending pending = std::move(m_pending);
    m_pending = {};
    switch (pending.kind) {
        case PendingKind::None:
            break;
        case PendingKind::Run:
            m_sceneStack.push_back(pending.scene);
            setNextScene(pending.scene.get(), false, false);
            break;
        case PendingKind::Replace:
            // This also catches a replacement by the scene that was just fading in, since
            // completeFade() above has made it the running one.
            if (pending.scene == m_runningScene) {
                // Fading a scene out to itself would exit and clean the scene that stays on stage.
                logWarn(
                    "Director: the scene to replace the running one with is the running one; kept as it is");
            } else if (m_sceneStack.empty()) {
                m_sceneStack.push_back(pending.scene);
                setNextScene(pending.scene.get(), false, false);
            } else if (pending.fade) {
                // setNextScene() is bypassed because the outgoing scene must keep running under
                // the fade. The fade holds a reference to it, so overwriting the stack entry does
                // not destroy it.
                TransitionFade* fade = TransitionFade::create(pending.fadeDuration, pending.scene.get(),
                                                              m_runningScene.get(), pending.fadeColor);
                m_sceneStack.back() = fade;
                m_runningScene = fade;
                fade->onEnter();
                fade->onEnterTransitionDidFinish();
            } else {
                m_sceneStack.back() = pending.scene;
                setNextScene(pending.scene.get(), true, true);
            }
            break;
        case PendingKind::Push:
            m_sceneStack.push_back(pending.scene);
            // The covered scene exits but is not cleaned up, because a later pop enters it again.
            setNextScene(pending.scene.get(), true, false);
            break;
        case PendingKind::Pop:
            if (m_sceneStack.size() <= 1) {
                // Popping the last scene ends the program, as on a phone.
                if (m_runningScene) {
                    m_runningScene->onExitTransitionDidStart();
                    m_runningScene->onExit();
                    m_runningScene->cleanup();
                }
                m_sceneStack.clear();
                m_runningScene = nullptr;
                end();
            } else {
                m_sceneStack.pop_back();
                // The popped scene has left the stack, but m_runningScene still holds it until its
                // exit and cleanup are done.
                setNextScene(m_sceneStack.back().get(), true, true);
            }
            break;
    }
}

void Director::setNextScene(Scene* next, bool exitOld, bool cleanupOld) {
    // Both scenes are held for the whole call, since the callbacks or the assignment to
    // m_runningScene could otherwise release the last reference.
    RefPtr<Scene> old = m_runningScene;
    RefPtr<Scene> keepNext(next);
    if (old && exitOld && old.get() != next) {
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        // Cleanup does not depend on the scene running, unlike the two exit calls.
        if (cleanupOld)
            old->cleanup();
    }
    m_runningScene = next;
    if (next && !next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::performOnMainThread(std::function<void()> work) {
    std::lock_guard lock(m_workMutex);
    m_work.push_back(std::move(work));
}

void Director::runMainThreadWork() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(m_workMutex);
        // The items are swapped out and run without the lock, so one that calls
        // performOnMainThread() does not deadlock; what it adds runs in the next frame.
        work.swap(m_work);
    }
    for (auto& item : work)
        item();
}

void Director::step(float dt) {
    // While stopped, pending scene changes and queued work wait and the totals stand still, but
    // the pool is still drained.
    if (!m_animating) {
        AutoreleasePool::current().drain();
        return;
    }
    applyPendingScene();
    runMainThreadWork();
    m_scheduler->update(dt);
    // The totals grow after the update, so timers and actions see the values of the frames before
    // this one.
    ++m_totalFrames;
    m_totalTime += dt;
    drawNow();
    AutoreleasePool::current().drain();
}

void Director::drawNow() {
    if (m_frameDrawer && m_runningScene)
        m_frameDrawer(*m_runningScene);
}

void Director::reset() {
    // The pending change is dropped first, then a fade is resolved, so the loop below meets the
    // incoming scene on the stack and not the fade. The view, the frame drawer and the animation
    // interval survive a reset.
    m_pending = {};
    completeFade();
    // End every scene of the stack, top first, so that no node stays on stage.
    for (auto it = m_sceneStack.rbegin(); it != m_sceneStack.rend(); ++it) {
        Scene* scene = it->get();
        if (scene->isRunning()) {
            scene->onExitTransitionDidStart();
            scene->onExit();
        }
        scene->cleanup();
    }
    m_sceneStack.clear();
    m_runningScene = nullptr;
    AutoreleasePool::current().drain();
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    m_eventDispatcher->removeAllEventListeners();
    m_eventDispatcher->setEnabled(true);
    m_quitRequested = false;
    m_animating = true;
    m_totalFrames = 0;
    m_totalTime = 0;
    std::lock_guard lock(m_workMutex);
    m_work.clear();
}

}  // namespace mv
