/*
 * Loads layout fixtures and inline JSON texts through the layout reader, the parser and the name
 * check, and compares the trees, timelines and log lines that come out with fixed values. The
 * fixture class puts LAYOUT_FIXTURES on the search path and makes two pictures before each test,
 * then purges the reader's cache after it. Most tests create a tree from a file, find nodes in it
 * by name and read their properties. Rejected input shows in a null result and in a log line. The
 * expected numbers mirror the fixture files, so the two have to change together.
 */
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutCheck.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/Sprite.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/WidgetLookup.h"

namespace mv::test {
namespace {

class LayoutReading : public UiTest {
protected:
    // Runs anew for each test, since gtest builds a fresh fixture object every time.
    LayoutReading() {
        FileUtils::getInstance().addSearchPath(LAYOUT_FIXTURES, true);
        // The 40 × 30 size is relied on below: an image view without a size of its own must report
        // exactly this.
        makePicture("test/cell.png", 40, 30);
        makePicture("test/dot.png", 8, 8);
    }
    // The cache is reached through static functions and would outlast this object, so it is purged
    // to keep one test's files out of the next.
    ~LayoutReading() override { LayoutReader::purgeCache(); }
};

TEST_F(LayoutReading, ADesignedNameEndingInCsbReadsOurFileOfTheSameStem) {
    // The ending is swapped and the folder kept; a path that already ends in ".json" comes back
    // unchanged.
    EXPECT_EQ(LayoutReader::resolvePath("ui/UI_Hall.csb"), "ui/UI_Hall.json");
    EXPECT_EQ(LayoutReader::resolvePath("Minigames/Mini_UI_List.json"), "Minigames/Mini_UI_List.json");
    // There is no stem before the ending here, so nothing is swapped.
    EXPECT_EQ(LayoutReader::resolvePath(".csb"), ".csb");
    // createNode applies the same mapping, so this opens the lookup.json that other tests name
    // directly.
    RefPtr<Node> root = LayoutReader::createNode("lookup.csb");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "Root");
}

TEST_F(LayoutReading, LookupIsDepthFirstPreOrderWithDuplicateNames) {
    RefPtr<Node> root = LayoutReader::createNode("lookup.json");
    ASSERT_TRUE(root);
    // The "Img_Icon" inside Panel_A (depth 2) comes before the root's own (depth 1) in pre-order.
    auto* deep = seekWidget<ImageView>(root.get(), "Img_Icon", "test");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->getTag(), 1);
    EXPECT_EQ(deep->getParent()->getName(), "Panel_A");
    // getChildByName looks at direct children only, so it gives the node with tag 2 where the deep
    // search gave tag 1.
    auto* direct = root->getChildByName<ImageView>("Img_Icon");
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->getTag(), 2);
    EXPECT_EQ(seekWidget<Panel>(root.get(), "Root", "test"), root.get());  // the root itself counts

    // A name found on a widget of another kind gives null like a name not found at all; only the
    // log line tells the two apart. It starts with the third argument, which names the caller.
    EXPECT_EQ(seekWidget<Button>(root.get(), "Img_Icon", "HallForm"), nullptr);  // not a button
    EXPECT_TRUE(logged("HallForm: the widget is not of the kind asked for: \"Img_Icon\""));
    EXPECT_EQ(seekWidget<Button>(root.get(), "Btn_Missing", "HallForm"), nullptr);
    EXPECT_TRUE(logged("HallForm: no widget named \"Btn_Missing\""));
    // A null root is allowed and gives null as well.
    EXPECT_EQ(seekWidget<Button>(nullptr, "Btn_Go", "HallForm"), nullptr);
}

