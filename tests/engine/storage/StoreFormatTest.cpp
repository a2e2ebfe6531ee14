/*
 * Feeds hand-built store texts to decodeStore() and checks which failures reject the whole store
 * and which cost a single entry. A rejected store has ok false and an error text; a skipped entry
 * is named in badEntries while the others are still read.
 */
#include "engine/storage/StoreFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace mv {
namespace {

std::string storeWith(const std::string& entries) {
    return R"({"format": "marloven-store", "version": 1, "values": {)" + entries + "}}";
}

// The number is pasted in without quotes, so the decoder sees it exactly as written, even when it
// is not valid JSON.
std::string floatEntry(const std::string& number) {
    return storeWith(R"("f": {"type": "float", "value": )" + number + "}");
}

// Texts that are JSON, or nearly, and used to crash or assert in the reader: none may crash; each
// is either read or reported, never half of both.
TEST(StoreFormat, HostileNumbersAreReadOrRejectedWithoutCrashing) {
    struct Case {
        const char* what;
        std::string text;
        bool storeOk;
        bool entryOk;
    };
    // The bare words Infinity, -Infinity and NaN are accepted for a float although standard JSON
    // has no such numbers. Anything attached to them, such as an exponent or a fraction, makes the
    // whole text fail, and so does a finite number that overflows a double.
    const Case cases[] = {
        {"a zero with 350 zeros after the point", floatEntry("0." + std::string(350, '0')), true, true},
        {"a number with 5000 digits", floatEntry("1" + std::string(5000, '1')), false, false},
        {"an infinity with an exponent", floatEntry("Infe3"), false, false},
        {"a long infinity with an exponent", floatEntry("Infinitye-400"), false, false},
        {"a NaN with a fraction", floatEntry("NaN.5"), false, false},
        {"a word that starts like a NaN", floatEntry("Nax"), false, false},
        {"a bare infinity", floatEntry("Infinity"), true, true},
        {"a bare negative infinity", floatEntry("-Infinity"), true, true},
        {"a bare NaN", floatEntry("NaN"), true, true},
        {"an exponent beyond a double", floatEntry("1e400"), false, false},
    };
    for (const Case& c : cases) {
        const DecodedStore decoded = decodeStore(c.text);
        EXPECT_EQ(decoded.ok, c.storeOk) << c.what << ": " << decoded.error;
        EXPECT_EQ(decoded.values.count("f"), c.entryOk ? 1u : 0u) << c.what;
        // An error text is present exactly when decoding failed.
        EXPECT_EQ(decoded.error.empty(), decoded.ok) << c.what;
    }
    EXPECT_EQ(std::get<float>(decodeStore(floatEntry("0." + std::string(350, '0'))).values.at("f")), 0.0f);
    EXPECT_TRUE(std::isinf(std::get<float>(decodeStore(floatEntry("-Infinity")).values.at("f"))));
}

TEST(StoreFormat, DeepNestingIsReadWithoutExhaustingTheStack) {
    // One level of recursion for each bracket could run out of stack at this depth.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const DecodedStore top = decodeStore(deep);
    EXPECT_FALSE(top.ok);
    // Inside a store, the nested value costs only its own entry; "c" stands after it to show that
    // reading resumes at the right place.
    const DecodedStore inside =
        decodeStore(storeWith(R"("deep": )" + deep + R"(, "c": {"type": "int", "value": 2})"));
    ASSERT_TRUE(inside.ok) << inside.error;
    EXPECT_EQ(std::get<int>(inside.values.at("c")), 2);
    EXPECT_EQ(inside.badEntries, std::vector<std::string>{"deep"});
    // Here the objects are also never closed, so the text ends while still nested.
    EXPECT_FALSE(decodeStore(std::string(100000, '{')).ok);
}

TEST(StoreFormat, NonFiniteWordsInsideStringsStayText) {
    // The escaped quote does not end the string. A search for the special words that took it for
    // the end would treat the following Infinity as a number. The second entry uses such a word as
    // a key.
    const std::string text = storeWith(R"("s": {"type": "string", "value": "NaN \" Infinity, -Infinity"},
        "NaN": {"type": "int", "value": 1})");
    const DecodedStore decoded = decodeStore(text);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(std::get<std::string>(decoded.values.at("s")), "NaN \" Infinity, -Infinity");
    EXPECT_EQ(std::get<int>(decoded.values.at("NaN")), 1);
    // A non-finite word is a float's value, never an int's or a bool's.
    EXPECT_EQ(decodeStore(storeWith(R"("i": {"type": "int", "value": NaN})")).badEntries.size(), 1u);
}

}  // namespace
}  // namespace mv
