#pragma once

#include <array>

#include "Common/Qel_tpls/QelSingleton.h"
#include "GUI/WindowId.h"
#include "engine/base/Ref.h"

class Form;

// The registry of the live forms by window id, so that any code can reach a live screen (above all
// the two overlays of the scene of play: 3 the navigation, 4 the tutorial hints) without holding a
// pointer to it. Every Form enters itself in its constructor and leaves in its destructor. The
// table owns nothing: the scene graph keeps the forms alive.
//
// When two forms of one id live at once the younger holds the entry. An entry is cleared only by
// the form it holds, so an older form of the same id dying (a dialog still closing while the next
// one opens) leaves the younger one reachable. Ids outside 0 to 52 are ignored with a log line;
// -1 (none) silently.
class UIManager : public qel::Singleton<UIManager, mv::Ref> {
public:
    UIManager() = default;

    void createForm(WINDOW_ID id, Form* form);
    // The live form of the id, or null.
    Form* findForm(WINDOW_ID id) const;
    // Clears the entry when `form` holds it; a null form clears whatever the entry holds.
    void releaseForm(WINDOW_ID id, const Form* form = nullptr);

private:
    std::array<Form*, kWindowIdCount> m_forms{};
};