TEST_F(LayoutReading, NodesGetTheirPropertiesAndSensibleDefaults) {
    RefPtr<Node> root = LayoutReader::createNode("lookup.json");
    ASSERT_TRUE(root);
    auto* panel = seekWidget<Panel>(root.get(), "Panel_A", "test");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(panel->getContentSize(), Size(300, 200));
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_EQ(panel->getBackgroundColorType(), BackgroundColorType::Solid);
    // A colour is written as "#rrggbb", where #ffcc00 gives these parts: ff is 255 and cc is 204.
    EXPECT_EQ(panel->getBackgroundColor(), (Color3B{255, 204, 0}));
    EXPECT_EQ(panel->getBackgroundColorOpacity(), 128);
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_TRUE(panel->isCascadeOpacityEnabled());

    // Two widgets share the name "Img_Icon": the search finds the one inside Panel_A, while the
    // direct child of the root is the one with a size of its own.
    auto* free = seekWidget<ImageView>(root.get(), "Img_Icon", "test");
    EXPECT_EQ(free->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(free->getContentSize(), Size(40, 30));  // no size: the picture's
    EXPECT_TRUE(free->isIgnoreContentAdaptWithSize());
    auto* sized = root->getChildByName<ImageView>("Img_Icon");
    EXPECT_EQ(sized->getContentSize(), Size(100, 80));  // a size: kept whatever the picture
    EXPECT_FALSE(sized->isIgnoreContentAdaptWithSize());
    // Fully transparent and still touchable: opacity does not switch touch off.
    EXPECT_EQ(sized->getOpacity(), 0);
    EXPECT_TRUE(sized->isTouchEnabled());
    EXPECT_EQ(sized->getLocalZOrder(), 3);

    auto* button = seekWidget<Button>(root.get(), "Btn_Go", "test");
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->getTitleText(), "Go");
    EXPECT_EQ(button->getTitleFontSize(), 24);

    auto* coin = seekWidget<Text>(root.get(), "Label_Coin", "test");
    EXPECT_EQ(coin->getString(), "120");
    // The "#rrggbb" form has no place for alpha, so a text colour gets the full 255.
    EXPECT_EQ(coin->getTextColor(), (Color4B{255, 240, 0, 255}));
    EXPECT_EQ(coin->getAnchorPoint(), Vec2(1, 0.5f));

    // Sought as a plain Node, with no widget kind to match.
    Node* group = seekNodeByName(root.get(), "Node_Group");
    EXPECT_EQ(group->getScaleX(), 2);
    EXPECT_EQ(group->getScaleY(), 0.5f);
    EXPECT_EQ(group->getRotation(), 90);
    // The search found this node although it is hidden, so visibility does not filter names.
    EXPECT_FALSE(group->isVisible());
    EXPECT_NE(seekWidget<Sprite>(root.get(), "Spr_Dot", "test"), nullptr);

    auto* bar = seekWidget<LoadingBar>(root.get(), "LoadingBar_Time", "test");
    EXPECT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::Right);
}

TEST_F(LayoutReading, AListsChildrenAreItsItemsAndARowTemplateCanBeCloned) {
    RefPtr<Node> root = LayoutReader::createNode("lookup.json");
    auto* list = seekWidget<ListView>(root.get(), "ListView_Items", "test");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDirection(), ScrollDirection::Horizontal);
    ASSERT_EQ(list->getItems().size(), 1u);
    // Held by a RefPtr because removeFromParent ends the list's hold on the row, and the clones
    // are still to be made from it.
    RefPtr<Node> row = seekNodeByName(list, "Panel_Row");
    ASSERT_TRUE(row);
    row->removeFromParent();
    // Leaving the parent also takes the row out of the list's items, so the list starts empty for
    // the clones.
    EXPECT_TRUE(list->getItems().empty());
    for (int i = 0; i < 3; ++i)
        list->pushBackCustomItem(static_cast<Widget*>(row.get())->clone());
    // Lays the items out now, so that the sizes and positions read next belong to the three
    // clones.
    list->doLayout();
    // The items need only 620, and the inner container does not shrink below the view's width of
    // 960.
    EXPECT_EQ(list->getInnerContainerSize().width, 960);  // 3 × 200 + 2 × 10 fits the view
    // Two rows and two gaps come before the third item: 2 × (200 + 10) = 420.
    EXPECT_EQ(list->getItem(2)->getBoundingBox().getMinX(), 420);
    // The clone is deep: the row's child is found inside the second copy too.
    EXPECT_NE(seekWidget<ImageView>(list->getItem(1), "Item_1", "test"), nullptr);
}

TEST_F(LayoutReading, ANestedLayoutFileIsBuiltInPlace) {
    RefPtr<Node> root = LayoutReader::createNode("lookup.json");
    Node* lock = seekNodeByName(root.get(), "Node_Lock");
    ASSERT_NE(lock, nullptr);
    // The including node keeps its own name and position, and the nested file's content hangs
    // below it.
    EXPECT_EQ(lock->getPosition(), Vec2(20, 30));
    EXPECT_NE(seekWidget<ImageView>(lock, "Img_Lock", "test"), nullptr);

    // The refused inclusion costs only its own content: Node_Again stays without children, and
    // Img_After is still built.
    RefPtr<Node> outer =
        LayoutReader::createNode("self.json");  // includes itself: the inner copy is left out
    ASSERT_TRUE(outer);
    EXPECT_TRUE(logged("self.json includes itself"));
    Node* again = seekNodeByName(outer.get(), "Node_Again");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getChildrenCount(), 0u);
    EXPECT_NE(seekNodeByName(outer.get(), "Img_After"), nullptr);
}

