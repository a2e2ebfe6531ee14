#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace mv {

class ActionManager;
class EventDispatcher;
class Node;
class Scheduler;
class View;

// Owns the frame: the scene stack, the scheduler, the actions and the input dispatch.
// One step(dt) is one frame, driven alike by the desktop loop and by headless runs:
//   1. the scene change asked for during the last frame takes effect;
//   2. work handed over from other threads runs;
//   3. the scheduler runs timers, then actions, then node updates;
//   4. the frame drawer (if any) draws the running scene;
//   5. the auto-release pool is drained.
// Input is dispatched by the host before step(), so it belongs to the frame that follows.
class Director {
public:
    static Director& getInstance();

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // ---- the view
    void setView(std::unique_ptr<View> view);
    View* getView() const { return m_view.get(); }
    // Design size of the view (960 × 640 without a view).
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }

    // ---- scenes; every change takes effect at the start of the next frame
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // Fades the running scene out to `color` and the new one in, over `duration` seconds in all.
    void replaceSceneWithFade(Scene* scene, float duration = 1.0f, Color3B color = Color3B::BLACK);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return m_runningScene.get(); }
    size_t getSceneCount() const { return m_sceneStack.size(); }
    bool isSceneChangePending() const { return m_pending.kind != PendingKind::None; }

    // Asks the program to end (the desktop loop and headless runs stop after this frame).
    void end() { m_quitRequested = true; }
    bool isQuitRequested() const { return m_quitRequested; }

    // ---- the loop
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    // Stopping the animation (the app in the background) freezes the game: step() does nothing.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    void setDisplayStats(bool show) { m_displayStats = show; }
    bool isDisplayStats() const { return m_displayStats; }

    void step(float dt);
    uint64_t getTotalFrames() const { return m_totalFrames; }
    // Virtual time: the sum of the dt of every step.
    double getTotalTime() const { return m_totalTime; }

    // Called with the running scene at the drawing point of every frame.
    using FrameDrawer = std::function<void(Scene& scene)>;
    void setFrameDrawer(FrameDrawer drawer) { m_frameDrawer = std::move(drawer); }
    // Draws the running scene now, outside step() (a screenshot after the last frame).
    void drawNow();

    // Safe from any thread: runs `work` on the main thread at the start of the next frame.
    void performOnMainThread(std::function<void()> work);

    Scheduler& getScheduler() const { return *m_scheduler; }
    ActionManager& getActionManager() const { return *m_actionManager; }
    EventDispatcher& getEventDispatcher() const { return *m_eventDispatcher; }

    // Ends every scene (with their exit and cleanup) and forgets them; every timer, action and
    // event listener goes with them. Used between tests and at program exit.
    void reset();

private:
    enum class PendingKind { None, Run, Replace, Push, Pop };
    struct Pending {
        PendingKind kind = PendingKind::None;
        RefPtr<Scene> scene;
        bool fade = false;
        float fadeDuration = 0;
        Color3B fadeColor;
    };
    static Pending pendingChange(PendingKind kind, Scene* scene) {
        Pending p;
        p.kind = kind;
        p.scene = scene;
        return p;
    }

    void applyPendingScene();
    // Hands a running fade over to its incoming scene at once.
    void completeFade();
    void setNextScene(Scene* scene, bool exitOld, bool cleanupOld);
    void runMainThreadWork();

    std::unique_ptr<View> m_view;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<EventDispatcher> m_eventDispatcher;

    std::vector<RefPtr<Scene>> m_sceneStack;
    RefPtr<Scene> m_runningScene;
    Pending m_pending;

    double m_animationInterval = 1.0 / 60.0;
    bool m_animating = true;
    bool m_displayStats = false;
    bool m_quitRequested = false;
    uint64_t m_totalFrames = 0;
    double m_totalTime = 0;
    FrameDrawer m_frameDrawer;

    std::mutex m_workMutex;
    std::vector<std::function<void()>> m_work;
};

}  // namespace mv
