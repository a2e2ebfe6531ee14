/*
 * Loads skeleton and atlas data from the fixture files and from inline texts, then checks the
 * resulting indices, lengths and paths. Input falls into two groups: structural mistakes make the
 * whole load return null and log the file name, while unknown names inside animations and missing
 * atlas regions are logged and skipped. The inline texts go through parse() with an invented path,
 * which is used for the log line and for resolving the page picture.
 */
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonLoader.h"

namespace mv {
namespace {

using test::skeletonFixture;
using SkeletonLoading = test::SkeletonTest;

TEST_F(SkeletonLoading, ReadsTheFixturePair) {
    auto data = SkeletonLoader::load(skeletonFixture("girl.json"), skeletonFixture("girl.atlas"), 1.0f);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->bones.size(), 3u);
    // A parent is an index into the same bones vector, so the third bone hangs from the second.
    EXPECT_EQ(data->bones[2].parent, 1);
    ASSERT_EQ(data->slots.size(), 2u);
    EXPECT_EQ(data->slots[1].name, "hand") << "slots keep their draw order";
    // Colour channels are stored as floats from 0 to 1, so an alpha byte of 128 becomes about
    // 0.502.
    EXPECT_FLOAT_EQ(data->slots[1].color.a, 128 / 255.0f);
    EXPECT_EQ(data->skins.size(), 2u);
    EXPECT_EQ(data->findAnimation("walk")->duration, 0.5f) << "a given duration outlasts the last key";
    EXPECT_EQ(data->findAnimation("blink")->duration, 0.1f) << "an event alone sets the length";
    const auto& events = data->findAnimation("haqi")->events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "sound") << "events are sorted by time";
    EXPECT_EQ(events[0].intValue, 7);
    EXPECT_EQ(data->atlas->getPagePath(), skeletonFixture("girl.png")) << "the page sits beside the atlas";
    // An attachment is looked up by slot index and name together; index 1 is the "hand" slot
    // checked above.
    const RegionAttachment* hand = data->skins[0].find(1, "hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->width, 14.0f) << "a region's untrimmed size is the default";
}

TEST_F(SkeletonLoading, SkeletonsSharingAPageNameItAlike) {
    const std::string atlas =
        R"({"page": "../home.png", "regions": {"a": {"x": 0, "y": 0, "w": 1, "h": 1}}})";
    // The "../" has to be folded away, not just appended: "skeleton/home/door/../home.png" and
    // "skeleton/home/logo/../home.png" are the same file but different strings, and would be two
    // keys.
    for (const char* file : {"skeleton/home/door/door.atlas", "skeleton/home/logo/logo.atlas"}) {
        std::shared_ptr<Atlas> parsed = Atlas::parse(atlas, file);
        ASSERT_NE(parsed, nullptr) << file;
        EXPECT_EQ(parsed->getPagePath(), "skeleton/home/home.png") << "one key in the texture cache";
    }
}

TEST_F(SkeletonLoading, MissingFilesGiveNullAndNameTheFile) {
    EXPECT_EQ(
        SkeletonAnimation::createWithFiles("skeleton/nobody/nobody.json", skeletonFixture("girl.atlas")),
        nullptr);
    EXPECT_TRUE(logged("skeleton/nobody/nobody.json"));
    // Drops the lines of the first failure, so the next check can be met only by what the second
    // call logs.
    logLines.clear();
    EXPECT_EQ(
        SkeletonAnimation::createWithFiles(skeletonFixture("girl.json"), "skeleton/nobody/nobody.atlas"),
        nullptr);
    EXPECT_TRUE(logged("skeleton/nobody/nobody.atlas"));
}

TEST_F(SkeletonLoading, MalformedSkeletonsAreRefusedWithTheirFileName) {
    // The atlas is a good one, so a null result below comes from the skeleton text.
    auto atlas = Atlas::load(skeletonFixture("girl.atlas"));
    ASSERT_NE(atlas, nullptr);
    // Each text breaks a different rule. In the fourth, the parent "b" exists but is listed after
    // its child, so bones must come in parent-first order. The two 1e300 values are valid JSON
    // numbers, but too large for a float coordinate and for an int. Slots, and skins that name a
    // slot, must refer to something declared, unlike the names inside animations.
    const char* cases[] = {
        "{ not json",
        "[]",
        R"({ "slots": [] })",
        R"({ "bones": [ { "name": "a", "parent": "b" }, { "name": "b" } ] })",
        R"({ "bones": [ { "name": "a" }, { "name": "a" } ] })",
        R"({ "bones": [ { "x": 1 } ] })",
        R"({ "bones": [ { "name": "a", "x": "ten" } ] })",
        R"({ "bones": [ { "name": "a", "x": 1e300 } ] })",
        R"({ "bones": [ { "name": "a" } ], "animations": { "m": { "events": [ { "time": 0, "name": "e", "int": 1e300 } ] } } })",
        R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "b" } ] })",
        R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a", "color": "red" } ] })",
        R"({ "bones": [ { "name": "a" } ], "skins": [ { "name": "x", "attachments": { "s": {} } } ] })",
        R"({ "bones": [ { "name": "a" } ], "animations": { "m": { "bones": { "a": { "rotate": [
             { "time": 0, "curve": "bezier" } ] } } } } })",
        R"({ "bones": [ { "name": "a" } ], "animations": { "m": { "events": [ { "time": -1, "name": "e" } ] } } })",
        R"({ "bones": [ { "name": "a" } ], "animations": { "m": { "events": [ { "time": 1 } ] } } })",
        R"({ "skeleton": { "format": "another" }, "bones": [ { "name": "a" } ] })",
        R"({ "skeleton": { "version": 2 }, "bones": [ { "name": "a" } ] })",
    };
    for (const char* text : cases) {
        // All cases share one file name, so without this the line logged for the first case would
        // satisfy the check for the later ones.
        logLines.clear();
        EXPECT_EQ(SkeletonLoader::parse(text, "skeleton/bad/bad.json", atlas, 1.0f), nullptr) << text;
        EXPECT_TRUE(logged("skeleton/bad/bad.json")) << text;
    }
}