TEST_F(LayoutReading, EachCreateBuildsANewTreeAndEachTimelineIsFresh) {
    RefPtr<Node> a = LayoutReader::createNode("lock.csb");
    RefPtr<Node> b = LayoutReader::createNode("lock.csb");
    // Both trees are held at the same time, so different addresses prove that there are two of
    // them.
    EXPECT_NE(a.get(), b.get());
    RefPtr<Timeline> first = LayoutReader::createTimeline("lock.csb");
    RefPtr<Timeline> second = LayoutReader::createTimeline("lock.csb");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // Playing one timeline must leave the other at rest, so the play state is not shared through
    // the cached file.
    first->play("shake", true);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());
    // A layout without this animation still gives a timeline object; null is for a file that
    // cannot be loaded, as the next test shows.
    RefPtr<Timeline> none = LayoutReader::createTimeline("lookup.json");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->hasAnimation("shake"));
}

TEST_F(LayoutReading, AMissingFileGivesNullAndOneLogLine) {
    EXPECT_EQ(LayoutReader::createNode("ui/UI_Nowhere.csb"), nullptr);
    // The log names the resolved ".json" path, not the ".csb" name that was asked for.
    EXPECT_TRUE(logged("ui/UI_Nowhere.json"));
    EXPECT_EQ(LayoutReader::createTimeline("ui/UI_Nowhere.csb"), nullptr);
}

TEST_F(LayoutReading, AnUnknownKindInAFileIsRejectedWithItsPlace) {
    EXPECT_EQ(LayoutReader::createNode("unknown_kind.json"), nullptr);
    // The text stops before the list of kinds, so adding a kind does not break this test.
    EXPECT_TRUE(logged("unknown_kind.json: line 5, column 16: \"kind\" must be one of"));
}

TEST_F(LayoutReading, MalformedTextsAreRejectedWhole) {
    // A fault is either a place with its message or only a piece of the message.
    struct Case {
        const char* text;
        const char* fault;
    };
    // Lines and columns count from 1. A wrong value is reported where it starts, and a missing key
    // at the object that lacks it: in {"root": {"name": "x"}} the node's brace is the tenth
    // character, hence column 10. The 1e300 cases are well-formed JSON numbers that no float can
    // hold, so they fail on range and not on syntax.
    const Case cases[] = {
        {"{\"root\": {\"kind\": \"node\",}}", "line 1, column 26: Missing a name for object member."},
        {"", "line 1, column 1: The document is empty."},
        {"[1, 2]", "line 1, column 1: a layout file must be an object"},
        {"{\"version\": 1}", "line 1, column 1: a layout file needs a \"root\" node"},
        {"{\"root\": {\"name\": \"x\"}}", "line 1, column 10: a node needs a \"kind\""},
        {"{\"root\": {\"kind\": \"node\",\n  \"position\": \"10,20\"}}",
         "line 2, column 15: \"position\" must be [x, y]"},
        {"{\"root\": {\"kind\": \"image\", \"opacity\": 300}}",
         "line 1, column 39: \"opacity\" must be from 0 to 255"},
        {"{\"root\": {\"kind\": \"node\", \"tag\": 1.5}}", "\"tag\" must be a whole number"},
        {"{\"root\": {\"kind\": \"text\", \"color\": \"red\"}}", "\"color\" must be \"#rrggbb\""},
        {"{\"root\": {\"kind\": \"node\", \"children\": [{\"kind\": \"node\", \"visible\": 1}]}}",
         "\"visible\" must be true or false"},
        {"{\"root\": {\"kind\": \"particle\"}}", "a \"particle\" needs a \"file\""},
        {"{\"root\": {\"kind\": \"node\"}, \"timeline\": {\"speed\": -1}}", "\"speed\" must not be negative"},
        {"{\"root\": {\"kind\": \"node\"}, \"timeline\": {\"speed\": 1e300}}", "\"speed\" is out of range"},
        {"{\"root\": {\"kind\": \"node\", \"position\": [0, -1e300]}}", "\"position\" is out of range"},
        {"{\"root\": {\"kind\": \"node\"}, \"timeline\": {\"animations\": {\"a\": [10, 5]}}}",
         "an animation's frames must run forwards"},
        {"{\"root\": {\"kind\": \"node\"}, \"timeline\": {\"tracks\": [{\"target\": \"x\", \"property\": "
         "\"size\", "
         "\"keys\": [{\"frame\": 0, \"value\": 1}]}]}}",
         "\"property\" must be one of"},
        {"{\"root\": {\"kind\": \"node\"}, \"timeline\": {\"tracks\": [{\"target\": \"x\", \"property\": "
         "\"opacity\", "
         "\"keys\": [{\"frame\": 0, \"value\": 1}, {\"frame\": 0, \"value\": 2}]}]}}",
         "two keys of one track on frame 0"},
        {"{\"root\": {\"kind\": \"node\"}, \"timeline\": {\"tracks\": [{\"target\": \"x\", \"property\": "
         "\"opacity\", "
         "\"keys\": [{\"frame\": 0, \"value\": 1, \"ease\": \"wobbly\"}]}]}}",
         "\"ease\" must name an ease"},
    };
    for (const Case& c : cases) {
        // All cases share the lines below, so the trace adds the text that failed to the report.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LayoutParser::parse(c.text, "inline.json"), nullptr);
        // A fault that starts with its place follows the file name directly; one without a place
        // is looked for by itself.
        EXPECT_TRUE(logged(std::string("inline.json: ") + c.fault) || logged(c.fault));
        EXPECT_TRUE(logged("inline.json"));
    }
}

