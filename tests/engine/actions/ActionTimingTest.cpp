/*
 * Pins down on which frame actions finish and which values they leave behind. A table of cases
 * runs through one shared loop that starts each action on a fresh node, counts the steps until it
 * is idle and checks the end state for exact equality. The tests after it look at values half way,
 * at the frame from which an action added during a step starts counting, and at zero-length,
 * repeated and eased compositions. Frame numbers come from the fixture's counter, so a call that
 * records it tells exactly when it ran.
 */
#include <functional>
#include <string>

#include "ActionTestSupport.h"

namespace mv {
namespace {

using test::ActionTest;

// One row of the table. The step count is the duration times 60 rounded up, and at least 1: 0.02 s
// is 1.2 frames and takes 2 steps, while a delay of 0 still takes 1.
struct TimingCase {
    const char* name;
    // A factory rather than a ready action, since the table is a global: the action is created
    // inside the running test, not during static initialisation.
    std::function<FiniteTimeAction*()> make;
    int steps;  // the step on which the action finishes, at 60 steps a second
    // Left null for actions that change nothing worth checking; the loop tests it before calling.
    std::function<void(const Node&)> expectEnd;
};

// Every node starts at (10, 20), scale 2, rotation 350, opacity 200, colour (100, 150, 200).
const TimingCase kCases[] = {
    {"delay 0.5 s", [] { return DelayTime::create(0.5f); }, 30, nullptr},
    {"delay 1/3 s", [] { return DelayTime::create(1.0f / 3.0f); }, 20, nullptr},
    {"delay 0.02 s", [] { return DelayTime::create(0.02f); }, 2, nullptr},
    {"delay shorter than a frame", [] { return DelayTime::create(0.001f); }, 1, nullptr},
    {"delay 0", [] { return DelayTime::create(0); }, 1, nullptr},
    {"negative delay counts as 0", [] { return DelayTime::create(-3); }, 1, nullptr},
    {"ten delays of 0.1 s",
     [] {
         // Ten times 0.1f does not add up to exactly 1 in float, and the sequence must still end
         // on step 60, not slip to 61.
         std::vector<FiniteTimeAction*> parts;
         for (int i = 0; i < 10; ++i)
             parts.push_back(DelayTime::create(0.1f));
         return Sequence::create(parts);
     },
     60, nullptr},
    {"move to",
     [] {
         // Neither coordinate is exact in binary, so the exact comparison passes only if the last
         // step lands on the target without leftover rounding.
         return MoveTo::create(1.0f, {100.3f, -7.7f});
     },
     60, [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100.3f, -7.7f)); }},
    {"move by",
     [] {
         // Relative to the start at (10, 20): 10 + 30 = 40 and 20 - 5 = 15, after 0.25 × 60 = 15
         // steps.
         return MoveBy::create(0.25f, {30, -5});
     },
     15, [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(40, 15)); }},
    {"jump to",
     [] {
         return JumpTo::create(0.5f, {200.1f, 20.7f}, 50, 3);
     },
     30, [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(200.1f, 20.7f)); }},
    {"jump by",
     [] {
         // Both hops must come down to the starting height, so y is 20 again and only the -10 in x
         // remains.
         return JumpBy::create(0.4f, {-10, 0}, 30, 2);
     },
     24, [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0, 20)); }},
    {"scale to", [] { return ScaleTo::create(0.3f, 0.7f); }, 18,
     [](const Node& n) {
         EXPECT_EQ(n.getScaleX(), 0.7f);
         EXPECT_EQ(n.getScaleY(), 0.7f);
     }},
    {"scale to per axis", [] { return ScaleTo::create(0.2f, 1.3f, 0.4f); }, 12,
     [](const Node& n) {
         EXPECT_EQ(n.getScaleX(), 1.3f);
         EXPECT_EQ(n.getScaleY(), 0.4f);
     }},
    {"scale by", [] { return ScaleBy::create(0.1f, 0.5f, 3); }, 6,
     [](const Node& n) {
         // The factors multiply the starting scale of 2 per axis: 2 × 0.5 = 1 and 2 × 3 = 6.
         EXPECT_EQ(n.getScaleX(), 1.0f);
         EXPECT_EQ(n.getScaleY(), 6.0f);
     }},
    {"rotate to, over 0", [] { return RotateTo::create(0.5f, 10); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getRotation(), 10.0f); }},
    {"rotate to a negative angle", [] { return RotateTo::create(0.5f, -60); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getRotation(), -60.0f); }},
    {"rotate by two turns", [] { return RotateBy::create(1.0f, 720); }, 60,
     [](const Node& n) { EXPECT_EQ(n.getRotation(), 1070.0f); }},
    {"fade out", [] { return FadeOut::create(0.3f); }, 18,
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
    {"fade in", [] { return FadeIn::create(1.5f); }, 90,
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
    {"fade to", [] { return FadeTo::create(0.2f, 128); }, 12,
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 128); }},
    {"tint to", [] { return TintTo::create(0.5f, 255, 0, 10); }, 30,
     [](const Node& n) {
         // The channels move both up and down, 100 to 255, 150 to 0 and 200 to 10, and each must
         // arrive exactly.
         EXPECT_EQ(n.getColor(), (Color3B{255, 0, 10}));
     }},
    {"tint by, held within 0..255", [] { return TintBy::create(0.5f, 200, -200, 10); }, 30,
     [](const Node& n) {
         // Red would reach 100 + 200 = 300 and green 150 - 200 = -50; both are held at the limits,
         // while blue simply adds up to 210.
         EXPECT_EQ(n.getColor(), (Color3B{255, 0, 210}));
     }},
    {"sequence",
     [] {
         // 0.5 + 0.25 + 0.25 s makes 60 steps, and the scale change must begin from the node's
         // scale after the delay.
         return Sequence::create(MoveBy::create(0.5f, {10, 0}), DelayTime::create(0.25f),
                                 ScaleTo::create(0.25f, 3));
     },
     60,
     [](const Node& n) {
         EXPECT_EQ(n.getPosition(), Vec2(20, 20));
         EXPECT_EQ(n.getScale(), 3.0f);
     }},
    {"spawn lasts as long as its longest part",
     [] {
         return Spawn::create(MoveBy::create(0.2f, {10, 0}), DelayTime::create(0.7f),
                              FadeTo::create(0.5f, 0));
     },
     42,
     [](const Node& n) {
         // The move ends after 12 steps and the fade after 30, yet the spawn runs on to step 42,
         // so finished parts have to keep their end values meanwhile.
         EXPECT_EQ(n.getPosition(), Vec2(20, 20));
         EXPECT_EQ(n.getOpacity(), 0);
     }},
    {"repeat", [] { return Repeat::create(ScaleBy::create(0.1f, 2), 3); }, 18,
     [](const Node& n) { EXPECT_EQ(n.getScale(), 16.0f); }},
    {"eased move overshoots but lands",
     [] {
         // The curve goes past the target before coming back, so the end value must be the target
         // itself and not the last overshoot.
         return EaseBackOut::create(MoveTo::create(0.5f, {-3.3f, 8.8f}));
     },
     30, [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(-3.3f, 8.8f)); }},
    {"elastic scale lands", [] { return EaseElasticOut::create(ScaleTo::create(0.4f, 1)); }, 24,
     [](const Node& n) { EXPECT_EQ(n.getScale(), 1.0f); }},
    {"empty sequence", [] { return Sequence::create(std::vector<FiniteTimeAction*>{}); }, 1, nullptr},
    {"hide", [] { return Hide::create(); }, 1, [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
    {"toggle visibility", [] { return ToggleVisibility::create(); }, 1,
     [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
    {"place",
     [] {
         // An instant action still needs one step to run; it does not act inside runAction.
         return Place::create({-1, -2});
     },
     1, [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(-1, -2)); }},
};

TEST_F(ActionTest, EachActionFinishesOnItsFrameWithItsExactEndValue) {
    for (const TimingCase& c : kCases) {
        // The cases share the same check lines, so the name is what tells a failing row apart.
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        // Not 1, so that relative scaling shows: three repeats of ScaleBy 2 go 2, 4, 8, 16.
        node->setScale(2);
        // Close to a full turn, so RotateTo 10 has to cross 0 and still end at 10 rather than 370,
        // while RotateBy 720 is not wrapped and ends at 1070.
        node->setRotation(350);
        node->setOpacity(200);
        node->setColor({100, 150, 200});
        FiniteTimeAction* action = c.make();
        // Stops the test here, because the next line dereferences the action.
        ASSERT_NE(action, nullptr);
        // A tolerance of one frame covers the rounding up: a zero duration against 1 step differs
        // by exactly 1.0, which still passes.
        EXPECT_NEAR(action->getDuration() * 60.0f, static_cast<float>(c.steps), 1.0f);
        node->runAction(action);
        // The count includes the finishing step. An action that never ends gives -1 after 1000
        // steps, so the check fails instead of hanging.
        EXPECT_EQ(stepsUntilIdle(*node), c.steps);
        if (c.expectEnd)
            c.expectEnd(*node);
        node->removeFromParent();
    }
    EXPECT_EQ(actions.getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, InBetweenValuesFollowThePath) {
    Node* node = addNode();
    // Moves the node from the fixture's (10, 20) to the origin, so positions equal the offsets of
    // the jump.
    node->setPosition(0, 0);
    node->runAction(JumpBy::create(1.0f, {60, 0}, 40, 1));
    step(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 40, 1e-3) << "the top of the hop, half way";
    step(15);
    // At 45 of 60 frames the hop is a parabola at t = 0.75: 4 × 40 × 0.75 × 0.25 = 30.
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3);

    // Both ways round 0 are the short way: 20 degrees, through 0 at half time.
    for (float from : {350.0f, 10.0f}) {
        Node* spinner = addNode();
        spinner->setRotation(from);
        spinner->runAction(RotateTo::create(0.5f, from == 350.0f ? 10.0f : 350.0f));
        step(15);
        // Compares the angle modulo a full turn, so 0 and 360 both pass. Going the long way round
        // would show 180 here. Adding 360 first keeps fmod from returning a negative result for a
        // small negative angle.
        EXPECT_NEAR(std::fmod(spinner->getRotation() + 360.0f, 360.0f), 0.0f, 1e-3) << from;
    }

    Node* fader = addNode();
    fader->setOpacity(0);
    fader->runAction(EaseSineOut::create(FadeIn::create(1.0f)));
    step(15);
    // 15 of 60 frames is a quarter of the time. The product is about 97.6, so truncating would
    // show 97, and a linear fade would show 64.
    EXPECT_EQ(fader->getOpacity(), 98) << "255 × sin(22.5°), rounded: the node shows the curve";
}

TEST_F(ActionTest, ActionsAddedWhileActionsStepStartCountingNextFrame) {
    Node* node = addNode();
    int nestedDoneAt = 0;
    node->runAction(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                             node->runAction(Sequence::create(
                                 DelayTime::create(0.5f), CallFunc::create([&] { nestedDoneAt = frame; })));
                         })));
    step(40);
    // The outer delay ends on frame 6, and the nested action, added during that frame's stepping,
    // counts from frame 7: its 30 frames end on 36.
    EXPECT_EQ(nestedDoneAt, 6 + 30);
}