TEST_F(SkeletonLoading, MalformedAtlasesAreRefusedWithTheirFileName) {
    // A region needs its width and height, and a negative width is refused. Both "page" and
    // "regions" must be present, and a "size" with a single number is refused too.
    const char* cases[] = {
        "nonsense",
        R"({ "regions": {} })",
        R"({ "page": "p.png" })",
        R"({ "page": "p.png", "regions": { "a": { "x": 0, "y": 0 } } })",
        R"({ "page": "p.png", "regions": { "a": { "w": -1, "h": 2 } } })",
        R"({ "page": "p.png", "size": [1], "regions": {} })",
    };
    for (const char* text : cases) {
        logLines.clear();
        EXPECT_EQ(Atlas::parse(text, "skeleton/bad/bad.atlas"), nullptr) << text;
        EXPECT_TRUE(logged("skeleton/bad/bad.atlas")) << text;
    }
}

TEST_F(SkeletonLoading, UnknownNamesInsideAnimationsAndMissingRegionsAreSkipped) {
    auto atlas = Atlas::load(skeletonFixture("girl.atlas"));
    auto data = SkeletonLoader::parse(
        R"({ "bones": [ { "name": "a" } ],
             "slots": [ { "name": "s", "bone": "a", "attachment": "ghost" } ],
             "skins": [ { "name": "default", "attachments": { "s": { "ghost": {} } } } ],
             "animations": { "m": { "bones": { "nobody": { "rotate": [ { "time": 2, "angle": 5 } ] } },
                                    "slots": { "nothing": { "color": [ { "time": 1 } ] } } } } })",
        "skeleton/odd/odd.json", atlas, 1.0f);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(logged("region \"ghost\""));
    EXPECT_TRUE(logged("bone \"nobody\""));
    // The unknown bone's timeline is dropped rather than kept empty, so the animation loads with
    // no bone timelines at all.
    EXPECT_TRUE(data->findAnimation("m")->bones.empty());
    // The attachment itself stays in the skin and can still be found; a region index of -1 marks
    // that it has no picture.
    EXPECT_EQ(data->skins[0].find(0, "ghost")->region, -1) << "a missing region draws nothing";
}

}  // namespace
}  // namespace mv
