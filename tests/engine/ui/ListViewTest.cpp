/*
 * Drives lists and pages with simulated touches and checks where the content ends up and which
 * events are reported. Touches start on an item; once the finger has moved far enough, the list
 * takes the touch over, cancels the item and scrolls its inner container. With y pointing up, the
 * vertical container sits at -300 when the top shows and at 0 when the bottom shows. Layout
 * happens during a driver step, so tests step after adding or removing items and before reading
 * positions.
 */
#include <string>
#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiTest.h"

namespace mv::test {
namespace {

// The switch has no default, so compilers that check enum switches can warn when a new event type
// is missing here.
const char* eventName(ScrollEventType type) {
    switch (type) {
        case ScrollEventType::ScrollToTop:
            return "toTop";
        case ScrollEventType::ScrollToBottom:
            return "toBottom";
        case ScrollEventType::ScrollToLeft:
            return "toLeft";
        case ScrollEventType::ScrollToRight:
            return "toRight";
        case ScrollEventType::Scrolling:
            return "scrolling";
        case ScrollEventType::BounceTop:
            return "bounceTop";
        case ScrollEventType::BounceBottom:
            return "bounceBottom";
        case ScrollEventType::BounceLeft:
            return "bounceLeft";
        case ScrollEventType::BounceRight:
            return "bounceRight";
    }
    return "?";
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// A 200 × 300 list at (100, 100) of ten 200 × 60 touchable items: 600 units of content.
class ListScroll : public UiTest {
protected:
    ListView* list = nullptr;
    std::vector<std::string> scrollEvents;
    std::vector<std::string> itemEvents;

    ListScroll() {
        makePicture("test/row.png", 200, 60);
        list = ListView::create();
        list->setContentSize({200, 300});
        list->setPosition({100, 100});
        // Inertia is off so that the content stops with the finger; only the fling test turns it
        // on.
        list->setInertiaScrollEnabled(false);
        list->addEventListener(
            [this](Ref*, ScrollEventType type) { scrollEvents.emplace_back(eventName(type)); });
        for (int i = 0; i < 10; ++i) {
            ImageView* item = ImageView::create("test/row.png");
            item->setName("item" + std::to_string(i));
            item->setTouchEnabled(true);
            item->addTouchEventListener([this, i](Ref*, TouchEventType type) {
                // Indexed by the enum's value, so the names must stay in the order of
                // TouchEventType.
                static const char* kNames[] = {"began", "moved", "ended", "canceled"};
                itemEvents.push_back("item" + std::to_string(i) + ":" + kNames[static_cast<int>(type)]);
            });
            list->pushBackCustomItem(item);
        }
        scene()->addChild(list);
        // Lays the items out once, so every test starts with settled positions.
        driver().step();
    }

    float containerY() const { return list->getInnerContainerPosition().y; }
};

TEST_F(ListScroll, ItemsStackFromTheTopAndJumpsAreSilent) {
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 600));
    EXPECT_EQ(containerY(), -300);  // 0 %: the first item at the top of the view
    // Positions are item centres in the container: 600 − 30 = 570 for the first item and 30 for
    // the last.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(100, 570));
    EXPECT_EQ(list->getItem(9)->getPosition(), Vec2(100, 30));
    list->jumpToPercentVertical(100);
    EXPECT_EQ(containerY(), 0);
    list->jumpToPercentVertical(50);
    EXPECT_EQ(containerY(), -150);
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 50);
    EXPECT_TRUE(scrollEvents.empty());
}

