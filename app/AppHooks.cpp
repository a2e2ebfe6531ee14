/*
 * Holds three optional callbacks that the game installs and the program calls, each in a
 * function-local static created at first use, so a setter works however early it is called.
 * Installing an empty function brings the default answer back.
 */
#include "app/AppHooks.h"

#include "engine/ui/Widget.h"

namespace marloven {
namespace {
StateProvider& stateProvider() {
    static StateProvider provider;
    return provider;
}
WindowOpener& windowOpener() {
    static WindowOpener opener;
    return opener;
}
TouchTargetFilter& filter() {
    static TouchTargetFilter f;
    return f;
}
}  // namespace

void setStateProvider(StateProvider provider) {
    stateProvider() = std::move(provider);
}

std::string currentStateLine() {
    return stateProvider() ? stateProvider()() : std::string("window=-1 top=-1");
}

void setWindowOpener(WindowOpener opener) {
    windowOpener() = std::move(opener);
}

bool openWindow(int windowId) {
    return windowOpener() && windowOpener()(windowId);
}

void setTouchTargetFilter(TouchTargetFilter f) {
    filter() = std::move(f);
}

const TouchTargetFilter& touchTargetFilter() {
    return filter();
}

bool countsAsTouchTarget(const mv::Node& node) {
    if (filter())
        return filter()(node);
    // A node that is not a widget gives a null cast and counts; visibility is not tested here.
    const auto* widget = dynamic_cast<const mv::Widget*>(&node);
    return !widget || widget->isTouchEnabled();
}

}  // namespace marloven