TEST_F(ActionTest, ActionsAddedByATimerCountTheCurrentFrame) {
    Node* node = addNode();
    int doneAt = 0;
    node->scheduleOnce(
        [&](float) {
            node->runAction(
                Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { doneAt = frame; })));
        },
        0, "start");
    step(40);
    // Frame 1 already counts towards the 30 frames here, unlike for an action added from a
    // CallFunc, which would end one frame later.
    EXPECT_EQ(doneAt, 30) << "the timer ran in frame 1, before the actions of that frame";
}

TEST_F(ActionTest, ZeroLengthPartsRunInTheStepThatReachesThem) {
    Node* node = addNode();
    std::vector<std::pair<char, int>> calls;
    auto mark = [&](char name) {
        // name is copied because the parameter is gone once mark returns. frame is bound by
        // reference, so the value is read when the call runs and not when it is created.
        return CallFunc::create([&calls, &frame = frame, name] { calls.push_back({name, frame}); });
    };
    // Nothing here has length, not even the delay of 0, so all three calls belong to the first
    // step.
    node->runAction(Sequence::create(mark('a'), mark('b'), DelayTime::create(0), mark('c')));
    // The 0.5 s delay ends on frame 30 and takes d, e and f with it, through the nested sequence
    // and the empty delay; 15 more frames bring g to 45.
    node->runAction(Sequence::create(DelayTime::create(0.5f), Sequence::create(mark('d'), mark('e')),
                                     DelayTime::create(0), mark('f'), DelayTime::create(0.25f), mark('g')));
    // A finite repeat of a zero-length action does its 3 rounds at once, in frame 1, after the
    // first sequence because it was added later.
    node->runAction(Repeat::create(mark('r'), 3));
    step(50);
    using Calls = std::vector<std::pair<char, int>>;
    EXPECT_EQ(calls, (Calls{{'a', 1},
                            {'b', 1},
                            {'c', 1},
                            {'r', 1},
                            {'r', 1},
                            {'r', 1},
                            {'d', 30},
                            {'e', 30},
                            {'f', 30},
                            {'g', 45}}));
}

