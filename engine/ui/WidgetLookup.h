#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace mv {

// The node named `name` at or below `root` (the root itself first, then depth-first, pre-order, in
// child order; the first match wins), or null.
Node* seekNodeByName(Node* root, std::string_view name);

// Logs the screen that asked and the name it missed (or found of another kind).
void reportMissingWidget(std::string_view owner, std::string_view name, bool wrongKind);

// The typed lookup screens use: the first node of that name at or below `root` if it is a T.
// Otherwise null and one log line naming `owner` (the screen asking) and the name, so the caller
// can skip the work that needs it. A null root gives null and the same line.
template <class T>
T* seekWidget(Node* root, std::string_view name, std::string_view owner) {
    Node* found = seekNodeByName(root, name);
    T* typed = dynamic_cast<T*>(found);
    if (!typed)
        reportMissingWidget(owner, name, found != nullptr);
    return typed;
}

}  // namespace mv
