/*
 * Checks how named fields print as one line of key=value pairs and how values that would upset
 * that line are altered.
 */
#include "Common/StateReport.h"

#include <gtest/gtest.h>

TEST(StateFields, PrintsEveryKeyInItsFixedOrderWithItsDefault) {
    StateFields fields;
    EXPECT_EQ(fields.line(),
              "window=- top=- coins=- day=- sound=- music=- menu=- daystate=- task=- customers=- "
              "served=- quota=- order=- step=- price=- stars=0 rank=0 taps=- mini=- score=- "
              "target=- time=-");
}

TEST(StateFields, AValueCannotSplitTheLineOrVanish) {
    StateFields fields;
    fields.set("order", "role:2,wish:3.5");
    // Spaces separate the pairs, so one inside a value becomes an underscore; an empty value turns
    // into the placeholder dash.
    fields.set("task", "a b");
    fields.set("step", "");
    fields.set("no-such-key", 3);
    EXPECT_EQ(fields.get("order"), "role:2,wish:3.5");
    EXPECT_EQ(fields.get("task"), "a_b");
    EXPECT_EQ(fields.get("step"), "-");
    EXPECT_EQ(fields.line().find("no-such-key"), std::string::npos);
}
