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

bool reportsCompletion(int moduleId) {
    return moduleId == 2 || moduleId == 5 || moduleId == 6 || isToyModule(moduleId);
}

}  // namespace hall_station
