/*
 * Looks up stations in the fixed table and works out what a tap leads to. decide carries nothing
 * out: it returns an Outcome for its caller to act on. Toy modules are known by their window list,
 * which listsWindow reads by module id and decide reads from the module it is given.
 */
#include "GUI/Game/Forms/HallStations.h"

#include <algorithm>

#include "Json/ItemList.h"
#include "Json/Module.h"

namespace hall_station {

namespace {

bool listsWindow(int moduleId, int windowId) {
    const Module* module = ItemList::getInstance()->getModuleByID(moduleId);
    if (!module)
        return false;
    const auto& windows = module->getWindowID();
    return std::find(windows.begin(), windows.end(), windowId) != windows.end();
}

}  // namespace

const Station* find(const std::string& panelName) {
    for (const Station& station : kStations)
        if (panelName == station.panel)
            return &station;
    return nullptr;
}

const char* tipPanel(int moduleId) {
    switch (moduleId) {
        case 1:
            return "Panel_Bar";
        case 2:
            return "Panel_Fruit";
        case 3:
            return "Panel_JoinGame";
        case 4:
            return "Panel_RewardShow";
        case 5:
            return "Panel_Desk1";
        case 6:
            return "Panel_Desk2";
        default:
            return isToyModule(moduleId) ? kToyStation : nullptr;
    }
}

bool isToyModule(int moduleId) {
    return listsWindow(moduleId, WINDOW_TOY);
}

Outcome decide(int dayState, int windowId, const Module* module, const std::vector<int>& pending) {
    Outcome outcome;
    if (dayState == 0 || dayState == 3)
        return outcome;
    // In day state 2 the window opens whatever the module or the pending list.
    if (!module || dayState != 1) {
        if (dayState == 2)
            outcome.shows = windowId;
        return outcome;
    }
    const int id = module->getModuleID();
    // Once a task has left the pending list, a further tap on its station gives the empty outcome.
    if (std::find(pending.begin(), pending.end(), id) == pending.end())
        return outcome;
    const bool screenShown = module->getIsPrepareEnable();
    // A task screen reports its own end, but only when it is shown: a task without its screen is
    // done by the tap, like the others.
    const auto& windows = module->getWindowID();
    const bool reports =
        id == 2 || id == 5 || id == 6 ||
        std::find(windows.begin(), windows.end(), static_cast<int>(WINDOW_TOY)) != windows.end();
    if (!reports || !screenShown) {
        outcome.completes = id;
        // Module 3 without a screen and alone in pending completes and opens the board; with 3 and
        // 4 pending it just completes.
        outcome.opensBoard = !screenShown && pending.size() == 1;
    }
    if (screenShown)
        outcome.shows = windowId;
    return outcome;
}

}  // namespace hall_station
