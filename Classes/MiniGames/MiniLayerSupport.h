#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/ui/WidgetLookup.h"

namespace mv {
class Node;
class ParticleBatchNode;
class Widget;
}  // namespace mv

// What the mini-games' layers share: their layouts, the window size, buttons that act on a
// finished touch, and the back key.
namespace mini {

mv::Size windowSize();

// The layout's root widget, added to `parent` at z; null (logged by the reader) when missing.
mv::Widget* loadLayout(mv::Node* parent, std::string_view file, int z = 0);

// The widget of that name at or below root, of that kind, or null (logged).
template <class T>
T* seek(mv::Node* root, std::string_view name) {
    return mv::seekWidget<T>(root, name, "MiniGames");
}

// Scales the node to cover the window.
void fitToWindow(mv::Node* node);

// A batch for up to 500 particles of the file's picture, or null when the file cannot be read.
mv::ParticleBatchNode* particleBatchFor(const char* file);

// Runs `action` when a touch on the widget ends over it; a cancelled touch does nothing.
void onTouchEnded(mv::Widget* widget, std::function<void(mv::Widget*)> action);

// The back key (key code 6) for one layer, on or off as the layer enters and leaves the stage.
class BackKey {
public:
    BackKey() = default;
    BackKey(const BackKey&) = delete;
    BackKey& operator=(const BackKey&) = delete;
    ~BackKey();

    void attach(mv::Node* owner, std::function<void()> onBack);
    void setEnabled(bool enabled);

private:
    mv::RefPtr<mv::EventListenerKeyboard> m_listener;
};

}  // namespace mini