TEST_F(ListScroll, ATapReachesTheItemADragIsTakenOverByTheList) {
    driver().tap({200, 370});  // item0, at the top of the view
    EXPECT_EQ(itemEvents, (std::vector<std::string>{"item0:began", "item0:ended"}));
    EXPECT_TRUE(scrollEvents.empty());

    itemEvents.clear();
    driver().touchBegan({200, 370});
    // The move is (3, −4), a distance of 5, so the item still receives it and the touch ends as a
    // tap.
    driver().touchMoved({203, 366});  // a wobble below the take-over distance stays with the item
    driver().touchEnded({203, 366});
    EXPECT_EQ(itemEvents, (std::vector<std::string>{"item0:began", "item0:moved", "item0:ended"}));

    itemEvents.clear();
    // Screen y 150 is 50 above the list's lower edge, and with the container at −300 that is
    // content y 350. The fifth item covers 300 to 360, hence item4.
    driver().drag({200, 150}, {200, 250}, 0.5f);  // over item4; small moves first, then the list takes it
    ASSERT_GE(itemEvents.size(), 2u);
    EXPECT_EQ(itemEvents.front(), "item4:began");
    EXPECT_EQ(itemEvents.back(), "item4:canceled");
    EXPECT_FALSE(contains(itemEvents, "item4:ended"));
    EXPECT_GT(containerY(), -300);
    EXPECT_EQ(scrollEvents.front(), "scrolling");
}

// An item that lets the touch through is claimed by the list too: a drag still scrolls only once
// past the take-over distance, and takes the touch from the item when it does.
TEST_F(ListScroll, ADragOverAnItemThatDoesNotSwallowIsStillTakenOver) {
    static_cast<Widget*>(list->getItem(4))->setSwallowTouches(false);
    driver().touchBegan({200, 150});
    // A move of 4 must not scroll even though the item does not swallow the touch.
    driver().touchMoved({200, 154});  // a wobble: the content stays put
    EXPECT_FLOAT_EQ(containerY(), -300);
    driver().touchMoved({200, 200});
    driver().touchMoved({200, 250});
    driver().touchEnded({200, 250});
    ASSERT_GE(itemEvents.size(), 2u);
    EXPECT_EQ(itemEvents.front(), "item4:began");
    EXPECT_EQ(itemEvents.back(), "item4:canceled");
    EXPECT_FALSE(contains(itemEvents, "item4:ended"));
    EXPECT_GT(containerY(), -300);
}

TEST_F(ListScroll, PulledPastTheEndItReachesTheEdgeThenBouncesOnceWhenLetGo) {
    // The finger travels 500 but only 300 units of content are left to scroll, so the rest pulls
    // the container above 0.
    driver().drag({200, 150}, {200, 650}, 0.5f);
    EXPECT_TRUE(contains(scrollEvents, "toBottom"));
    EXPECT_EQ(scrollEvents.back(), "bounceBottom");
    EXPECT_GT(containerY(), 0);
    const size_t before = scrollEvents.size();
    // Half a second is enough for the spring to bring the container back to the edge.
    driver().runFor(0.5f);
    EXPECT_EQ(containerY(), 0);
    EXPECT_EQ(scrollEvents.size(), before);  // the spring back reports nothing
}

TEST_F(ListScroll, PulledDownAtTheTopItBouncesAtTheTop) {
    driver().drag({200, 300}, {200, 200}, 0.25f);
    EXPECT_TRUE(contains(scrollEvents, "toTop"));
    EXPECT_EQ(scrollEvents.back(), "bounceTop");
    driver().runFor(0.5f);
    EXPECT_EQ(containerY(), -300);
}

TEST_F(ListScroll, WithoutBounceTheContentStopsAtTheEdge) {
    list->setBounceEnabled(false);
    driver().drag({200, 150}, {200, 650}, 0.5f);
    // The same 500-unit drag as in the bounce test, now held exactly at the edge.
    EXPECT_EQ(containerY(), 0);
    EXPECT_EQ(scrollEvents.back(), "toBottom");
    EXPECT_FALSE(contains(scrollEvents, "bounceBottom"));
}

TEST_F(ListScroll, AFlingGoesOnAfterTheFingerLifts) {
    list->setInertiaScrollEnabled(true);
    // 100 units in a tenth of a second leave enough speed at release for the content to coast on.
    driver().drag({200, 150}, {200, 250}, 0.1f);
    const float atRelease = containerY();
    driver().runFor(0.2f);
    EXPECT_GT(containerY(), atRelease);
    driver().runFor(3);
    EXPECT_TRUE(!list->isAutoScrolling());
    // Wherever the fling comes to rest, it may not lie past the bottom edge.
    EXPECT_LE(containerY(), 0);
}