TEST_F(LayoutReading, UnknownKeysAreOnlyWarnedAbout) {
    // The misspelt key is the point of this text: spelt correctly it would be a known key and
    // nothing would be logged.
    auto data = LayoutParser::parse("{\"root\": {\"kind\": \"node\", \"positon\": [1, 2]}}", "typo.json");
    ASSERT_NE(data, nullptr);
    // Column 27 is the opening quote of the key, not its value.
    EXPECT_TRUE(logged("typo.json: line 1, column 27: unknown key \"positon\" is ignored"));
}

TEST_F(LayoutReading, TheCheckReportsTheNamesALayoutLacks) {
    // "Img_Lock" belongs to the nested layout, so the check has to look through inclusions to find
    // it.
    const std::array<std::string_view, 4> names{"Img_Icon", "Btn_Go", "Img_Lock", "Btn_Next"};
    LayoutCheckResult result = checkLayoutNames("lookup.csb", names);
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(result.missing, (std::vector<std::string>{"Btn_Next"}));
    EXPECT_FALSE(result.ok());

    const std::array<std::string_view, 1> one{"Root"};
    EXPECT_TRUE(checkLayoutNames("lookup.json", one).ok());
    // When the file cannot be loaded, each name asked for counts as missing, and the loaded flag
    // tells this from a layout that merely lacks names.
    LayoutCheckResult missing = checkLayoutNames("ui/UI_Nowhere.csb", one);
    EXPECT_FALSE(missing.loaded);
    EXPECT_EQ(missing.missing, (std::vector<std::string>{"Root"}));
}

TEST_F(LayoutReading, ThePicturesOfALayoutAreListedOnceWithCharacterMapsAtlasPagesAndTheNestedFiles) {
    // The skeleton's atlas lies next to its ".json"; the page is named from the atlas's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("marloven_layout_pictures_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "test");
    // The stream is a temporary that closes at the end of this statement, so the atlas is complete
    // before the reader looks for it.
    std::ofstream(folder / "test" / "door.atlas")
        << R"({"page": "door_page.png", "size": [8, 8], "regions": {}})";
    FileUtils::getInstance().addSearchPath(folder.string(), false);
    // The comparison covers order and repeats as well: a picture used twice, or listed in another
    // order, would fail.
    const std::vector<std::string> expected{"test/cell.png",   "test/dot.png",       "test/pressed.png",
                                            "test/digits.png", "test/door_page.png", "test/star.png"};
    // A sheet's frame is no file; self.json nests itself, and that loop ends.
    EXPECT_EQ(LayoutReader::listPictures("pictures.json"), expected);
    // A missing layout gives an empty list.
    EXPECT_TRUE(LayoutReader::listPictures("missing.json").empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mv::test
