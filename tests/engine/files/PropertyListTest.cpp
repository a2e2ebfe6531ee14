/*
 * Checks how property list XML becomes a tree of values, how the typed getters convert or fall
 * back to a default, and how brace strings become points, sizes and rectangles. Failed loads and
 * parses give a null value and a log line rather than an exception. Lookups on a null value give
 * null again, so chains need no checks in between. Loading by name goes through the shared
 * FileUtils, which the fixture swaps for one that searches the test files and resets afterwards.
 */
#include "engine/files/PropertyList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/files/BraceGeometry.h"
#include "engine/files/FileUtils.h"
#include "engine/files/LogCapture.h"

namespace mv {
namespace {

using test::LogCapture;

// Every array is closed again, so the result is well-formed and only its depth can be the reason
// to refuse it.
std::string nestedArrays(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<array>";
    for (int i = 0; i < depth; ++i)
        text += "</array>";
    return text;
}

// The wrapper puts 42 characters before the body, which matters to the test that cuts the text at
// a fixed length.
std::string plist(std::string_view body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + std::string(body) + "</plist>";
}

class PropertyListFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A new instance per test, set up before it is handed over, since the move leaves `files`
        // empty.
        auto files = std::make_unique<FileUtils>();
        files->setSearchPaths({MARLOVEN_FILES_FIXTURES});
        FileUtils::setInstance(std::move(files));
    }
    void TearDown() override { FileUtils::setInstance(nullptr); }
};

TEST_F(PropertyListFile, ReadsEveryKindOfValueFromAFileInTheSearchPaths) {
    const PlistValue root = PropertyList::loadFile("sheet.plist");
    ASSERT_TRUE(root.isDict());

    const PlistDict& frames = root["frames"].asDict();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames.begin()->first, "zebra.png") << "keys keep the file's order";
    const PlistValue& zebra = root["frames"]["zebra.png"];
    EXPECT_EQ(zebra["frame"].asString(), "{{2,4},{30,40}}");
    EXPECT_TRUE(zebra["rotated"].isBool());
    // The default is the opposite of the expected value, so false can only come from the file.
    EXPECT_FALSE(zebra["rotated"].asBool(true));
    EXPECT_TRUE(root["frames"]["apple.png"]["rotated"].asBool());

    const PlistValue& metadata = root["metadata"];
    EXPECT_EQ(metadata["format"].asInt(), 2);
    EXPECT_EQ(metadata["textureFileName"].asString(), "sheet.png");
    EXPECT_EQ(metadata["created"].asString(), "2024-05-01T10:00:00Z");
    EXPECT_EQ(metadata["thumbnail"].asString(), "iVBORw0KGgo=");

    EXPECT_FLOAT_EQ(root["angle"].asFloat(), -90.25f);
    EXPECT_EQ(root["angle"].asInt(), -90) << "reals are cut toward zero";
    EXPECT_EQ(root["duration"].asInt(), -1);
    EXPECT_EQ(root["big"].asDouble(), -12345678901.0);
    // The value lies below the smallest int, so it stops at that limit instead of wrapping; as a
    // double it is still exact.
    EXPECT_EQ(root["big"].asInt(), std::numeric_limits<int>::min()) << "clamped";
    EXPECT_EQ(root["note"].asString(), "  Cakes & donuts <3  ") << "text and blanks as written";
    EXPECT_TRUE(root["empty"].isString());
    // An empty string that is present is a value, so the default is not used.
    EXPECT_EQ(root["empty"].asString("default"), "");

    const PlistValue& colours = root["colours"];
    ASSERT_EQ(colours.size(), 5u);
    EXPECT_EQ(colours[0].asInt(), 1);
    EXPECT_FLOAT_EQ(colours[1].asFloat(), 0.5f);
    EXPECT_EQ(colours[2].asString(), "three");
    EXPECT_TRUE(colours[3].isArray());
    EXPECT_TRUE(colours[4].isDict());
    // Index 5 is one past the last of the five elements and gives null rather than an error.
    EXPECT_TRUE(colours[5].isNull());
}

TEST_F(PropertyListFile, AMissingFileIsNullAndLoggedByName) {
    LogCapture log;
    EXPECT_TRUE(PropertyList::loadFile("particles/none.plist").isNull());
    EXPECT_EQ(log.count({"particles/none.plist"}), 1);
}

