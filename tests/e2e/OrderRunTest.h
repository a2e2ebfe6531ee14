#pragma once

#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"

// End-to-end tests of an order on its way through the making chain: one run of the program and
// what its state lines say of the screen, its step and the order.
class OrderRunTest : public ::testing::Test {
protected:
    // The key's value in the index-th state line, or a note of what is missing.
    std::string at(size_t index, const std::string& key) const { return m_run.stateValue(index, key); }
    // "window top step" of a state line.
    std::string where(size_t index) const {
        return at(index, "window") + " " + at(index, "top") + " " + at(index, "step");
    }
    bool orderHas(size_t index, const std::string& part) const {
        return at(index, "order").find(part) != std::string::npos;
    }

    GameRun m_run;
};
