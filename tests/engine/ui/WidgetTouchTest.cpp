/*
 * Drives touches through the scene and checks which widgets hear them, in which phases and in what
 * order. The listeners set by addWidget append "name:phase" or "name:click" to one shared list, so
 * a comparison with that list covers delivery, order and absence at once. A test that sends a
 * second touch clears the list first. Two tests replace the touch listener to change the widget
 * from inside its own callback; the click listener stays, and its entries keep the "w:" prefix.
 */
#include <string>
#include <vector>

#include "engine/ui/Panel.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widget.h"

namespace mv::test {
namespace {

std::string phaseName(TouchEventType type) {
    switch (type) {
        case TouchEventType::Began:
            return "began";
        case TouchEventType::Moved:
            return "moved";
        case TouchEventType::Ended:
            return "ended";
        case TouchEventType::Canceled:
            return "canceled";
    }
    // Reached only by a value outside the four phases; it would show up in a failed comparison.
    return "?";
}

class WidgetTouch : public UiTest {
protected:
    std::vector<std::string> events;

    // A 100 × 100 touch-enabled widget whose bottom-left corner is at (x, y) in `parent`.
    Widget* addWidget(Node* parent, const std::string& name, float x, float y) {
        Widget* widget = Widget::create();
        widget->setName(name);
        widget->setAnchorPoint({0, 0});
        widget->setContentSize({100, 100});
        widget->setPosition({x, y});
        widget->setTouchEnabled(true);
        // Touch phases and clicks have separate listeners, so replacing one later leaves the other
        // at work.
        widget->addTouchEventListener(
            [this, name](Ref*, TouchEventType type) { events.push_back(name + ":" + phaseName(type)); });
        widget->addClickEventListener([this, name](Ref*) { events.push_back(name + ":click"); });
        parent->addChild(widget);
        return widget;
    }
};

TEST_F(WidgetTouch, HitRules) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; they get
        // all they change as arguments.
        void (*arrange)(Panel& clip, Widget& widget);
        Vec2 point;
        bool hit;
    };
    // The widget reaches 200 but the panel ends at 180, so (190, 190) is a hit only when the panel
    // does not clip. With the parent scaled by 2 the widget covers 200 to 400, so (350, 350) hits
    // where it would otherwise miss.
    const Case cases[] = {
        {"inside", [](Panel&, Widget&) {}, {150, 150}, true},
        {"on the edge", [](Panel&, Widget&) {}, {200, 200}, true},
        {"outside", [](Panel&, Widget&) {}, {250, 150}, false},
        {"opacity 0 is still hit", [](Panel&, Widget& w) { w.setOpacity(0); }, {150, 150}, true},
        {"hidden ancestor", [](Panel& c, Widget&) { c.setVisible(false); }, {150, 150}, false},
        {"touch off", [](Panel&, Widget& w) { w.setTouchEnabled(false); }, {150, 150}, false},
        {"disabled", [](Panel&, Widget& w) { w.setEnabled(false); }, {150, 150}, false},
        {"outside the clipping panel",
         [](Panel& c, Widget&) { c.setClippingEnabled(true); },
         {190, 190},
         false},
        {"inside the clipping panel",
         [](Panel& c, Widget&) { c.setClippingEnabled(true); },
         {170, 170},
         true},
        {"a panel that does not clip", [](Panel&, Widget&) {}, {190, 190}, true},
        {"scaled up by its parent", [](Panel& c, Widget&) { c.setScale(2); }, {350, 350}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        // Removes the widget of the case before, which could otherwise take the tap and log an
        // event.
        scene()->removeAllChildren();
        Panel* clip = Panel::create();
        clip->setContentSize({180, 180});  // (0, 0) to (180, 180)
        scene()->addChild(clip);
        Widget* widget = addWidget(clip, "w", 100, 100);  // (100, 100) to (200, 200)
        c.arrange(*clip, *widget);
        driver().tap(c.point);
        // Only whether something was heard counts here; the phases have their own test.
        EXPECT_EQ(!events.empty(), c.hit);
    }
}

TEST_F(WidgetTouch, PhasesEndedOverTheWidgetCanceledElsewhere) {
    Widget* widget = addWidget(scene(), "w", 100, 100);
    driver().touchBegan({120, 120});
    driver().touchMoved({130, 125});
    driver().touchEnded({130, 125});
    // The click comes after the ended phase, and only when the touch ends over the widget; the
    // canceled touch below has none.
    EXPECT_EQ(events, (std::vector<std::string>{"w:began", "w:moved", "w:ended", "w:click"}));
    EXPECT_EQ(widget->getTouchBeganPosition(), Vec2(120, 120));
    EXPECT_EQ(widget->getTouchEndPosition(), Vec2(130, 125));

    events.clear();
    driver().touchBegan({120, 120});
    driver().touchMoved({400, 400});
    EXPECT_FALSE(widget->isHighlighted());
    driver().touchEnded({400, 400});
    EXPECT_EQ(events, (std::vector<std::string>{"w:began", "w:moved", "w:canceled"}));
    // Moves are still reported to the widget that took the touch after the finger has left it.
    EXPECT_EQ(widget->getTouchMovePosition(), Vec2(400, 400));
}

TEST_F(WidgetTouch, TurningTouchOffDropsTheRestOfTheTouch) {
    Widget* widget = addWidget(scene(), "w", 100, 100);
    // Replaces the listener from addWidget, so phases appear without the "w:" prefix. Its click
    // listener is still set, so the lists below also show that no click follows a dropped touch.
    widget->addTouchEventListener([&](Ref*, TouchEventType type) {
        events.push_back(phaseName(type));
        if (type == TouchEventType::Began) {
            widget->setTouchEnabled(false);
            widget->setTouchEnabled(true);  // back on before the finger lifts: still nothing more
        }
    });
    driver().touchBegan({120, 120});
    driver().touchMoved({125, 120});
    driver().touchEnded({125, 120});
    EXPECT_EQ(events, (std::vector<std::string>{"began"}));

    events.clear();
    driver().tap({120, 120});  // the next touch is heard again
    EXPECT_EQ(events, (std::vector<std::string>{"began"}));
}

TEST_F(WidgetTouch, TopMostSwallowsUnlessToldOtherwise) {
    // The widgets share the square from 150 to 200, and the tap at (170, 170) falls inside it.
    // With equal z orders, the one added later is on top.
    addWidget(scene(), "under", 100, 100);
    Widget* over = addWidget(scene(), "over", 150, 150);
    driver().tap({170, 170});
    EXPECT_EQ(events, (std::vector<std::string>{"over:began", "over:ended", "over:click"}));

    events.clear();
    over->setSwallowTouches(false);
    driver().touchBegan({170, 170});
    // The upper widget still hears the touch first; not swallowing only lets it go on to the one
    // below.
    EXPECT_EQ(events, (std::vector<std::string>{"over:began", "under:began"}));
    driver().touchEnded({170, 170});
}

TEST_F(WidgetTouch, AWidgetMayRemoveItselfFromItsOwnCallback) {
    Widget* widget = addWidget(scene(), "w", 100, 100);
    widget->addTouchEventListener([&](Ref* sender, TouchEventType type) {
        events.push_back(phaseName(type));
        if (type == TouchEventType::Ended)
            static_cast<Node*>(sender)->removeFromParent();
    });
    driver().tap({120, 120});
    driver().step();
    // The click still arrives after the widget has left the scene in its ended callback, so the
    // widget has to stay alive until the whole touch is delivered.
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended", "w:click"}));
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace mv::test
