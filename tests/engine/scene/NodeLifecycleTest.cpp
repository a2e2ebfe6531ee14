/*
 * Puts nodes on and off a running scene and checks which hooks, timers and references follow. The
 * probe nodes write each hook into a shared journal as "name:event", so a whole walk through a
 * subtree can be compared as one list. The timer tests use plain nodes as well and count callbacks
 * over fixed driver steps. The last two tests change the tree from inside a callback, where the
 * engine must keep its walk and the node intact.
 */
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/testing/HeadlessDriver.h"
#include "support/ProbeNode.h"

namespace mv {
namespace {

using test::ProbeNode;
using test::ProbeScene;
using Journal = std::vector<std::string>;

class NodeLifecycle : public testing::Test {
protected:
    Journal journal;  // outlives the driver, whose teardown still writes to it
    HeadlessDriver driver;
    ProbeScene* scene = nullptr;

    // Running the scene puts it on stage and writes its own hooks into the journal. Clearing it
    // afterwards lets each test begin with an empty list.
    void SetUp() override {
        scene = ProbeScene::create("scene", journal);
        driver.run(scene);
        journal.clear();
    }
};

TEST_F(NodeLifecycle, AddingToTheStageEntersTheSubtreeParentFirst) {
    ProbeNode* parent = ProbeNode::create("p", journal);
    parent->addChild(ProbeNode::create("c", journal));
    EXPECT_TRUE(journal.empty()) << "nothing happens off stage";
    scene->addChild(parent);
    // Two passes: the whole subtree enters before the first node hears that entering is done.
    EXPECT_EQ(journal, (Journal{"p:enter", "c:enter", "p:enterDone", "c:enterDone"}));
    EXPECT_TRUE(parent->isRunning());
}

TEST_F(NodeLifecycle, RemovingExitsThenCleansUp) {
    ProbeNode* parent = ProbeNode::create("p", journal);
    parent->addChild(ProbeNode::create("c", journal));
    scene->addChild(parent);
    journal.clear();
    // Keeps the parent alive after the scene lets go, so that isRunning below reads a living node.
    RefPtr<Node> keep(parent);
    parent->removeFromParent();
    EXPECT_EQ(journal, (Journal{"p:exitStart", "c:exitStart", "p:exit", "c:exit", "p:cleanup", "c:cleanup"}));
    EXPECT_FALSE(parent->isRunning());
}

TEST_F(NodeLifecycle, RemovingWithoutCleanupKeepsActionsAndTimersPaused) {
    RefPtr<ProbeNode> node(ProbeNode::create("n", journal));
    scene->addChild(node.get());
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    driver.step();
    EXPECT_EQ(ticks, 1);
    // False means no cleanup: the timer stays with the node and is only paused. With cleanup it
    // would be gone, and adding the node again would not bring it back.
    node->removeFromParentAndCleanup(false);
    driver.step(3);
    EXPECT_EQ(ticks, 1) << "paused off stage";
    scene->addChild(node.get());
    driver.step();
    EXPECT_EQ(ticks, 2) << "resumed when added again";
}

TEST_F(NodeLifecycle, TimersMadeOffStageStartWhenTheNodeEnters) {
    RefPtr<Node> node(Node::create());
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.1f, "later");
    driver.step(30);
    EXPECT_EQ(fired, 0);
    scene->addChild(node.get());
    // At 60 steps a second 0.1 s takes six steps. The 30 steps spent off stage, half a second,
    // count for nothing.
    driver.step(5);
    EXPECT_EQ(fired, 0);
    driver.step(1);
    EXPECT_EQ(fired, 1) << "0.1 s counts from the entry";
}

TEST_F(NodeLifecycle, ANodeMayRemoveAndReleaseItselfInsideItsTimer) {
    Node* node = Node::create();
    scene->addChild(node);
    bool ran = false;
    // The lambda holds a plain pointer and no reference, so the node's life during the call
    // depends on the scheduler.
    node->scheduleOnce(
        [node, &ran](float) {
            node->removeFromParent();  // the last reference goes here
            ran = true;
            EXPECT_FALSE(node->isRunning());  // still alive until the callback returns
        },
        0, "self");
    driver.step(2);
    EXPECT_TRUE(ran);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeLifecycle, HooksMayChangeTheTreeWhileItIsWalked) {
    // A child that removes its sibling while entering must not break the walk.
    struct Remover : Node {
        Node* victim = nullptr;
        void onEnter() override {
            Node::onEnter();
            if (victim)
                victim->removeFromParent();
        }
    };
    RefPtr<Node> parent(Node::create());
    // A local type has no create(), so new and autorelease give it the same ownership as other
    // nodes: the pool holds it until the parent does.
    auto* remover = new Remover();
    remover->autorelease();
    Node* victim = Node::create();
    remover->victim = victim;
    // The remover must come first. It then enters before its sibling and shortens the list of
    // children while the parent is still walking it.
    parent->addChild(remover);
    parent->addChild(victim);
    scene->addChild(parent.get());
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_TRUE(remover->isRunning());
}

}  // namespace
}  // namespace mv
