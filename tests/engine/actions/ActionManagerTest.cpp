/*
 * Checks how running actions are owned, paused, stopped and released as their nodes enter, leave
 * or are destroyed. The tests attach actions to nodes on the fixture's scene, advance time in
 * frames of 1/60 s with step(), and then compare node values, the manager's action count or a
 * destruction counter. Several of them change nodes or actions from inside a CallFunc, while the
 * manager is in the middle of stepping. Durations are picked so that a result falls on a known
 * frame: 0.1 s is 6 frames and 0.5 s is 30.
 */
#include <string>

#include "ActionTestSupport.h"

namespace mv {
namespace {

using test::ActionTest;
using test::TrackedNode;

TEST_F(ActionTest, AnActionOnANodeOffStageStartsWhenTheNodeEnters) {
    // The node has no parent yet, so this RefPtr is what keeps it alive through the 20 steps
    // before it is added.
    RefPtr<Node> node(Node::create());
    node->runAction(MoveBy::create(0.5f, {30, 0}));
    EXPECT_TRUE(actions.isTargetPaused(node.get()));
    step(20);
    EXPECT_EQ(node->getPositionX(), 0.0f) << "nothing moves off stage";
    scene->addChild(node.get());
    // The 20 frames spent off stage must not be charged to the action: 0.5 s still takes 30 steps
    // from here.
    EXPECT_EQ(stepsUntilIdle(*node), 30) << "the whole length counts from the entry";
    EXPECT_EQ(node->getPositionX(), 30.0f);
}

TEST_F(ActionTest, RemovingWithoutCleanupPausesAndAddingAgainResumes) {
    Node* node = addNode();
    // Removal drops the parent's hold on the node, so without this reference the later checks
    // could read a destroyed object.
    RefPtr<Node> keep(node);
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    step(10);
    node->removeFromParentAndCleanup(false);
    step(100);
    // The move covers 1 unit a frame: 10 frames take x from 10 to 20, and the 100 frames off stage
    // add nothing.
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
    scene->addChild(node);
    // 50 of the 60 frames are left, which carries x from 20 to 70 and finishes the action.
    step(50);
    EXPECT_EQ(node->getPositionX(), 70.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ASceneCoveredByAPushedOneWaitsAndGoesOnFromThePop) {
    Node* node = addNode();
    // step() raises the counter before stepping, so a real frame is at least 1 and 0 can stand for
    // "not called yet".
    int doneAt = 0;
    node->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { doneAt = frame; })));
    step(3);
    director.pushScene(Scene::create());
    step(50);
    EXPECT_EQ(doneAt, 0) << "paused under the pushed scene";
    director.popScene();
    // The next step is the first one the uncovered scene gets. With 3 + 50 steps taken, that is
    // frame 54.
    int poppedAt = frame + 1;
    step(20);
    // The 0.2 s delay is 12 frames, 3 of them used before the push. The 9 left are frames 54 to
    // 62, hence the - 1.
    EXPECT_EQ(doneAt, poppedAt + 9 - 1) << "the 9 frames left count from the frame of the pop";
}

TEST_F(ActionTest, PauseAndResumeATarget) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    step(30);
    node->pause();
    // Added while the target is paused, so it has to wait with the first move and start from its
    // full length on resume.
    node->runAction(MoveBy::create(0.5f, {0, 30}));
    EXPECT_TRUE(actions.isTargetPaused(node)) << "a new action does not wake a paused target";
    step(60);
    EXPECT_EQ(node->getPosition(), Vec2(40, 20));
    node->resume();
    // Both moves have 30 frames to go and overlap, so their offsets must add up: x gets the
    // remaining 30 and y gets its whole 30.
    step(30);
    EXPECT_EQ(node->getPosition(), Vec2(70, 50));
}

