#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace mv {

// Removals asked for while actions step only mark the element (and stop its action at once); the
// lists are compacted when the frame's stepping is over, so indices stay valid during callbacks.
// Outside the stepping a removal compacts just its target's list; targets left without actions are
// dropped from the lookup at once and from the step order at the end of the next frame.
struct ActionManager::Impl {
    struct Element {
        RefPtr<Action> action;
        uint64_t addedInFrame = 0;  // frame whose stepping added it, or 0
        bool removed = false;
    };
    struct Entry {
        Node* target = nullptr;  // not to be touched once the entry is removed: the node may be gone
        bool paused = false;
        bool removed = false;
        std::vector<Element> actions;
    };

    std::vector<std::unique_ptr<Entry>> entries;       // in order of first use, for a fixed step order
    std::unordered_map<const Node*, Entry*> byTarget;  // lookup only, never iterated
    uint64_t frame = 0;
    bool updating = false;

    Entry* find(const Node* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }

    Entry& entryFor(Node* target, bool paused) {
        if (Entry* existing = find(target))
            return *existing;
        auto entry = std::make_unique<Entry>();
        entry->target = target;
        entry->paused = paused;
        Entry* raw = entry.get();
        entries.push_back(std::move(entry));
        byTarget[target] = raw;
        return *raw;
    }

    // Stops the element's action and marks it; the element itself goes at the next compaction.
    static void retire(Element& element) {
        if (element.removed)
            return;
        element.removed = true;
        element.action->stop();
    }

    // Forgets the target at once (its node may be going away) and stops its actions.
    void retireEntry(Entry& entry) {
        entry.removed = true;
        byTarget.erase(entry.target);
        for (Element& element : entry.actions)
            retire(element);
        compact(entry);
    }

    // Moves the removed elements' actions out of the list; the caller releases them once every list
    // is consistent again, because releasing an action can destroy what it holds (a call that
    // captured a node) and that node's destructor comes back here.
    void takeRemoved(Entry& entry, std::vector<RefPtr<Action>>& released) {
        for (Element& element : entry.actions) {
            if (element.removed)
                released.push_back(std::move(element.action));
        }
        std::erase_if(entry.actions, [](const Element& e) { return e.removed; });
        if (entry.actions.empty() && !entry.removed) {
            entry.removed = true;
            byTarget.erase(entry.target);
        }
    }

    void compact(Entry& entry) {
        if (updating)
            return;
        std::vector<RefPtr<Action>> released;
        takeRemoved(entry, released);
    }

    void compactAll() {
        if (updating)
            return;
        std::vector<RefPtr<Action>> released;
        for (auto& entry : entries)
            takeRemoved(*entry, released);
        std::erase_if(entries, [](const auto& e) { return e->removed; });
    }

    void step(Entry& entry, float dt) {
        // The target may remove itself or drop its last reference inside one of its actions.
        RefPtr<Node> keepAlive(entry.target);
        for (size_t i = 0; i < entry.actions.size(); ++i) {
            if (entry.paused || entry.removed)
                return;
            if (entry.actions[i].removed || entry.actions[i].addedInFrame == frame)
                continue;
            RefPtr<Action> action = entry.actions[i].action;
            action->step(dt);
            // The list may have grown (and moved) during the step: index again.
            Element& element = entry.actions[i];
            if (!element.removed && action->isDone())
                retire(element);
        }
    }
};

ActionManager::ActionManager() : m_impl(std::make_unique<Impl>()) {}

ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        logWarn("ActionManager: addAction without %s; ignored", action ? "a target" : "an action");
        return;
    }
    if (action->getTarget()) {
        logWarn("ActionManager: the action is already running; run a clone() instead");
        return;
    }
    Impl::Entry& entry = m_impl->entryFor(target, paused);
    entry.actions.push_back({RefPtr<Action>(action), m_impl->updating ? m_impl->frame : 0, false});
    action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
    for (auto& entry : m_impl->entries) {
        if (entry->removed)
            continue;
        entry->removed = true;
        m_impl->byTarget.erase(entry->target);
        for (auto& element : entry->actions)
            Impl::retire(element);
    }
    m_impl->compactAll();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    if (Impl::Entry* entry = m_impl->find(target))
        m_impl->retireEntry(*entry);
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    Impl::Entry* entry = m_impl->find(action->getOriginalTarget());
    if (!entry)
        return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        Impl::Element& element = entry->actions[i];
        if (!element.removed && element.action.get() == action) {
            Impl::retire(element);
            break;
        }
    }
    m_impl->compact(*entry);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (tag == Action::kInvalidTag) {
        logWarn("ActionManager: removeActionByTag with the invalid tag; ignored");
        return;
    }
    Impl::Entry* entry = m_impl->find(target);
    if (!entry)
        return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        Impl::Element& element = entry->actions[i];
        if (!element.removed && element.action->getTag() == tag) {
            Impl::retire(element);
            break;
        }
    }
    m_impl->compact(*entry);
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    if (tag == Action::kInvalidTag) {
        logWarn("ActionManager: removeAllActionsByTag with the invalid tag; ignored");
        return;
    }
    Impl::Entry* entry = m_impl->find(target);
    if (!entry)
        return;
    for (Impl::Element& element : entry->actions) {
        if (!element.removed && element.action->getTag() == tag)
            Impl::retire(element);
    }
    m_impl->compact(*entry);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::kInvalidTag)
        return nullptr;
    const Impl::Entry* entry = m_impl->find(target);
    if (!entry)
        return nullptr;
    for (const auto& element : entry->actions) {
        if (!element.removed && element.action->getTag() == tag)
            return element.action.get();
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Impl::Entry* entry = m_impl->find(target);
    if (!entry)
        return 0;
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](const Impl::Element& e) { return !e.removed; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& entry : m_impl->entries) {
        for (const auto& element : entry->actions)
            count += element.removed ? 0 : 1;
    }
    return count;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Impl::Entry* entry = m_impl->find(target))
        entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Impl::Entry* entry = m_impl->find(target))
        entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Impl::Entry* entry = m_impl->find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    Impl& impl = *m_impl;
    ++impl.frame;
    impl.updating = true;
    // Targets may be added while actions step: index, never iterate by reference.
    for (size_t e = 0; e < impl.entries.size(); ++e) {
        Impl::Entry* entry = impl.entries[e].get();
        if (!entry->removed && !entry->paused)
            impl.step(*entry, dt);
    }
    impl.updating = false;
    impl.compactAll();
}

}  // namespace mv
