#pragma once

#include <array>
#include <string>
#include <vector>

#include "GUI/WindowId.h"

class Module;

// The seven touchable stations of the hall, in the hall's field order, with what a tap on each
// does and which module's tip marks it.
namespace hall_station {

struct Station {
    const char* panel;
    // Where the tap's star sparkles.
    const char* starWidget;
    int windowId;
    // The assistant's voice plays on the tap (the counter makes the assistant speak instead).
    bool waiterVoice;
    // The module the station stands for itself, 0 when the first module listing its window does.
    int ownModule;
};

inline constexpr const char* kWaiterStar = "Panel_Waiter";
// The station that leads to the toy corner on a day whose preparation task is a toy module.
inline constexpr const char* kToyStation = "Panel_RewardShow";

inline constexpr std::array<Station, 7> kStations{{
    {"Panel_Bar", kWaiterStar, WINDOW_ACTOR_AVATAR, false, 0},
    {"Panel_Desk1", "Panel_Desk1", WINDOW_WASH_DESK, false, 5},
    {"Panel_Desk2", "Panel_Desk2", WINDOW_WASH_DESK, false, 6},
    {"Panel_Waiter", kWaiterStar, WINDOW_ACTOR_AVATAR, true, 0},
    {"Panel_RewardShow", "Panel_RewardShow", WINDOW_REWARD_SHOW, false, 0},
    {"Panel_JoinGame", "Panel_JoinGame", WINDOW_PREPARE_MATCH, false, 0},
    {"Panel_Fruit", "Panel_Fruit", WINDOW_CLEAN_FRUIT, false, 0},
}};

// The station whose panel has that name; null for any other name.
const Station* find(const std::string& panelName);
// The panel that a module's tip marks: modules 1 to 6 their own station, a toy module the toy
// station; null for any other module.
const char* tipPanel(int moduleId);
// A module whose screens include the toy corner.
bool isToyModule(int moduleId);

// What a tap on a station does once its feedback has played, by the hall's day state (0 to 3), the
// window the station opens, the module it stands for (null for none) and the pending modules. A
// module whose screen reports its own end (fruit 2, the desks 5 and 6, a toy corner module) stays
// pending while that screen runs.
struct Outcome {
    // The pending module that the tap completes (0 for none).
    int completes = 0;
    // The screen shown (-1 for none).
    int shows = -1;
    // The last pending task was done without a screen: nothing brings the hall back on stage, so
    // the open board must follow by itself.
    bool opensBoard = false;
};
Outcome decide(int dayState, int windowId, const Module* module, const std::vector<int>& pending);

}  // namespace hall_station
