/*
 * Finds scene nodes by name and words the log line for a lookup that failed.
 */
#include "engine/ui/WidgetLookup.h"

#include "engine/base/Log.h"

namespace mv {

Node* seekNodeByName(Node* root, std::string_view name) {
    if (!root)
        return nullptr;
    if (root->getName() == name)
        return root;
    return root->findDescendantByName(name);
}

void reportMissingWidget(std::string_view owner, std::string_view name, bool wrongKind) {
    // The precision arguments bound each %s, since a string_view need not end in a NUL.
    logWarn("%.*s: %s \"%.*s\"", static_cast<int>(owner.size()), owner.data(),
            wrongKind ? "the widget is not of the kind asked for:" : "no widget named",
            static_cast<int>(name.size()), name.data());
}

}  // namespace mv
