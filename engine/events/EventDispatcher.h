#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/events/KeyCode.h"

namespace mv {

class EventListener;
class Node;

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// Delivers touches and keys to listeners.
//
// Order: fixed priorities below zero (lowest first), then listeners bound to nodes in the running
// scene, top-most drawn first, then fixed priorities above zero. A listener bound to a node that is
// off stage, or not visible, or under an ancestor that is not visible, is skipped.
//
// Touches: one at a time, the first finger. A began handler that returns true claims the touch;
// only claimants receive its moved, ended and cancelled phases. A swallowing claimant ends the
// search; a claimant that does not swallow lets listeners below claim it too. A listener that is
// disabled or removed during a touch receives no further phase of it.
//
// Keys: listeners in the same order; one that stops the event ends the dispatch.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The dispatcher holds a reference to every listener it is given.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `priority` must not be 0 (that is the scene graph's).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node, bool recursive = false);
    void removeAllEventListeners();

    // While disabled nothing is delivered (a scene transition runs).
    void setEnabled(bool enabled);
    bool isEnabled() const;

    // Input from the host, in view coordinates (pixels, origin top left, y down); converted to design
    // units through the director's view.
    void dispatchTouch(TouchPhase phase, int touchId, Vec2 viewPoint);
    void dispatchKey(KeyCode code, bool pressed);

    // Ends the touch in progress: its claimants receive cancelled.
    void cancelCurrentTouch();
    bool isTouchInProgress() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace mv
