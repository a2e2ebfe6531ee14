#pragma once

namespace mv {

class Node;

// What a listener receives besides the touch or key: the node it is bound to, and a way to end
// the dispatch.
class Event {
public:
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* node) { m_currentTarget = node; }

private:
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

}  // namespace mv
