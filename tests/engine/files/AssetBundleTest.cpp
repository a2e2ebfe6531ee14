/*
 * Parses bundles held in plain strings: a header line, an entry count, one line of size and name
 * per entry, then the contents back to back. Good input must give the entries in order; damaged
 * input must give a null pointer and an error that names the reason.
 */
#include "engine/files/AssetBundle.h"

#include <gtest/gtest.h>

#include <string>

namespace mv {
namespace {

TEST(AssetBundle, EntriesAreViewsOfTheirBytesInOrder) {
    std::string error;
    // The sizes 2, 0 and 5 cut "[]hello" into "[]", "" and "hello". A name runs to the end of its
    // line, so it may hold spaces.
    auto bundle = AssetBundle::fromBytes(
        "marloven-bundle 1\n3\n2 config/a.json\n0 config/empty.json\n5 config/sub folder/b c.txt\n[]hello",
        error);
    ASSERT_NE(bundle, nullptr) << error;
    ASSERT_EQ(bundle->entries().size(), 3u);
    EXPECT_EQ(bundle->entries()[0].name, "config/a.json");
    EXPECT_EQ(bundle->entries()[0].bytes, "[]");
    EXPECT_EQ(bundle->entries()[1].bytes, "");
    EXPECT_EQ(bundle->entries()[2].name, "config/sub folder/b c.txt");
    EXPECT_EQ(bundle->entries()[2].bytes, "hello");

    // No entries is a valid bundle, told apart from a refused one by the non-null pointer.
    auto empty = AssetBundle::fromBytes("marloven-bundle 1\n0\n", error);
    ASSERT_NE(empty, nullptr) << error;
    EXPECT_TRUE(empty->entries().empty());
}

TEST(AssetBundle, ADamagedBundleIsRefusedWhole) {
    // `reason` is just a piece of the expected error, and entry lines are numbered from 1. In the
    // row with sizes 3 and 3 over the four bytes "xyzw", each size fits alone and only the sum, 6,
    // is too large.
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"another file", "[1, 2]", "does not start"},
        {"a later version", "marloven-bundle 2\n0\n", "does not start"},
        {"no count", "marloven-bundle 1\n", "entry count"},
        {"a signed count", "marloven-bundle 1\n-1\n", "entry count"},
        {"a count past any folder", "marloven-bundle 1\n99999999999\n", "entry count"},
        {"fewer entry lines than counted", "marloven-bundle 1\n2\n1 a\nx", "entry line 2"},
        {"a size that is not a number", "marloven-bundle 1\n1\nx a\nx", "entry line 1"},
        {"a size with leading zeros", "marloven-bundle 1\n1\n01 a\nx", "entry line 1"},
        {"a size past the end", "marloven-bundle 1\n1\n99 a\nx", "entry line 1"},
        {"sizes that add up past the end", "marloven-bundle 1\n2\n3 a\n3 b\nxyzw", "shorter"},
        {"bytes left over", "marloven-bundle 1\n1\n1 a\nxy", "longer"},
        {"an absolute name", "marloven-bundle 1\n1\n1 /etc/a\nx", "not plain"},
        {"a name that climbs out", "marloven-bundle 1\n1\n1 config/../../a\nx", "not plain"},
        {"an empty segment", "marloven-bundle 1\n1\n1 config//a\nx", "not plain"},
        {"no name", "marloven-bundle 1\n1\n1 \nx", "not plain"},
        {"a control byte in a name", std::string("marloven-bundle 1\n1\n1 a\tb\nx"), "not plain"},
        {"a name listed twice", "marloven-bundle 1\n2\n1 a\n1 a\nxy", "twice"},
    };
    for (const auto& c : cases) {
        // New for each row, so a message left by an earlier row cannot satisfy the check.
        std::string error;
        EXPECT_EQ(AssetBundle::fromBytes(c.bytes, error), nullptr) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace mv
