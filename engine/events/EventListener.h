#pragma once

#include "engine/base/Ref.h"

namespace mv {

class Node;

// Base of the touch and keyboard listeners. Bound either to a node (scene-graph priority: it takes
// part while the node is on stage and visible) or to a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    Type getType() const { return m_type; }

    // A disabled listener receives nothing; disabling it during a touch drops the rest of that touch.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    Node* getAssociatedNode() const { return m_node; }
    int getFixedPriority() const { return m_fixedPriority; }
    bool isRegistered() const { return m_registered; }

protected:
    explicit EventListener(Type type) : m_type(type) {}

private:
    friend class EventDispatcher;

    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;  // not owned: the node's destructor removes its listeners
    int m_fixedPriority = 0;
    unsigned long m_serial = 0;
};

}  // namespace mv
