/*
 * Checks that parseHexColor takes exactly six or eight hex digits, in either case, and answers
 * with no value for the other texts tried.
 */
#include "engine/base/HexColor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

TEST(HexColorTest, ReadsSixOrEightHexDigitsAndRefusesEverythingElse) {
    struct Case {
        std::string_view text;
        std::optional<mv::Color4B> colour;
    };
    // Six digits mean opaque, alpha 255. The signed texts are six characters long and would pass a
    // number parser such as strtol.
    const Case cases[] = {
        {"ff8000", mv::Color4B{255, 128, 0, 255}},
        {"FF800040", mv::Color4B{255, 128, 0, 64}},
        {"00000000", mv::Color4B{0, 0, 0, 0}},
        {"", std::nullopt},
        {"fff", std::nullopt},
        {"ff80001", std::nullopt},
        {"#ff8000", std::nullopt},
        {"ff80zz", std::nullopt},
        {"-f8000", std::nullopt},
        {"+f8000", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mv::parseHexColor(c.text), c.colour) << c.text;
}

}  // namespace
