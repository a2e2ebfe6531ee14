/*
 * Checks how a day's customers are drawn from a DailyTask record, without a screen or a scene.
 * record() turns JSON text into the task, drawDay() asks HallCustomerDraw::next again and again
 * while feeding back who has come, and the tests compare the resulting orders with the lists in
 * the JSON. Chance is replaced by alwaysFirst or cycle(), so a test draws the same customers on
 * every run.
 */
#include "GUI/Game/Forms/HallCustomerDraw.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Json/DailyTask.h"

namespace {

std::unique_ptr<DailyTask> record(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str());
    // Not fatal, because gtest's ASSERT macros work only in functions that return void.
    EXPECT_FALSE(document.HasParseError()) << json;
    return std::make_unique<DailyTask>(document);
}

// Modules 1 to 6 exist, as in the shipped station table.
bool knownModule(int id) {
    return id >= 1 && id <= 6;
}

// Draws the whole day: every customer that comes, until none can.
std::vector<HallCustomerOrder> drawDay(const DailyTask& task, const HallCustomerDraw::Random& random,
                                       int calls) {
    std::vector<HallCustomerOrder> orders;
    std::vector<int> come;
    // Both lists live for the whole day, so a later draw works with what the earlier ones left.
    // come is filled below from each order, while given is only passed on.
    std::vector<int> given;
    for (int i = 0; i < calls; ++i) {
        auto order = HallCustomerDraw::next(task, come, given, knownModule, random);
        // An empty result ends the day early; calls is the upper bound for a draw that would go on
        // giving customers.
        if (!order)
            break;
        come.push_back(order->roleId);
        orders.push_back(*order);
    }
    return orders;
}

long alwaysFirst(long) {
    return 0;
}

// A fixed cycle of draws, so a test can see which element a draw takes.
HallCustomerDraw::Random cycle(std::vector<long> values) {
    // Held by pointer because a std::function can be copied, and a copy with its own counter would
    // start the cycle again.
    auto state = std::make_shared<size_t>(0);
    // The remainder keeps the result below n, so n must not be 0. With the values 1, 2, 0, 3 and n
    // = 3, five calls give 1, 2, 0, 0, 1.
    return [values, state](long n) { return values[(*state)++ % values.size()] % n; };
}

TEST(HallCustomerDrawTest, AControlledDayGivesItsListsInOrderAndEachCharacterOnce) {
    auto task =
        record(R"({"ID": 2, "IsControl": 1, "CustomCount": 3, "IsCustomControl": 1, "IsColorControl": 1,
        "CustomerTask": "{3,1,4}", "RandModel": "{2,1,3}", "RandColor": "{5,1,7}"})");
    // The cycle starts with 1, so following the list order cannot be mistaken for taking the first
    // element at each draw.
    const auto orders = drawDay(*task, cycle({1, 2, 0, 3}), 3);
    // Fatal, because the loop below indexes arrays of three elements.
    ASSERT_EQ(orders.size(), 3u);
    const int modules[] = {3, 1, 4}, models[] = {2, 1, 3}, colours[] = {5, 1, 7};
    std::set<int> roles;
    for (size_t i = 0; i < orders.size(); ++i) {
        EXPECT_EQ(orders[i].moduleId, modules[i]);
        EXPECT_EQ(orders[i].modelId, models[i]);
        EXPECT_EQ(orders[i].colourId, colours[i]);
        roles.insert(orders[i].roleId);
    }
    EXPECT_EQ(roles.size(), 3u) << "no character comes twice";
}

TEST(HallCustomerDrawTest, ARandomDayGivesEveryModuleOnceBeforeAnyAgain) {
    auto task = record(R"({"ID": 5, "IsControl": 0, "CustomCount": 4, "CustomerTask": "{1,2,3,4}",
        "RandModel": "{1,2,3,4,5,6}", "RandColor": "{1,2,3,4,5,6,7}"})");
    const auto orders = drawDay(*task, cycle({3, 1, 2, 5, 0, 4, 7}), 4);
    ASSERT_EQ(orders.size(), 4u);
    std::set<int> modules;
    for (const HallCustomerOrder& order : orders)
        modules.insert(order.moduleId);
    // Four orders that fill a set of four modules prove that none was repeated.
    EXPECT_EQ(modules, (std::set<int>{1, 2, 3, 4}));
}

