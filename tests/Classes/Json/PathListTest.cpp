/*
 * Checks how PathList joins step records from config/Path.json with dot positions from the layout
 * ui/UI_Hall_Path.json. Steps are picked by path ID, sorted by index and given the position of the
 * dot they name. Both sources are cached for the whole process, by JsonReader and by
 * mv::LayoutReader. Files are therefore put in place before a table is built, and the tests that
 * loop over variants purge again in each round.
 */
#include <gtest/gtest.h>

#include "Classes/Json/support/FakeFileSystem.h"
#include "Classes/Json/support/LogCapture.h"
#include "Json/JsonReader.h"
#include "Json/PathList.h"
#include "engine/layout/LayoutReader.h"

namespace {

// A path layout with three dots; Dot_31 lies beyond the 31 dots the table reads.
constexpr const char* kDots = R"({"root": {"kind": "node", "children": [
    {"kind": "panel", "name": "Panel_Path", "position": [500, 500], "children": [
        {"kind": "panel", "name": "Dot_0", "position": [-90, 300]},
        {"kind": "panel", "name": "Dot_7", "position": [120.5, 40]},
        {"kind": "panel", "name": "Dot_30", "position": [900, 10]},
        {"kind": "panel", "name": "Dot_31", "position": [5, 5]}]}]}})";

class PathListTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_files = &FakeFileSystem::install();
        JsonReader::instance()->purgeAll();
        // The fake empties the JSON cache by itself but not this one; a layout left from an
        // earlier test would otherwise supply its dots here.
        mv::LayoutReader::purgeCache();
    }
    void TearDown() override {
        JsonReader::instance()->purgeAll();
        mv::LayoutReader::purgeCache();
        FakeFileSystem::uninstall();
    }

    FakeFileSystem* m_files = nullptr;
};

TEST_F(PathListTest, StepsComeBackInIndexOrderWithTheirDotsAndDelays) {
    m_files->put("ui/UI_Hall_Path.json", kDots);
    // Path 4 is listed as index 2, 0, 1, 3 with a record of path 5 in between, so keeping file
    // order or ignoring PathID would fail the checks below.
    m_files->put("config/Path.json", R"([
        {"PathID": 4, "Index": 2, "Action": 1, "Dot": "Dot_7", "Zorder": 3, "ScaleX": -1, "Delay": 0, "IsBack": 1},
        {"PathID": 5, "Index": 0, "Action": 0, "Dot": "Dot_30", "Zorder": 1, "ScaleX": 1, "Delay": 1, "IsBack": 0},
        {"PathID": 4, "Index": 0, "Action": 0, "Dot": "Dot_0", "Zorder": -3, "ScaleX": 1, "Delay": 15, "IsBack": 0},
        {"PathID": 4, "Index": 1, "Action": 3, "Dot": "Dot_31", "Zorder": -3, "ScaleX": 1, "Delay": 5, "IsBack": 0},
        {"PathID": 4, "Index": 3, "Action": 2, "Dot": "Nowhere", "Zorder": 4, "ScaleX": -1, "Delay": 0, "IsBack": 0}])");
    const PathList table;
    const std::vector<Path*> steps = table.getPathListByID(4);
    ASSERT_EQ(steps.size(), 4u);
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i]->getIndexID(), static_cast<int>(i));

    // A dot is its widget's position under Panel_Path, not the panel's.
    EXPECT_EQ(steps[0]->getPosition(), mv::Vec2(-90, 300));
    // Delay is stored in tenths: 15 reads as 1.5 and 5 as 0.5.
    EXPECT_FLOAT_EQ(steps[0]->getDelay(), 1.5f);
    EXPECT_EQ(steps[0]->getPositionZOrder(), -3);
    EXPECT_FLOAT_EQ(steps[1]->getDelay(), 0.5f);
    EXPECT_EQ(steps[2]->getPosition(), mv::Vec2(120.5f, 40));
    EXPECT_EQ(steps[2]->getScaleX(), -1);
    EXPECT_EQ(steps[2]->getIsBack(), 1);
    EXPECT_FLOAT_EQ(steps[2]->getDelay(), 0.0f);
    // Dots beyond the 31 names, and names the layout lacks, stand at the origin.
    EXPECT_EQ(steps[1]->getDotName(), "Dot_31");
    // Dot_31 stands at 5,5 in the layout, so the origin shows that its position was really not
    // taken up.
    EXPECT_EQ(steps[1]->getPosition(), mv::Vec2(0, 0));
    EXPECT_EQ(steps[3]->getPosition(), mv::Vec2(0, 0));

    EXPECT_EQ(table.getPathListByID(5).front()->getPosition(), mv::Vec2(900, 10));
    // Dot_0, Dot_7 and Dot_30 are stored. Names in range that the layout lacks get no entry, so a
    // lookup has to cope with a missing one.
    EXPECT_EQ(table.getDotPositions().size(), 3u);
}

TEST_F(PathListTest, EachCallIsANewVectorOverTheSameSteps) {
    m_files->put("ui/UI_Hall_Path.json", kDots);
    m_files->put("config/Path.json", R"([{"PathID": 1, "Index": 0, "Action": 0, "Dot": "Dot_0"}])");
    const PathList table;
    std::vector<Path*> first = table.getPathListByID(1);
    const std::vector<Path*> second = table.getPathListByID(1);
    // Emptying one returned vector drops its pointers, not the steps: the other vector and a later
    // call still reach the same Path object.
    first.clear();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second.front(), table.getPathListByID(1).front());
    EXPECT_TRUE(table.getPathListByID(2).empty());
}

TEST_F(PathListTest, WithoutTheLayoutOrItsPanelEveryStepStandsAtTheOrigin) {
    // Two ways to lose the dots: no layout file, and a layout whose Dot_0 hangs directly under the
    // root instead of under Panel_Path. The second dot is at 10,10, so a search through the whole
    // tree would show up as a position other than the origin.
    const char* layouts[] = {nullptr, R"({"root": {"kind": "node", "children": [
        {"kind": "panel", "name": "Dot_0", "position": [10, 10]}]}})"};
    for (const char* layout : layouts) {
        // Keeps the second round from being answered with what the first one loaded.
        JsonReader::instance()->purgeAll();
        mv::LayoutReader::purgeCache();
        if (layout)
            m_files->put("ui/UI_Hall_Path.json", layout);
        m_files->put("config/Path.json", R"([{"PathID": 1, "Index": 0, "Action": 0, "Dot": "Dot_0"}])");
        LogCapture log;
        const PathList table;
        ASSERT_EQ(table.getPathListByID(1).size(), 1u);
        EXPECT_EQ(table.getPathListByID(1).front()->getPosition(), mv::Vec2(0, 0));
        // How many lines are logged is left open; the test asks just that the loss is reported.
        EXPECT_FALSE(log.lines().empty());
    }
}

TEST_F(PathListTest, AMissingOrMisshapenTableHasNoPaths) {
    m_files->put("ui/UI_Hall_Path.json", kDots);
    // The null case must come first, while no Path.json has been put. The second text is a single
    // record without the array around it. The cast gives both entries one type, which the braced
    // list needs to compile.
    for (const char* text : {static_cast<const char*>(nullptr), R"({"PathID": 1})"}) {
        JsonReader::instance()->purgeAll();
        if (text)
            m_files->put("config/Path.json", text);
        LogCapture log;
        const PathList table;
        EXPECT_TRUE(table.getPathListByID(1).empty());
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

}  // namespace