TEST_F(ActionTest, StopByTagTakesTheFirstOrAllAndByActionJustThatOne) {
    Node* node = addNode();
    auto tagged = [](int tag) {
        Action* action = DelayTime::create(10);
        action->setTag(tag);
        return action;
    };
    // These pointers serve as identities in the checks below. After an action is stopped its
    // pointer may dangle, so it must not be dereferenced.
    Action* first7 = node->runAction(tagged(7));
    Action* second7 = node->runAction(tagged(7));
    node->runAction(tagged(8));
    Action* untagged = node->runAction(DelayTime::create(10));
    EXPECT_EQ(node->getActionByTag(7), first7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 4u);

    // Takes the earliest match, so the second action with tag 7 becomes the one the lookup finds.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), second7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);

    // Puts a second tag 7 back beside second7, so that stopping all has two to remove: 4 running
    // drops to 2, tag 8 and the untagged one.
    node->runAction(tagged(7));
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);

    node->stopActionByTag(Action::kInvalidTag);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u) << "the invalid tag names nothing";
    node->stopAction(untagged);
    EXPECT_NE(node->getActionByTag(8), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TargetsStepInTheOrderTheyFirstRanAnAction) {
    std::string journal;
    std::vector<Node*> nodes;
    for (int i = 0; i < 6; ++i)
        nodes.push_back(addNode());
    // The run order differs from the order of creation, so stepping by child order would give
    // "012345" instead.
    for (int i : {4, 1, 5, 0, 3, 2}) {
        nodes[static_cast<size_t>(i)]->runAction(Sequence::create(
            DelayTime::create(0.1f), CallFunc::create([&journal, i] { journal += char('0' + i); })));
    }
    // Each delay ends on frame 6, so the six calls fall in one frame and the journal shows purely
    // the order of stepping.
    step(6);
    EXPECT_EQ(journal, "415032");
}

TEST_F(ActionTest, ACallCanRemoveItsOwnNodeAndTheRestOfTheSequenceDoesNotRun) {
    int destroyed = 0;
    TrackedNode* node = TrackedNode::create(destroyed);
    scene->addChild(node);
    bool ranAfter = false;
    // The lambda captures a raw pointer on purpose: a RefPtr in it would add a hold on the node
    // whose destruction is being counted.
    node->runAction(Sequence::create(CallFunc::create([node] { node->removeFromParent(); }),
                                     CallFunc::create([&] { ranAfter = true; })));
    step();
    EXPECT_EQ(destroyed, 1) << "gone once its actions of the frame are over";
    EXPECT_FALSE(ranAfter);
    EXPECT_EQ(actions.getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfRemovesTheTargetWithCleanup) {
    int destroyed = 0;
    TrackedNode* node = TrackedNode::create(destroyed);
    scene->addChild(node);
    Node* child = Node::create();
    node->addChild(child);
    // Keeps the child alive after its parent is destroyed, so its action count can still be read
    // at the end.
    RefPtr<Node> keepChild(child);
    child->runAction(MoveBy::create(5, {1, 1}));
    bool ranAfter = false;
    // An unfinished second action on the same node shows that the removal clears more than the
    // sequence that asked for it.
    node->runAction(MoveBy::create(5, {1, 1}));
    node->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(),
                                     CallFunc::create([&] { ranAfter = true; })));
    // 30 frames is exactly the 0.5 s delay, so RemoveSelf runs in the last of these steps and the
    // destruction must be complete when it returns.
    step(30);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(ranAfter);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u) << "cleanup stops the whole subtree";
    EXPECT_EQ(actions.getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ACallCanReleaseAnotherNodeWhoseActionsHaveNotSteppedYet) {
    Node* first = addNode();
    int destroyed = 0;
    TrackedNode* second = TrackedNode::create(destroyed);
    scene->addChild(second);
    bool secondRan = false;
    // first runs its action before second does and therefore steps first, so second is destroyed
    // in the same frame before its own turn comes.
    first->runAction(CallFunc::create([second] { second->removeFromParent(); }));
    second->runAction(CallFunc::create([&] { secondRan = true; }));
    step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(actions.getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ReleasingAnActionThatHoldsANodeIsSafe) {
    // The call keeps a node (with an action of its own) alive; stopping the call lets both go.
    int destroyed = 0;
    Node* node = addNode();
    {
        // Takes the temporary references of the objects created in this block and drops them at
        // the closing brace. From then on the copy captured by the call is what holds the node.
        AutoreleasePool scope;
        RefPtr<Node> held(TrackedNode::create(destroyed));
        held->runAction(DelayTime::create(10));
        node->runAction(Sequence::create(DelayTime::create(10), CallFunc::create([held] {})));
    }
    EXPECT_EQ(destroyed, 0);
    // No step follows, so the node must go within this call: releasing the sequence destroys the
    // lambda, which destroys the held node while the manager is still removing actions, and that
    // node's own delay has to leave the same manager.
    node->stopAllActions();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(actions.getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnActionCanStopItselfOrRestartItsNode) {
    Node* node = addNode();
    int after = 0;
    RefPtr<Action> self;
    // self is captured by reference because it is assigned only when runAction returns; the call
    // reads it later, during the step.
    self = node->runAction(Sequence::create(CallFunc::create([&] { node->stopAction(self.get()); }),
                                            CallFunc::create([&] { ++after; })));
    step();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Stopping everything and starting afresh from inside a call: the new action starts next frame.
    int replacedAt = 0;
    // The body goes on using its captures after stopping its own action, so the running call has
    // to stay alive until it returns.
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         node->stopAllActions();
                                         node->runAction(
                                             Sequence::create(DelayTime::create(0.1f),
                                                              CallFunc::create([&] { replacedAt = frame; })));
                                     }),
                                     CallFunc::create([&] { ++after; })));
    int start = frame;
    step(10);
    EXPECT_EQ(after, 0);
    // The outer call runs on frame start + 1, and the 6 frames of the new delay count from the
    // frame after it. Counting the current frame would give start + 6.
    EXPECT_EQ(replacedAt, start + 1 + 6);
}