TEST(PropertyList, TypedGettersFallBackToTheDefault) {
    const PlistValue root = PropertyList::parse(
        plist("<dict><key>n</key><integer>7</integer><key>s</key><string>12.5</string>"
              "<key>word</key><string>cake</string><key>yes</key><true/><key>d</key><dict/></dict>"));
    ASSERT_TRUE(root.isDict());
    EXPECT_EQ(root["missing"].asInt(42), 42);
    EXPECT_TRUE(root["missing"].isNull());
    EXPECT_EQ(root["n"].asString("none"), "none") << "numbers are not strings";
    EXPECT_FLOAT_EQ(root["s"].asFloat(), 12.5f) << "numeric strings are numbers";
    // Text that is not a number gives the caller's default, unlike "12.5" above.
    EXPECT_EQ(root["word"].asInt(-3), -3);
    // Booleans and integers convert both ways: true reads as 1, and the integer 7 below reads as
    // true.
    EXPECT_EQ(root["yes"].asInt(), 1);
    EXPECT_TRUE(root["n"].asBool());
    EXPECT_TRUE(root["word"].asBool(true));
    EXPECT_EQ(root["d"]["deeper"]["still"].asFloat(2.0f), 2.0f) << "lookups chain through nothing";
    EXPECT_EQ(root[0].asInt(9), 9) << "a dictionary has no elements";
    // Asking a plain number for its size gives 0, so a loop over the wrong kind of value simply
    // does not run.
    EXPECT_EQ(root["n"].size(), 0u);
}

TEST(PropertyList, ARepeatedKeyKeepsItsPlaceAndTheLastValue) {
    const PlistValue root =
        PropertyList::parse(plist("<dict><key>a</key><integer>1</integer><key>b</key><integer>2</integer>"
                                  "<key>a</key><integer>3</integer></dict>"));
    // Three keys are written but two remain: "a" still stands first, now with the value 3.
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root.asDict().begin()->first, "a");
    EXPECT_EQ(root["a"].asInt(), 3);
}

TEST(PropertyList, MalformedInputIsNullWithTheSourceAndAReasonInTheLog) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;  // a piece of the log line
    };
    // In the truncated row, 60 characters are the 42 of the wrapper plus 18 of the body, so the
    // text stops right after the first closing key tag with the dictionary still open.
    const Case cases[] = {
        {"not XML", "this is not xml", "not well-formed"},
        {"truncated", plist("<dict><key>a</key><integer>1</integer>").substr(0, 60), "not well-formed"},
        {"another root", "<dict><key>a</key><true/></dict>", "<plist>"},
        {"empty plist", plist(""), "empty"},
        {"two top values", plist("<true/><false/>"), "more than one"},
        {"key without value", plist("<dict><key>alone</key></dict>"), "alone"},
        {"value without key", plist("<dict><string>x</string></dict>"), "<key>"},
        {"bad integer", plist("<dict><key>n</key><integer>12x</integer></dict>"), "12x"},
        {"real in integer", plist("<integer>1.5</integer>"), "1.5"},
        {"bad real", plist("<array><real>fast</real></array>"), "fast"},
        {"empty real", plist("<real></real>"), "<real>"},
        {"unknown element", plist("<array><color>red</color></array>"), "<color>"},
        {"too deep", plist(nestedArrays(200)), "fixture.plist"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_TRUE(PropertyList::parse(c.text, "fixture.plist").isNull()) << c.what;
        // Exactly one line per failure. This has to be an assertion that ends the test, because
        // the next check reads the first line and there might be none.
        ASSERT_EQ(log.lines().size(), 1u) << c.what;
        EXPECT_EQ(log.count({"fixture.plist", c.reason}), 1) << c.what << ": " << log.lines()[0];
    }
}

TEST(BraceGeometry, ReadsPointsSizesAndRectangles) {
    EXPECT_EQ(vec2FromBraceString("{0,-1.5}"), Vec2(0, -1.5f));
    // Blanks around braces and numbers are allowed, and so are exponents: 4e1 is 40.
    EXPECT_EQ(vec2FromBraceString(" { 3 , 4e1 } "), Vec2(3, 40));
    EXPECT_EQ(sizeFromBraceString("{30,43}"), Size(30, 43));
    EXPECT_EQ(rectFromBraceString("{{2,4},{30,40}}"), Rect(2, 4, 30, 40));
    EXPECT_EQ(rectFromBraceString("{ {-2.5, 4}, {30, 40} }"), Rect(-2.5f, 4, 30, 40));

    // Each string goes to both parsers, so only strings that are neither a point nor a rectangle
    // belong in this list. "nan" is among them although common number parsers accept it.
    for (const char* bad : {"", "{}", "{1}", "1,2", "{1,2", "{1,2,3}", "{1,2}x", "{a,2}", "{nan,1}",
                            "{{1,2},{3,4}", "{{1,2}}", "{{1,2},{3,4},{5,6}}"}) {
        EXPECT_FALSE(vec2FromBraceString(bad).has_value()) << bad;
        EXPECT_FALSE(rectFromBraceString(bad).has_value()) << bad;
    }
    // Kept out of the list because it is a good rectangle; it must still not pass as a point.
    EXPECT_FALSE(vec2FromBraceString("{{1,2},{3,4}}").has_value());
}

}  // namespace
}  // namespace mv
