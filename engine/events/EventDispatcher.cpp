/*
 * Routes touches and keys to registered listeners in priority order. For both, ordered() builds a
 * list of listeners that canReceive() checks one by one as their turn comes. A touch that begins
 * is offered down that list, and the listeners that accept it become claimants, which alone get
 * its moves and its end. One touch is tracked at a time. Handlers may add or remove listeners,
 * hide nodes or cancel the touch while a dispatch runs, so the loops walk copies and hold
 * references to what they use.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/events/Event.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"

namespace mv {

// The registration tables and the state of the current touch. A listener is in listeners exactly
// while its m_registered flag is set, and add() and remove() keep the flag and the tables in step.
struct EventDispatcher::Impl {
    // Every registered listener in the order it was added (a listener's serial), which settles the
    // order between listeners of one node and between equal fixed priorities.
    std::vector<RefPtr<EventListener>> listeners;
    // Raw pointers are enough here: listeners holds the reference, and remove() drops both entries
    // together.
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode;
    unsigned long nextSerial = 1;
    bool enabled = true;

    RefPtr<Touch> touch;  // the touch in progress, if any
    // Listeners whose onTouchBegan returned true for the current touch, in the order they were
    // asked.
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimants;

    // The caller must have set m_node and m_fixedPriority already, as m_node decides whether the
    // listener is indexed by node.
    void add(EventListener* listener) {
        listener->m_registered = true;
        listener->m_serial = nextSerial++;
        listeners.emplace_back(listener);
        if (listener->m_node)
            byNode[listener->m_node].push_back(listener);
    }

    void remove(EventListener* listener) {
        if (!listener || !listener->m_registered)
            return;
        // Erasing from the tables may drop the last reference, and the pointer is still compared
        // afterwards.
        RefPtr<EventListener> keep(listener);
        listener->m_registered = false;
        if (Node* node = listener->m_node) {
            auto it = byNode.find(node);
            if (it != byNode.end()) {
                std::erase(it->second, listener);
                // Empty entries are erased so that byNode.empty() lets ordered() skip walking the
                // scene.
                if (it->second.empty())
                    byNode.erase(it);
            }
        }
        std::erase_if(listeners, [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
        std::erase_if(claimants, [&](const auto& c) { return c.get() == listener; });
    }

    // Listeners of one type in delivery order.
    std::vector<RefPtr<EventListener>> ordered(EventListener::Type type) const {
        // Negative fixed priorities come before the scene graph's listeners and positive ones
        // after. Priorities 5, -2, 1 and -7 give -7, -2, then the nodes from the top down, then 1,
        // 5.
        std::vector<EventListener*> below, above;
        for (const auto& l : listeners) {
            if (l->getType() != type || l->m_node)
                continue;
            (l->m_fixedPriority < 0 ? below : above).push_back(l.get());
        }
        auto byPriority = [](const EventListener* a, const EventListener* b) {
            return a->m_fixedPriority != b->m_fixedPriority ? a->m_fixedPriority < b->m_fixedPriority
                                                            : a->m_serial < b->m_serial;
        };
        std::sort(below.begin(), below.end(), byPriority);
        std::sort(above.begin(), above.end(), byPriority);

        // The result holds references, so a listener removed by a handler stays alive until the
        // caller has finished with the list.
        std::vector<RefPtr<EventListener>> out(below.begin(), below.end());
        if (Scene* scene = Director::getInstance().getRunningScene(); scene && !byNode.empty()) {
            std::vector<Node*> drawn;
            scene->collectInDrawOrder(drawn, true);
            // Top-most first: the reverse of the drawing order.
            for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
                Node* node = *it;
                auto found = byNode.find(node);
                // Listeners of nodes outside the running scene are never found by this walk, so
                // they receive nothing until their scene is on stage.
                if (found == byNode.end() || !node->isRunning())
                    continue;
                for (EventListener* l : found->second) {
                    if (l->getType() == type)
                        out.emplace_back(l);
                }
            }
        }
        out.insert(out.end(), above.begin(), above.end());
        return out;
    }

    Vec2 toDesign(Vec2 viewPoint) const {
        if (View* view = Director::getInstance().getView())
            return view->viewToDesign(viewPoint);
        // Without a view just y is flipped: at a window height of 640, y 600 becomes 40.
        return {viewPoint.x, Director::getInstance().getWinSize().height - viewPoint.y};
    }

    // Asked again at each listener's turn: an earlier handler may have removed or hidden its node.
    static bool canReceive(const EventListener& l) {
        if (!l.isRegistered() || !l.isEnabled())
            return false;
        if (Node* node = l.getAssociatedNode())
            return node->isRunning() && node->isVisibleInTree();
        // A fixed-priority listener has no node, so being registered and enabled is enough.
        return true;
    }

    void began(int id, Vec2 viewPoint) {
        touch = new Touch(id, toDesign(viewPoint), viewPoint);
        touch->release();  // the RefPtr holds it
        claimants.clear();
        for (const auto& l : ordered(EventListener::Type::TouchOneByOne)) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(l.get());
            if (!canReceive(*listener) || !listener->onTouchBegan)
                continue;
            Event event;
            event.setCurrentTarget(listener->getAssociatedNode());
            // The handler may remove the node from its parent, and the event carries a bare
            // pointer to it.
            RefPtr<Node> keepNode(listener->getAssociatedNode());
            // A copy is called, so the handler may replace or clear the listener's callback while
            // it runs.
            auto onBegan = listener->onTouchBegan;
            if (onBegan(touch.get(), &event)) {
                // A handler can remove or disable its own listener and still return true; it then
                // claims nothing, but the swallow setting below still counts.
                if (listener->isRegistered() && listener->isEnabled())
                    claimants.emplace_back(listener);
                // Swallowing ends the offer, so listeners further down never become claimants of
                // this touch.
                if (listener->isSwallowTouches())
                    break;
            }
            if (!touch)
                return;  // cancelled from inside the handler
        }
    }

    void deliver(TouchPhase phase) {
        // A handler may cancel the touch or remove claimants, so the touch is held and the list
        // copied before the first call.
        RefPtr<Touch> current = touch;
        auto receivers = claimants;
        for (const auto& listener : receivers) {
            // A claimant disabled or removed since the touch began gets nothing more of it.
            if (!listener->isRegistered() || !listener->isEnabled()) {
                std::erase_if(claimants, [&](const auto& c) { return c == listener; });
                continue;
            }
            // Visibility is not asked here, unlike at the start: a claimant whose node is hidden
            // in mid-touch still gets the rest of the touch.
            if (Node* node = listener->getAssociatedNode(); node && !node->isRunning())
                continue;
            // An earlier handler may have cancelled the touch, which notifies the claimants and
            // clears the list. The remaining receivers must not get a move after their
            // cancellation.
            if (std::find(claimants.begin(), claimants.end(), listener) == claimants.end())
                continue;
            const auto& handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                                  : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                               : listener->onTouchCancelled;
            if (!handler)
                continue;
            Event event;
            event.setCurrentTarget(listener->getAssociatedNode());
            RefPtr<Node> keepNode(listener->getAssociatedNode());
            auto call = handler;
            call(current.get(), &event);
        }
    }

    void finish(TouchPhase phase) {
        deliver(phase);
        // Cleared after delivery, so isTouchInProgress() is still true inside the last handlers.
        touch = nullptr;
        claimants.clear();
    }
};

EventDispatcher::EventDispatcher() : m_impl(std::make_unique<Impl>()) {}
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node)
        return;
    // Removal clears the flag, so a listener can be added again once it has been removed.
    if (listener->m_registered) {
        logWarn("EventDispatcher: a listener can be added once only");
        return;
    }
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    m_impl->add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener)
        return;
    if (priority == 0) {
        logWarn("EventDispatcher: fixed priority 0 is the scene graph's; listener not added");
        return;
    }
    if (listener->m_registered) {
        logWarn("EventDispatcher: a listener can be added once only");
        return;
    }
    // Clears a node left from an earlier registration, which add() would otherwise index.
    listener->m_node = nullptr;
    listener->m_fixedPriority = priority;
    m_impl->add(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    m_impl->remove(listener);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
    if (!node)
        return;
    auto it = m_impl->byNode.find(node);
    if (it != m_impl->byNode.end()) {
        // remove() shrinks the vector and may erase the map entry behind it, so the loop needs a
        // copy.
        std::vector<EventListener*> of = it->second;
        for (EventListener* l : of)
            m_impl->remove(l);
    }
    if (recursive) {
        for (Node* child : node->getChildren())
            removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeAllEventListeners() {
    // remove() erases from the list being emptied, hence the copy.
    auto all = m_impl->listeners;
    for (auto& l : all)
        m_impl->remove(l.get());
}

void EventDispatcher::setEnabled(bool enabled) {
    m_impl->enabled = enabled;
}
bool EventDispatcher::isEnabled() const {
    return m_impl->enabled;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, Vec2 viewPoint) {
    Impl& impl = *m_impl;
    if (phase == TouchPhase::Began) {
        // The flag is checked just for new touches; one already in progress when dispatch is
        // disabled goes on to its end.
        if (!impl.enabled)
            return;
        if (impl.touch) {
            if (impl.touch->getId() != touchId)
                return;                          // a second finger: ignored until the first lifts
            impl.finish(TouchPhase::Cancelled);  // the same finger again: the old touch is lost
        }
        impl.began(touchId, viewPoint);
        return;
    }
    if (!impl.touch || impl.touch->getId() != touchId)
        return;
    // The position is updated before delivery, so the end of a touch also reports its latest
    // point.
    impl.touch->moveTo(impl.toDesign(viewPoint), viewPoint);
    if (phase == TouchPhase::Moved) {
        impl.deliver(TouchPhase::Moved);
    } else {
        impl.finish(phase);
    }
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    if (!m_impl->enabled)
        return;
    // The list is fixed before the first handler runs, so a listener added by a handler waits for
    // the next key event.
    for (const auto& l : m_impl->ordered(EventListener::Type::Keyboard)) {
        auto* listener = static_cast<EventListenerKeyboard*>(l.get());
        if (!Impl::canReceive(*listener))
            continue;
        const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (!handler)
            continue;
        Event event;
        event.setCurrentTarget(listener->getAssociatedNode());
        RefPtr<Node> keepNode(listener->getAssociatedNode());
        auto call = handler;
        call(code, &event);
        if (event.isStopped())
            break;
    }
}

void EventDispatcher::cancelCurrentTouch() {
    // The claimants see the touch at its last known position, as no new point comes with the
    // cancellation.
    if (m_impl->touch)
        m_impl->finish(TouchPhase::Cancelled);
}

bool EventDispatcher::isTouchInProgress() const {
    return static_cast<bool>(m_impl->touch);
}

}  // namespace mv
