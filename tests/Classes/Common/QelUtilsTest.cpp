/*
 * Tests the text helpers: reading points, sizes, rectangles and lists in braces, and writing
 * points, clock parts, time stamps and numbered names. Most tests walk a table of inputs and print
 * the failing input with the message. Malformed text is never an error here; the readers return
 * what they got before the mismatch, or zeros and empty lists.
 */
#include "Common/QelUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qel::QelUtils;

namespace {

// The expected x and y serve for width and height as well, since toPoint() and toCCSize() must
// read the same text alike.
struct PointCase {
    const char* text;
    float x;
    float y;
};

TEST(QelUtilsTest, ReadsPointsFieldByFieldUntilTheFirstMismatch) {
    // Blanks are skipped before a number but not before a brace or comma: "{ 7, 8}" reads whole,
    // "{7 ,8}" stops after 7, and " {1,2}" fails at once. Fields not reached stay 0.
    const PointCase cases[] = {
        {"{3.5,-2}", 3.5f, -2.0f}, {"{3.5}", 3.5f, 0.0f},  {"3,4", 0.0f, 0.0f},    {"{1e2,5}", 100.0f, 5.0f},
        {"{ 7, 8}", 7.0f, 8.0f},   {"{7 ,8}", 7.0f, 0.0f}, {" {1,2}", 0.0f, 0.0f}, {"null", 0.0f, 0.0f},
        {"", 0.0f, 0.0f},          {"{x,2}", 0.0f, 0.0f},
    };
    for (const PointCase& c : cases) {
        mv::Vec2 point = QelUtils::toPoint(c.text);
        EXPECT_FLOAT_EQ(point.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(point.y, c.y) << c.text;
        mv::Size size = QelUtils::toCCSize(c.text);
        EXPECT_FLOAT_EQ(size.width, c.x) << c.text;
        EXPECT_FLOAT_EQ(size.height, c.y) << c.text;
    }
    // A null pointer gives the same default value as text that does not match.
    EXPECT_EQ(QelUtils::toPoint(static_cast<const char*>(nullptr)), mv::Vec2());
    EXPECT_EQ(QelUtils::toCCSize(static_cast<const char*>(nullptr)), mv::Size());
    EXPECT_EQ(QelUtils::toSize("{4,6}"), mv::Vec2(4, 6));
}

TEST(QelUtilsTest, ReadsRectanglesAndKeepsTheFieldsReadBeforeAMismatch) {
    EXPECT_EQ(QelUtils::toRect("{1,2,30,40}"), mv::Rect(1, 2, 30, 40));
    EXPECT_EQ(QelUtils::toRect("{1,2,30}"), mv::Rect(1, 2, 30, 0));
    EXPECT_EQ(QelUtils::toRect("null"), mv::Rect());
    EXPECT_EQ(QelUtils::toRect(nullptr), mv::Rect());
}

TEST(QelUtilsTest, PointTextRoundTrips) {
    // Numbers are written with six decimals. The values used here are exact in binary and fit in
    // those digits, so the round trip can be compared for equality.
    std::string text = QelUtils::pointToString({12.5f, 3.0f});
    EXPECT_EQ(text, "{12.500000,3.000000}");
    EXPECT_EQ(QelUtils::toPoint(text), mv::Vec2(12.5f, 3.0f));
    EXPECT_EQ(QelUtils::toPoint(QelUtils::pointToString({-480.25f, 0.125f})), mv::Vec2(-480.25f, 0.125f));
}

struct SplitCase {
    const char* text;
    std::vector<std::string> pieces;
};

TEST(QelUtilsTest, SplitsListsWithoutTrimmingAndKeepsEmptyPieces) {
    // The list must start with an opening brace, so "3,5" gives nothing. It ends at the first
    // closing brace or at the end of the text. "{}" has no pieces, whereas "{,}" has two empty
    // ones.
    const SplitCase cases[] = {
        {"{}", {}},
        {"", {}},
        {"3,5", {}},
        {"null", {}},
        {"{7}", {"7"}},
        {"{3,5,8}", {"3", "5", "8"}},
        {"{1, 2}", {"1", " 2"}},
        {"{1,,2}", {"1", "", "2"}},
        {"{1,2,}", {"1", "2", ""}},
        {"{4,5", {"4", "5"}},
        {"{4,5}{6}", {"4", "5"}},
        {"{,}", {"", ""}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(QelUtils::SplitString(c.text, ","), c.pieces) << c.text;
}

TEST(QelUtilsTest, ConvertsPiecesLikeTheCLibrary) {
    EXPECT_EQ(QelUtils::SplitStringToInt("{1, 2}", ","), (std::vector<int>{1, 2}));
    // Conversion stops at the first character that does not fit: " 7x" gives 7, while an empty
    // piece and "abc" give 0. No piece is dropped, so positions in the list stay the same.
    EXPECT_EQ(QelUtils::SplitStringToInt("{ 7x,,abc,-3}", ","), (std::vector<int>{7, 0, 0, -3}));
    EXPECT_EQ(QelUtils::SplitStringToFloat("{0.5, 2e1,z}", ","), (std::vector<float>{0.5f, 20.0f, 0.0f}));
    EXPECT_TRUE(QelUtils::SplitStringToInt("{}", ",").empty());
}

TEST(QelUtilsTest, ListsLongerThanTheTableLimitAreReadWholeAndFlagged) {
    // 100 pieces of "12," is 299 characters between the braces, far past the 127 of the tables.
    std::string text = "{";
    std::vector<int> expected;
    for (int i = 0; i < 100; ++i) {
        text += (i ? ",12" : "12");
        expected.push_back(12);
    }
    text += "}";
    EXPECT_EQ(QelUtils::SplitStringToInt(text, ","), expected);
    // The limit check only reports: the same text was split in full just above.
    EXPECT_FALSE(QelUtils::isListTextWithinLimit(text));

    // The limit counts the characters between the braces, so this text passes although it is two
    // characters longer than kListTextLimit. One more digit makes it fail.
    std::string atLimit = "{" + std::string(QelUtils::kListTextLimit, '9') + "}";
    EXPECT_TRUE(QelUtils::isListTextWithinLimit(atLimit));
    EXPECT_EQ(QelUtils::SplitString(atLimit, ",").front().size(), QelUtils::kListTextLimit);
    EXPECT_FALSE(QelUtils::isListTextWithinLimit("{" + std::string(QelUtils::kListTextLimit + 1, '9') + "}"));
}

TEST(QelUtilsTest, AnEmptySeparatorGivesTheWholeListTextAsOnePiece) {
    EXPECT_EQ(QelUtils::SplitString("{1,2}", ""), (std::vector<std::string>{"1,2"}));
}

struct ClockCase {
    float seconds;
    const char* hours;
    const char* minutes;
    const char* secs;
};

TEST(QelUtilsTest, ClockTextsOfADuration) {
    // Fractions are dropped before splitting: 3725.9 becomes 3725, which is 1 hour, 2 minutes and
    // 5 seconds. Negative durations count as 0, and hours may grow past two digits. The last row
    // is 2147483647 seconds: 596523 * 3600 leaves 847, or 14 minutes and 7 seconds.
    const ClockCase cases[] = {
        {3600 + 120 + 5.9f, "01", "02", "05"},
        {100 * 3600, "100", "00", "00"},
        {-5, "00", "00", "00"},
        {0, "00", "00", "00"},
        {59.99f, "00", "00", "59"},
        {10 * 3600 + 10 * 60 + 10, "10", "10", "10"},
        {1e20f, "596523", "14", "07"},  // held at the largest whole number of seconds
    };
    for (const ClockCase& c : cases) {
        EXPECT_EQ(QelUtils::toStringForHourTime(c.seconds), c.hours) << c.seconds;
        EXPECT_EQ(QelUtils::toStringForMinuteTime(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(QelUtils::toStringForSecondTime(c.seconds), c.secs) << c.seconds;
    }
}

TEST(QelUtilsTest, TimeStampIsFourteenDigits) {
    // The text depends on the clock, so only its length and digits can be checked.
    std::string stamp = QelUtils::getcurrTime();
    ASSERT_EQ(stamp.size(), 14u);
    EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos);
}

}  // namespace

TEST(QelUtilsFormat, NumberedNamesAndOverlongTexts) {
    EXPECT_EQ(qel::QelUtils::format("Img_Dirty1_%d", 3), "Img_Dirty1_3");
    EXPECT_EQ(qel::QelUtils::format("%s_%d", "Toy_Car", 0), "Toy_Car_0");
    // An overlong result is cut, not refused: 400 characters come back as 255.
    EXPECT_EQ(qel::QelUtils::format("%s", std::string(400, 'x').c_str()).size(), 255u);
}