TEST_F(ListScroll, ItemsAddedOrRemovedByAnyCodeKeepTheLayout) {
    ImageView* model = ImageView::create("test/row.png");
    model->setName("copy");
    list->setItemModel(model);
    list->pushBackDefaultItem();
    ASSERT_EQ(list->getItems().size(), 11u);
    EXPECT_EQ(list->getItem(10)->getName(), "copy");
    // Removed through the node, not the list. The next call removes index 0 before any step, so
    // the list must already have noticed that item1 is now first.
    list->getItem(0)->removeFromParent();
    list->removeItem(0);  // item1
    driver().step();
    ASSERT_EQ(list->getItems().size(), 9u);
    EXPECT_EQ(list->getItem(0)->getName(), "item2");
    EXPECT_EQ(list->getIndex(list->getItem(8)), 8);
    // Ten items plus the copy less two leave nine: 9 × 60 = 540, with the first centre at 540 − 30
    // = 510.
    EXPECT_EQ(list->getInnerContainerSize().height, 540);
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(100, 510));
    list->removeAllItems();
    driver().step();
    EXPECT_TRUE(list->getItems().empty());
    // The container never gets smaller than the view, so an empty list has 300 and not 0.
    EXPECT_EQ(list->getInnerContainerSize().height, 300);
}

TEST_F(ListScroll, AHorizontalListReportsItsRightEnd) {
    ListView* row = ListView::create();
    row->setDirection(ScrollDirection::Horizontal);
    row->setContentSize({300, 80});
    row->setPosition({100, 500});
    row->setInertiaScrollEnabled(false);
    row->setBounceEnabled(false);
    row->setItemsMargin(10);
    std::vector<std::string> events;
    row->addEventListener([&](Ref*, ScrollEventType type) { events.emplace_back(eventName(type)); });
    for (int i = 0; i < 5; ++i)
        row->pushBackCustomItem(ImageView::create("test/row.png"));  // 5 × 200 + 4 × 10
    scene()->addChild(row);
    driver().step();
    EXPECT_EQ(row->getInnerContainerSize().width, 1040);
    EXPECT_EQ(row->getItem(1)->getBoundingBox().getMinX(), 210);
    // The finger moves 800 to the left, more than the 1040 − 300 = 740 that can scroll. Without
    // bounce the container stops exactly at −740.
    driver().drag({350, 540}, {-450, 540}, 0.5f);
    EXPECT_EQ(events.back(), "toRight");
    EXPECT_EQ(row->getInnerContainerPosition().x, -740);
}

TEST_F(ListScroll, PagesTurnWithADragAndReportIt) {
    PageView* pages = PageView::create();
    pages->setContentSize({400, 300});
    pages->setPosition({500, 100});
    for (int i = 0; i < 3; ++i) {
        Panel* page = Panel::create();
        page->setName("page" + std::to_string(i));
        pages->addPage(page);
    }
    int turns = 0;
    pages->addPageEventListener([&](Ref*, PageEventType) { ++turns; });
    scene()->addChild(pages);
    driver().step();
    // The pages were given no size of their own: each takes the view's, and the second starts one
    // page width to the right.
    EXPECT_EQ(pages->getPages()[1]->getContentSize(), Size(400, 300));
    EXPECT_EQ(pages->getPages()[1]->getPosition(), Vec2(400, 0));

    // 250 of a 400-unit page is past the halfway mark of 200, so the page turns even without
    // speed; the 50-unit drag below falls short of it.
    driver().drag({850, 250}, {600, 250}, 0.5f);  // slowly, more than half a page
    driver().runFor(0.5f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    EXPECT_EQ(pages->getInnerContainerPosition().x, -400);
    EXPECT_EQ(turns, 1);

    driver().drag({850, 250}, {800, 250}, 0.5f);  // a short slow drag settles back
    driver().runFor(0.5f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    EXPECT_EQ(turns, 1);

    // Setting the index moves the container at once, to 2 × −400, and is not reported as a turn.
    pages->setCurrentPageIndex(2);
    EXPECT_EQ(pages->getInnerContainerPosition().x, -800);
    EXPECT_EQ(turns, 1);
}

}  // namespace
}  // namespace mv::test
