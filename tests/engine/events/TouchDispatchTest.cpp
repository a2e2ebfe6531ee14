/*
 * Sends touches and back key presses through a headless driver and checks which listeners hear
 * them and in what order. Handlers append a token to one shared string, so a single comparison
 * covers who was called, who was not, and the sequence. A fresh scene is run before each test; the
 * test then hangs nodes on it, registers listeners with the director's dispatcher and drives the
 * input.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/director/Director.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

namespace mv {
namespace {

// A node whose touch listener records "<name>:<phase>" and claims (and swallows) as told.
struct TouchProbe {
    Node* node = nullptr;
    EventListenerTouchOneByOne* listener = nullptr;
};

class TouchDispatch : public testing::Test {
protected:
    std::string log;  // outlives the driver
    HeadlessDriver driver;
    Scene* scene = nullptr;
    // Members are initialised in declaration order, so the driver is already built when the
    // director is asked for its dispatcher. Keep this line below it.
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();

    void SetUp() override {
        scene = Scene::create();
        driver.run(scene);
    }

    // The handlers run long after this call has returned, so they copy `name` and `claim`; only
    // the log is reached through the fixture. What the began handler returns is the claim on the
    // touch.
    EventListenerTouchOneByOne* makeListener(const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log += name + ":b ";
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log += name + ":m "; };
        l->onTouchEnded = [this, name](Touch*, Event*) { log += name + ":e "; };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log += name + ":c "; };
        return l;
    }

    // No handler looks at the touch position, so a probe answers wherever the finger lands and
    // only order, claiming and visibility decide the log.
    TouchProbe probe(Node* parent, const std::string& name, int z, bool claim, bool swallow) {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        auto* l = makeListener(name, claim, swallow);
        dispatcher.addEventListenerWithSceneGraphPriority(l, node);
        return {node, l};
    }

    // One touch with all its phases: a claimant called "p" logs "p:b p:m p:e ", a listener that
    // declines logs just "p:b ".
    void fullTouch() {
        driver.touchBegan({10, 10});
        driver.touchMoved({12, 10});
        driver.touchEnded({12, 10});
    }
};

TEST_F(TouchDispatch, FixedBelowZeroThenTopMostDrawnThenFixedAboveZero) {
    // Nobody claims here, so the search runs through all eight listeners and the log shows the
    // full order.
    probe(scene, "low", -1, false, false);
    TouchProbe parent = probe(scene, "parent", 0, false, false);
    probe(parent.node, "child", 0, false, false);  // drawn over its parent
    probe(scene, "later", 0, false, false);        // later sibling, drawn over "parent"
    probe(scene, "high", 5, false, false);
    // Registered after the scene graph listeners, yet -2 and -1 come before them and 1 after them:
    // the sign and size of the priority count, not the time of registration.
    dispatcher.addEventListenerWithFixedPriority(makeListener("fixed-2", false, false), -2);
    dispatcher.addEventListenerWithFixedPriority(makeListener("fixed-1", false, false), -1);
    dispatcher.addEventListenerWithFixedPriority(makeListener("fixed+1", false, false), 1);
    driver.touchBegan({10, 10});
    EXPECT_EQ(log, "fixed-2:b fixed-1:b high:b later:b child:b parent:b low:b fixed+1:b ");
}

TEST_F(TouchDispatch, OnlyClaimantsGetTheLaterPhases) {
    // "under" claims without swallowing; "over" is asked first, declines, and so logs no moved or
    // ended.
    probe(scene, "under", 0, true, false);
    probe(scene, "over", 1, false, false);
    fullTouch();
    EXPECT_EQ(log, "over:b under:b under:m under:e ");
}

TEST_F(TouchDispatch, SwallowingClaimantStopsTheSearchNonSwallowingDoesNot) {
    // "top" claims but lets the touch through, so "middle" is asked too. "middle" claims and
    // swallows, which ends the search: "bottom" would have claimed but never sees the touch, in
    // this phase or a later one.
    probe(scene, "bottom", 0, true, false);
    probe(scene, "middle", 1, true, true);
    probe(scene, "top", 2, true, false);
    fullTouch();
    EXPECT_EQ(log, "top:b middle:b top:m middle:m top:e middle:e ");
}

TEST_F(TouchDispatch, HiddenOrOffStageNodesAreSkipped) {
    TouchProbe holder = probe(scene, "holder", 0, false, false);
    probe(holder.node, "inside", 0, true, false);
    // Only the parent is hidden. "inside" is still visible by its own flag but must be skipped
    // because of its ancestor.
    holder.node->setVisible(false);
    TouchProbe removed = probe(scene, "removed", 0, true, false);
    // Holds a reference while the node has no parent. It is given up only after the scene has
    // taken the node back.
    removed.node->retain();
    removed.node->removeFromParent();
    driver.touchBegan({10, 10});
    EXPECT_EQ(log, "");
    // Finishes this touch, so the next began starts a new one.
    driver.touchEnded({10, 10});

    // Listeners survive a removal and work again once the node is back on stage.
    holder.node->setVisible(true);
    scene->addChild(removed.node);
    removed.node->release();
    log.clear();
    driver.touchBegan({10, 10});
    // "removed" was added back last at the same z, so it is drawn on top and asked first. It and
    // "inside" claim without swallowing, which lets the search go on to "holder".
    EXPECT_EQ(log, "removed:b inside:b holder:b ");
}

// Visibility counts at the moment a listener's turn comes, not when the touch started.
TEST_F(TouchDispatch, ANodeHiddenByAnEarlierHandlerIsSkipped) {
    probe(scene, "bottom", 0, false, false);
    TouchProbe holder = probe(scene, "holder", 1, false, false);
    probe(holder.node, "inside", 0, false, false);
    TouchProbe top = probe(scene, "top", 2, false, false);
    // Replaces the probe's own began handler. Hiding the z 1 holder from the z 2 handler takes out
    // both "holder" and "inside", whose turns had not come yet, and leaves "bottom".
    top.listener->onTouchBegan = [&](Touch*, Event*) {
        log += "top:b ";
        holder.node->setVisible(false);
        return false;
    };
    driver.touchBegan({10, 10});
    EXPECT_EQ(log, "top:b bottom:b ");
}

TEST_F(TouchDispatch, ListenerDisabledMidDragGetsNothingMore) {
    TouchProbe p = probe(scene, "p", 0, true, false);
    driver.touchBegan({10, 10});
    driver.touchMoved({11, 10});
    // Disabling drops the claim without a cancelled call: no "p:c " appears, and enabling the
    // listener again does not bring the claim back.
    p.listener->setEnabled(false);
    driver.touchMoved({12, 10});
    p.listener->setEnabled(true);  // too late for this touch
    driver.touchEnded({12, 10});
    EXPECT_EQ(log, "p:b p:m ");
}

// The last argument of the driver calls tells the fingers apart. The listener follows the finger
// it claimed, 0, so finger 1 adds neither a began nor an ended token.
TEST_F(TouchDispatch, ASecondFingerIsIgnoredUntilTheFirstLifts) {
    probe(scene, "p", 0, true, false);
    driver.touchBegan({10, 10}, 0);
    driver.touchBegan({50, 50}, 1);
    driver.touchEnded({50, 50}, 1);
    driver.touchEnded({10, 10}, 0);
    EXPECT_EQ(log, "p:b p:e ");
}

TEST_F(TouchDispatch, LocationsInDesignAndViewCoordinates) {
    Node* node = Node::create();
    scene->addChild(node);
    auto* l = EventListenerTouchOneByOne::create();
    Vec2 start, location, inView;
    // Without this claim the ended handler below would not be called and the three vectors would
    // stay unset.
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchEnded = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        location = t->getLocation();
        inView = t->getLocationInView();
    };
    dispatcher.addEventListenerWithSceneGraphPriority(l, node);
    driver.touchBegan({100, 200});
    driver.touchEnded({300, 400});
    EXPECT_EQ(start, Vec2(100, 200));
    EXPECT_EQ(location, Vec2(300, 400));
    EXPECT_EQ(inView, Vec2(300, 240)) << "view origin is top left, y down (640 - 400)";
}

TEST_F(TouchDispatch, RemovingTheNodeInsideItsHandlerIsSafe) {
    TouchProbe p = probe(scene, "p", 0, true, false);
    // The handler takes its own node off the stage during the dispatch and still claims the touch,
    // so the ended phase must also get through with that node gone from the scene.
    p.listener->onTouchBegan = [&](Touch*, Event*) {
        p.node->removeFromParent();
        return true;
    };
    driver.touchBegan({1, 1});
    driver.touchEnded({1, 1});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Adds nothing to the fixture; it only gives the key tests a suite name of their own.
class BackKey : public TouchDispatch {};

TEST_F(BackKey, GoesToTheTopMostListenerThatStopsIt) {
    auto keyListener = [&](const std::string& name, bool stop) {
        auto* l = EventListenerKeyboard::create();
        // Copies `name` and `stop`, which are parameters of the outer lambda and gone once it
        // returns. Keys other than Back are neither logged nor stopped.
        l->onKeyReleased = [this, name, stop](KeyCode code, Event* e) {
            if (code != KeyCode::Back)
                return;
            log += name + " ";
            if (stop)
                e->stopPropagation();
        };
        return l;
    };
    Node* bottom = Node::create();
    Node* top = Node::create();
    Node* hidden = Node::create();
    scene->addChild(bottom, 0);
    scene->addChild(top, 1);
    scene->addChild(hidden, 2);
    // The highest z would put this node first, so its absence from the log shows that hidden nodes
    // are skipped for keys as well.
    hidden->setVisible(false);
    dispatcher.addEventListenerWithSceneGraphPriority(keyListener("bottom", true), bottom);
    dispatcher.addEventListenerWithSceneGraphPriority(keyListener("top", true), top);
    dispatcher.addEventListenerWithSceneGraphPriority(keyListener("hidden", true), hidden);
    driver.pressBack();
    EXPECT_EQ(log, "top ");

    // A handler that hides another listener's node (a dialog closing) takes that one out of this
    // very dispatch.
    auto* closer = EventListenerKeyboard::create();
    closer->onKeyReleased = [&](KeyCode, Event*) { top->setVisible(false); };
    // Priority -1 runs the closer before the scene graph listeners. It does not stop the event, so
    // the key travels on to "bottom".
    dispatcher.addEventListenerWithFixedPriority(closer, -1);
    log.clear();
    driver.pressBack();
    EXPECT_EQ(log, "bottom ");
    dispatcher.removeEventListener(closer);
    top->setVisible(true);
    // This token is put in by hand; only "bottom " in the final comparison comes from the key
    // press.
    log = "top ";
    top->removeFromParent();
    driver.pressBack();
    EXPECT_EQ(log, "top bottom ");
}

}  // namespace
}  // namespace mv
