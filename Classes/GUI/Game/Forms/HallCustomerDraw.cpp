/*
 * Works out the next customer purely from its arguments: the day's record, the arrivals so far,
 * the modules already given and a source of random numbers. The class keeps no state, so the
 * caller owns both lists and passes them in again on each call. recordDay selects the record,
 * quota limits how many customers it can bring, and next fills one order or returns nothing.
 */
#include "GUI/Game/Forms/HallCustomerDraw.h"

#include <algorithm>

#include "Json/DailyTask.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Element n in controlled mode, a drawn element otherwise. A controlled list shorter than the
// count repeats a drawn element; an empty list gives the fallback.
int pickFromList(const std::vector<int>& list, bool controlled, size_t n, int fallback,
                 const HallCustomerDraw::Random& random, const char* what, int day) {
    if (list.empty()) {
        mv::logWarn("Hall: day %d has no %s list; the customer wishes %d", day, what, fallback);
        return fallback;
    }
    if (controlled) {
        if (n < list.size())
            return list[n];
        mv::logWarn("Hall: day %d lists %zu %s for customer %zu; one of them is drawn again", day,
                    list.size(), what, n + 1);
    }
    // The early return for an empty list guarantees at least one element here.
    return list[static_cast<size_t>(random(static_cast<long>(list.size())))];
}

}  // namespace

// With 8 records, day 9 reads record 8 and day 0 reads record 1. The inner max keeps the upper
// bound from falling below 1, which std::clamp does not allow.
int HallCustomerDraw::recordDay(int savedDay, int lastRecord) {
    return std::clamp(savedDay, 1, std::max(1, lastRecord));
}

// A count of 6 is cut to 4, and a negative one becomes 0.
int HallCustomerDraw::quota(const DailyTask& task, const ModuleExists& exists) {
    const std::vector<int>& modules = task.getCustomTask();
    const bool anyModule = std::any_of(modules.begin(), modules.end(), [&](int id) { return exists(id); });
    if (!anyModule)
        return 0;
    return std::clamp(task.getCustomCount(), 0, kRoleCount);
}

std::optional<HallCustomerOrder> HallCustomerDraw::next(const DailyTask& task,
                                                        const std::vector<int>& comeSoFar,
                                                        std::vector<int>& modulesGiven,
                                                        const ModuleExists& exists, const Random& random) {
    const int day = task.getID();
    // The number of arrivals is also the zero-based index of the new customer: after two arrivals,
    // n = 2 reads the third entry of a controlled list.
    const size_t n = comeSoFar.size();

    std::vector<int> freeRoles;
    for (int role = 0; role < kRoleCount; ++role)
        if (!contains(comeSoFar, role))
            freeRoles.push_back(role);
    // This exit and the next one come before modulesGiven is touched, so a call that brings no one
    // leaves the caller's list as it was.
    if (freeRoles.empty()) {
        mv::logWarn("Hall: day %d asks for more customers than the %d characters; no one else comes", day,
                    kRoleCount);
        return std::nullopt;
    }

    // Only the modules that exist can be given; a list that names none brings no customer.
    std::vector<int> modules;
    for (int id : task.getCustomTask())
        if (exists(id))
            modules.push_back(id);
    if (modules.empty()) {
        mv::logWarn("Hall: day %d names no station module for its customers", day);
        return std::nullopt;
    }

    HallCustomerOrder order;
    if (task.getIsControl()) {
        const std::vector<int>& listed = task.getCustomTask();
        // The index runs over the record's full list, not the filtered one, so a module that does
        // not exist keeps its slot and shifts no later customer.
        if (n < listed.size() && exists(listed[n])) {
            order.moduleId = listed[n];
        } else {
            mv::logWarn("Hall: day %d names no station module for customer %zu; one of its modules is drawn",
                        day, n + 1);
            order.moduleId = modules[static_cast<size_t>(random(static_cast<long>(modules.size())))];
        }
    } else {
        // Duplicates count once here: a list of 2, 2, 5 with 2 already given leaves only 5. Once 5
        // is given too, the whole list is open again, with 2 twice as likely as 5.
        std::vector<int> fresh;
        for (int id : modules)
            if (!contains(modulesGiven, id) && !contains(fresh, id))
                fresh.push_back(id);
        if (fresh.empty()) {
            mv::logWarn("Hall: day %d has given out every station module; one is given again", day);
            fresh = modules;
        }
        order.moduleId = fresh[static_cast<size_t>(random(static_cast<long>(fresh.size())))];
    }
    modulesGiven.push_back(order.moduleId);

    // Random numbers are taken in a fixed order: module, character, model, colour. A generator
    // with a prepared sequence depends on it; controlled entries take none.
    order.roleId = freeRoles[static_cast<size_t>(random(static_cast<long>(freeRoles.size())))];
    order.modelId = pickFromList(task.getRandModel(), task.getIsCustomControl(), n, 1, random, "models", day);
    order.colourId =
        pickFromList(task.getRandColor(), task.getIsColorControl(), n, 1, random, "colours", day);
    return order;
}

// An empty range gives 0 instead of a division by zero.
long HallCustomerDraw::gameRandom(long n) {
    return n > 0 ? mv::random48().next() % n : 0;
}
