/*
 * Tests the decision behind a tap on a hall station, apart from any screen. hall_station::decide
 * receives the day state, the station's window, its module and the pending tasks, and returns an
 * Outcome that says which task is done, which screen opens and whether the board follows. A table
 * covers the combinations, and a second test checks that desks and modules refer to each other
 * consistently.
 */
#include "GUI/Game/Forms/HallStations.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

#include "Json/Module.h"

namespace {

std::unique_ptr<Module> module(int id, const char* windows, bool prepareEnabled) {
    // Flags are written as 1 or 0 and the window list as a quoted string, giving for example
    // {"ID": 1, "WindowID": "{33}", "IsPrepareEnable": 1}. The windows text goes in unescaped, so
    // it must not contain quotes.
    const std::string json = "{\"ID\": " + std::to_string(id) + ", \"WindowID\": \"" + windows +
                             "\", \"IsPrepareEnable\": " + (prepareEnabled ? "1" : "0") + "}";
    rapidjson::Document document;
    document.Parse(json.c_str());
    return std::make_unique<Module>(document);
}

// One row: the day state, the station's module (id 0: none), what is pending, and what the tap
// then does.
struct StationCase {
    const char* name;
    // 0 is before opening, 1 preparing, 2 open and 3 closing.
    int dayState;
    int moduleId;
    const char* windows;
    bool prepareEnabled;
    std::vector<int> pending;
    int windowId;
    // The module id whose task the tap finishes, or 0 for none; shows is the window to open, or -1
    // for none.
    int completes;
    int shows;
    bool opensBoard;
};

// Modules 1 and 6 show the main difference while preparing. Both open their screens, but the tap
// completes module 1 at once, while module 6 completes 0 and stays pending. With preparing
// disabled, as for modules 3 and 5, no screen opens, so the tap itself must finish the task.
const StationCase kCases[] = {
    {"before opening a station only sparkles", 0, 1, "{33}", true, {1}, 33, 0, -1, false},
    {"while closing a station only sparkles", 3, 1, "{33}", true, {}, 33, 0, -1, false},
    {"open: every station opens its screen", 2, 2, "{51}", true, {}, 51, 0, 51, false},
    {"open: a station without a module opens its screen", 2, 0, "{}", true, {}, 44, 0, 44, false},
    {"preparing: a station that is not the task does nothing", 1, 4, "{44}", true, {5}, 44, 0, -1, false},
    {"preparing: a task done at the tap opens its screen", 1, 1, "{33}", true, {1}, 33, 1, 33, false},
    {"preparing: a task without its screen is done and the board follows",
     1,
     3,
     "{40}",
     false,
     {3},
     40,
     3,
     -1,
     true},
    {"preparing: the desk stays pending while its screen runs", 1, 6, "{52}", true, {6}, 52, 0, 52, false},
    {"preparing: a desk task without its screen is done by the tap",
     1,
     5,
     "{52}",
     false,
     {5},
     52,
     5,
     -1,
     true},
    {"preparing: a toy task opens the toy corner and stays pending",
     1,
     7,
     "{46}",
     true,
     {7},
     46,
     0,
     46,
     false},
    {"preparing: no station module at all does nothing", 1, 0, "{}", true, {2}, 44, 0, -1, false},
};

TEST(HallStationsTest, ATapDoesWhatTheDayStateAndTheTaskAllow) {
    for (const StationCase& entry : kCases) {
        SCOPED_TRACE(entry.name);
        auto record = module(entry.moduleId, entry.windows, entry.prepareEnabled);
        // Id 0 passes a null module, although a record with ID 0 was built, so decide has to cope
        // with a station that has none.
        const hall_station::Outcome outcome = hall_station::decide(
            entry.dayState, entry.windowId, entry.moduleId ? record.get() : nullptr, entry.pending);
        EXPECT_EQ(outcome.completes, entry.completes);
        EXPECT_EQ(outcome.shows, entry.shows);
        EXPECT_EQ(outcome.opensBoard, entry.opensBoard);
    }
}

TEST(HallStationsTest, EachDeskMarksItsOwnModule) {
    // Looks up both ways, from module to panel and from panel to module, so that swapping the two
    // desks in either direction is noticed.
    EXPECT_STREQ(hall_station::tipPanel(5), "Panel_Desk1");
    EXPECT_STREQ(hall_station::tipPanel(6), "Panel_Desk2");
    EXPECT_EQ(hall_station::find("Panel_Desk1")->ownModule, 5);
    EXPECT_EQ(hall_station::find("Panel_Desk2")->ownModule, 6);
    EXPECT_EQ(hall_station::tipPanel(99), nullptr);
}

}  // namespace