// Records that ask for what cannot be: each ends with fewer customers or a repeat, never a hang or a
// read past a list.
struct FaultCase {
    const char* name;
    const char* json;
    // How often drawDay may ask. customers is the number of orders that must come of it, and quota
    // what HallCustomerDraw::quota must return for the same record.
    int calls;
    size_t customers;
    int quota;
};

// In the first row the record wants 6 customers and 8 calls are made, yet 4 are expected, so the
// draw has to stop by itself. In the row with modules 0 and 9 knownModule refuses both, which
// leaves a quota of 0.
const FaultCase kFaults[] = {
    {"more customers than characters",
     R"({"ID": 1, "IsControl": 1, "CustomCount": 6, "IsCustomControl": 1, "IsColorControl": 1,
        "CustomerTask": "{1,2,3,4,5,6}", "RandModel": "{1,2,3,4,5,6}", "RandColor": "{1,2,3,4,5,6}"})",
     8, 4, 4},
    {"a module named twice in random mode",
     R"({"ID": 1, "IsControl": 0, "CustomCount": 4, "CustomerTask": "{2,2}", "RandModel": "{1}", "RandColor": "{3}"})",
     4, 4, 4},
    {"model and colour lists shorter than the count",
     R"({"ID": 1, "IsControl": 1, "CustomCount": 4, "IsCustomControl": 1, "IsColorControl": 1,
        "CustomerTask": "{1,2,3,4}", "RandModel": "{5}", "RandColor": "{}"})",
     4, 4, 4},
    {"fewer station modules than customers in list order",
     R"({"ID": 1, "IsControl": 1, "CustomCount": 3, "CustomerTask": "{4}", "RandModel": "{1}", "RandColor": "{1}"})",
     3, 3, 3},
    {"no station module that exists",
     R"({"ID": 1, "IsControl": 0, "CustomCount": 2, "CustomerTask": "{0,9}"})", 3, 0, 0},
    {"an empty customer list", R"({"ID": 1, "IsControl": 1, "CustomCount": 2, "CustomerTask": "{}"})", 3, 0,
     0},
};

TEST(HallCustomerDrawTest, ImpossibleRecordsGiveFewerCustomersOrRepeatsNeverAHang) {
    for (const FaultCase& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        auto task = record(fault.json);
        const auto orders = drawDay(*task, alwaysFirst, fault.calls);
        EXPECT_EQ(orders.size(), fault.customers);
        EXPECT_EQ(HallCustomerDraw::quota(*task, knownModule), fault.quota);
        // Repeats are allowed, but the ids must still be real ones: even an empty colour list has
        // to yield a colour of 1 or more.
        for (const HallCustomerOrder& order : orders) {
            EXPECT_TRUE(knownModule(order.moduleId)) << order.moduleId;
            EXPECT_GE(order.modelId, 1);
            EXPECT_GE(order.colourId, 1);
        }
    }
}

TEST(HallCustomerDrawTest, TheDayRecordCountsDayZeroAsOneAndRepeatsTheLastRecord) {
    // The day is held within 1 and the number of records, so day 9 of 8 gives 8 and day -3 gives
    // 1.
    EXPECT_EQ(HallCustomerDraw::recordDay(0, 8), 1);
    EXPECT_EQ(HallCustomerDraw::recordDay(-3, 8), 1);
    EXPECT_EQ(HallCustomerDraw::recordDay(8, 8), 8);
    EXPECT_EQ(HallCustomerDraw::recordDay(9, 8), 8);
    EXPECT_EQ(HallCustomerDraw::recordDay(5, 4), 4);
}

}  // namespace
