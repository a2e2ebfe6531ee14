#pragma once

#include <functional>
#include <optional>
#include <vector>

class DailyTask;

// What the next customer of the day is: its station module, its character and its wish. The draw
// follows the day's record: modules in list order ("IsControl") or drawn without repeats, the
// character one of the four that has not come yet, the model and colour in list order or drawn.
//
// The tables are expected to ask for nothing impossible, but a record may: more customers than
// characters, a module named twice, lists shorter than the count. The draw then never loops for
// ever and never reads past a list: it logs and gives fewer customers, or allows a repeat.
struct HallCustomerOrder {
    int moduleId = 0;
    int roleId = 0;
    int modelId = 1;
    int colourId = 1;
};

class HallCustomerDraw {
public:
    // The four characters of the hall (Role ids 0 to 3).
    static constexpr int kRoleCount = 4;

    // Draws from [0, n); the game passes the process's lrand48 generator, tests their own.
    using Random = std::function<long(long n)>;
    // Whether a module id names a module record.
    using ModuleExists = std::function<bool(int moduleId)>;

    // The day's record: the saved day counted as 1 when below 1, records after the last one
    // repeating the last one (`lastRecord`: 8 for the customers, 4 for the preparation task).
    static int recordDay(int savedDay, int lastRecord);

    // How many customers the day really has: "CustomCount", but never more than the characters,
    // and none when "CustomerTask" names no module at all, so the quota can always be reached.
    static int quota(const DailyTask& task, const ModuleExists& exists);

    // The next customer after `comeSoFar` (in order of arrival: their character ids). Appends the
    // module given to `modulesGiven`. Empty when no customer can come on this call.
    static std::optional<HallCustomerOrder> next(const DailyTask& task, const std::vector<int>& comeSoFar,
                                                 std::vector<int>& modulesGiven, const ModuleExists& exists,
                                                 const Random& random);

    // The game's own generator (lrand48 of the process).
    static long gameRandom(long n);
};