TEST_F(ActionTest, FinishedActionsAreLetGo) {
    Node* node = addNode();
    RefPtr<Action> watched(MoveBy::create(0.1f, {1, 0}));
    node->runAction(watched.get());
    step(6);
    // A count of 1 means that both the manager and the autorelease pool have dropped their
    // references.
    EXPECT_EQ(watched->getReferenceCount(), 1u) << "only our own hold is left";
    EXPECT_EQ(watched->getTarget(), nullptr) << "stopped";
    node->runAction(watched.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "a finished action can run again";
}

TEST_F(ActionTest, AnActionRunsOnOneTargetAtATime) {
    Node* a = addNode();
    Node* b = addNode();
    Action* move = MoveBy::create(0.5f, {10, 0});
    a->runAction(move);
    // move already has a as its target, so b must gain nothing; the clone has no target yet and is
    // accepted.
    b->runAction(move);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u) << "refused: run a clone instead";
    b->runAction(move->clone());
    step(30);
    EXPECT_EQ(a->getPosition(), Vec2(20, 20));
    EXPECT_EQ(b->getPosition(), Vec2(20, 20));
}

TEST_F(ActionTest, ClonesKeepTheTagAndReversesUndo) {
    Node* node = addNode();
    // Each part has a reverse, which Sequence::reverse() needs. The scale factors 2 and 4 invert
    // exactly in floating point.
    Sequence* there =
        Sequence::create(MoveBy::create(0.2f, {30, 10}), ScaleBy::create(0.2f, 2, 4),
                         RotateBy::create(0.1f, 90), TintBy::create(0.1f, -50, 0, 20),
                         JumpBy::create(0.2f, {5, 5}, 10, 2), DelayTime::create(0.1f), Hide::create());
    there->setTag(3);
    Sequence* copy = there->clone();
    EXPECT_EQ(copy->getTag(), 3);
    Sequence* back = there->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDuration(), there->getDuration());
    // From 100 the tint reaches 50 and 120, inside 0..255. A start that hit a limit would lose
    // part of the change and could not be undone.
    node->setColor({100, 100, 100});
    node->runAction(Sequence::create(copy, back));
    // Forward and back take 0.9 s each, 108 frames together; 120 leaves a margin.
    step(120);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1);
    EXPECT_EQ(node->getRotation(), 0.0f);
    EXPECT_EQ(node->getColor(), (Color3B{100, 100, 100}));
    EXPECT_TRUE(node->isVisible());

    EXPECT_EQ(MoveTo::create(1, {0, 0})->reverse(), nullptr) << "a To action has no natural reverse";
    // One part without a reverse, here the FadeTo, makes the whole sequence irreversible.
    EXPECT_EQ(Sequence::create(DelayTime::create(1), FadeTo::create(1, 5))->reverse(), nullptr);
    // The cast also gives null if reverse() does, so the one check covers both a missing and a
    // wrongly typed reverse.
    auto* eased = dynamic_cast<EaseBackOut*>(EaseBackIn::create(MoveBy::create(1, {1, 0}))->reverse());
    EXPECT_NE(eased, nullptr) << "back in reversed is back out";
}

TEST_F(ActionTest, BadInputGivesNullOrAHarmlessAction) {
    // Wrappers need an inner action and give null without one, whereas Sequence and Spawn skip
    // null parts and still return an object, possibly with 0 parts.
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
    EXPECT_EQ(Sequence::create(nullptr, nullptr)->getPartCount(), 0u);
    EXPECT_EQ(Spawn::create(DelayTime::create(1), nullptr)->getPartCount(), 1u);
    EXPECT_EQ(EaseElasticOut::create(DelayTime::create(1))->getParameter(), 0.3f) << "the default period";
    EXPECT_EQ(EaseIn::create(DelayTime::create(1), -2)->getParameter(), 1.0f)
        << "a rate below 0 plays linearly";
    Node* node = addNode();
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    actions.addAction(DelayTime::create(1), nullptr, false);
    EXPECT_EQ(actions.getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace mv
