/*
 * Pins how RecordReader turns fields of a JSON element into numbers, flags, texts, lists and
 * points, and how it reports bad ones. A reader is built over an element with a name for the log,
 * then asked for one key at a time; a bad field gives a default and raises the fault count. The
 * tests that check the log put the reader in a block of its own, so that it is destroyed before
 * the lines are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Json/support/LogCapture.h"
#include "Json/RecordReader.h"

namespace {

// The document owns the parsed tree, so callers keep it in a local declared before the reader,
// which then goes first.
rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

TEST(RecordReaderTest, FlagsAreTrueOnlyAboveZero) {
    // The 2 rules out a comparison with exactly 1, and the -1 rules out a plain conversion to
    // bool.
    const std::pair<int, bool> cases[] = {{2, true}, {1, true}, {0, false}, {-1, false}};
    for (auto [value, expected] : cases) {
        rapidjson::Document element = parse(R"({"F": )" + std::to_string(value) + "}");
        RecordReader reader(element, "Test");
        EXPECT_EQ(reader.readFlag("F"), expected) << value;
    }
}

TEST(RecordReaderTest, PercentsAreHundredths) {
    // The stored number is divided by 100, so 150 gives 1.5. The comparison is approximate because
    // values such as 0.8 have no exact binary form.
    const std::pair<int, float> cases[] = {{150, 1.5f}, {0, 0.0f}, {80, 0.8f}, {120, 1.2f}};
    for (auto [value, expected] : cases) {
        rapidjson::Document element = parse(R"({"P": )" + std::to_string(value) + "}");
        RecordReader reader(element, "Test");
        EXPECT_FLOAT_EQ(reader.readPercent("P"), expected) << value;
    }
}

TEST(RecordReaderTest, IntListsAndPointsAreValueStrings) {
    // The same text is read both ways: list is the answer expected of readIntList, x and y those
    // of readPoint.
    struct Case {
        const char* text;
        std::vector<int> list;
        float x, y;
    };
    // A gap counts as 0, so {1,,2} is a list of three and the point 1,0 rather than 1,2. Empty
    // braces and the word null both give an empty list and the origin.
    const Case cases[] = {
        {"{}", {}, 0, 0},
        {"{7}", {7}, 7, 0},
        {"{1,,2}", {1, 0, 2}, 1, 0},
        {"{3}", {3}, 3, 0},
        {"{12,-5}", {12, -5}, 12, -5},
        {"{2.9,4}", {2, 4}, 2, 4},  // a point is read as integers: a fraction loses its decimals
        {"null", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The braces go inside quotes: a list is a JSON string, not a JSON array.
        rapidjson::Document element = parse(std::string(R"({"L": ")") + c.text + "\"}");
        RecordReader reader(element, "Test");
        EXPECT_EQ(reader.readIntList("L"), c.list);
        const mv::Vec2 point = reader.readPoint("L");
        EXPECT_FLOAT_EQ(point.x, c.x);
        EXPECT_FLOAT_EQ(point.y, c.y);
    }
}

TEST(RecordReaderTest, OnlyTextOrNullFieldsTreatNullAsUnset) {
    rapidjson::Document element = parse(R"({"T": "null", "U": "imgs/a.png"})");
    RecordReader reader(element, "Test");
    EXPECT_EQ(reader.readTextOrNull("T"), "");
    EXPECT_EQ(reader.readText("T"), "null");
    EXPECT_EQ(reader.readTextOrNull("U"), "imgs/a.png");
    // A list treats the word null as no entries, not as one entry with that text.
    EXPECT_EQ(reader.readTextList("T"), std::vector<std::string>{});
}

// An element that lacks a key, holds another kind of value or is no object at all reads as
// defaults and never touches anything outside the element: one log line names the record.
TEST(RecordReaderTest, BadElementsReadAsDefaultsWithOneLogLine) {
    // In turn: no keys, values of the wrong kind, a fraction for an int, a number too large for an
    // int (2 to the power 32), and two roots that are not objects.
    const char* elements[] = {
        R"({})",
        R"({"I": "seven", "S": 7, "L": 3})",
        R"({"I": 2.5, "S": null, "L": {"x": 1}})",
        R"({"I": 4294967296})",
        R"([1, 2, 3])",
        R"(17)",
    };
    for (const char* text : elements) {
        SCOPED_TRACE(text);
        rapidjson::Document element = parse(text);
        LogCapture log;
        {
            RecordReader reader(element, "Test");
            EXPECT_EQ(reader.readInt("I"), 0);
            EXPECT_EQ(reader.readText("S"), "");
            EXPECT_TRUE(reader.readIntList("L").empty());
            EXPECT_FLOAT_EQ(reader.readPercent("I"), 0.0f);
            EXPECT_GT(reader.faultCount(), 0);
        }
        // Three keys are bad in every one of these elements, yet they are gathered into a single
        // line.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("Test"), std::string::npos);
    }
}

// Keys are found wherever they stand in the element, whatever order the record reads them in.
TEST(RecordReaderTest, KeysAreFoundInAnyOrder) {
    rapidjson::Document element = parse(R"({"A": 1, "B": 2, "C": 3, "D": 4})");
    LogCapture log;
    {
        RecordReader reader(element, "Test");
        // The reads go to the last key, back, forward and back again, so a search that just moved
        // on from the previous hit would miss some.
        EXPECT_EQ(reader.readInt("D"), 4);
        EXPECT_EQ(reader.readInt("B"), 2);
        EXPECT_EQ(reader.readInt("C"), 3);
        EXPECT_EQ(reader.readInt("A"), 1);
        EXPECT_EQ(reader.readInt("D"), 4);
        // AB begins like A, so a match on the prefix would give 1. It is the one fault counted
        // below, and the read of C after it shows that a miss doesn't upset later lookups.
        EXPECT_EQ(reader.readInt("AB"), 0);
        EXPECT_EQ(reader.readInt("C"), 3);
        EXPECT_EQ(reader.faultCount(), 1);
    }
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(RecordReaderTest, AWellFormedElementLogsNothing) {
    rapidjson::Document element = parse(R"({"I": 3, "S": "x", "L": "{1,2}"})");
    LogCapture log;
    {
        RecordReader reader(element, "Test");
        EXPECT_EQ(reader.readInt("I"), 3);
        EXPECT_EQ(reader.readText("S"), "x");
        EXPECT_EQ(reader.readIntList("L"), (std::vector<int>{1, 2}));
        EXPECT_EQ(reader.faultCount(), 0);
    }
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