TEST_F(ActionTest, RepeatForeverKeepsTheBeat) {
    Node* node = addNode();
    std::vector<int> beats;
    node->runAction(RepeatForever::create(Sequence::create(
        FadeIn::create(0.15f), FadeOut::create(0.15f), CallFunc::create([&] { beats.push_back(frame); }))));
    step(180);
    // Each round is 0.3 s, 18 frames. Losing a frame at each restart would give 18, 37, 56, so the
    // next round has to pick up exactly where the last one ended.
    EXPECT_EQ(beats, (std::vector<int>{18, 36, 54, 72, 90, 108, 126, 144, 162, 180}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "never done";

    int perFrame = 0;
    // A round that takes no time must still hand back control: looping until time is used up would
    // never finish.
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++perFrame; }))));
    step(5);
    EXPECT_EQ(perFrame, 5) << "an iteration of length 0 runs once a frame";
}

TEST_F(ActionTest, AnEasedSequenceSwingsWithoutReplayingItsParts) {
    // Elastic and back curves run past the ends and back: every call still runs once, in order (the
    // elastic curve passes its end early, and its parts end then), and the node lands where the
    // parts say.
    Node* node = addNode();
    std::string calls;
    auto mark = [&calls](char name) { return CallFunc::create([&calls, name] { calls += name; }); };
    node->runAction(EaseElasticOut::create(Sequence::create(
        mark('a'), MoveBy::create(0.5f, {100, 0}), mark('b'), MoveBy::create(0.5f, {0, 50}), mark('c'))));
    // Acts on scale while the other action moves the node, so the two do not disturb each other.
    // This curve reaches its end only at the close, which puts d after the elastic sequence's
    // early c.
    node->runAction(EaseBackIn::create(Sequence::create(ScaleTo::create(0.5f, 3), mark('d'))));
    EXPECT_EQ(stepsUntilIdle(*node), 60);
    EXPECT_EQ(calls, "abcd");
    // The parts add up from (10, 20): 100 in x and 50 in y, with no trace of the overshoot.
    EXPECT_EQ(node->getPosition(), Vec2(110, 70));
    EXPECT_EQ(node->getScale(), 3.0f);
}

}  // namespace
}  // namespace mv
