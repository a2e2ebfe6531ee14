/*
 * Runs timers on a node for a fixed number of driver steps and checks on which step they fire. The
 * driver moves time by a sixtieth of a second per step, so seconds turn into exact step numbers
 * and no test waits for real time. The fixture puts one node on a running scene, because timers
 * stand still on a node that is off stage. A table covers interval, repeat count and delay, and
 * the single tests cover keys, pausing and timers that change the scheduler from inside a
 * callback.
 */
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/testing/HeadlessDriver.h"

namespace mv {
namespace {

class SchedulerTiming : public testing::Test {
protected:
    HeadlessDriver driver;
    Scene* scene = nullptr;
    RefPtr<Node> node;
    std::vector<int> firedAt;  // step numbers, counted from 1

    void SetUp() override {
        scene = Scene::create();
        driver.run(scene);
        node = Node::create();
        scene->addChild(node.get());
    }
    // Steps `frames` times, recording at which step a callback wrote into `hits`.
    void stepAndRecord(int frames, const int& hits) {
        // The counter is taken by reference, so the loop sees what the callbacks add during a
        // step. A step with two firings is recorded twice: two hits on step 4 give 4, 4.
        int before = hits;
        for (int i = 1; i <= frames; ++i) {
            driver.step();
            for (; before < hits; ++before)
                firedAt.push_back(i);
        }
    }
};

// The repeat count leaves out the first firing, so 2 means three in all. The expected list holds
// step numbers, and the frames run on past the last firing to show that nothing follows it.
struct TimerCase {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> expected;
};

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in that base a second time.
class TimerTable : public SchedulerTiming, public testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTable, FiresOnTheExpectedSteps) {
    const TimerCase& c = GetParam();
    int hits = 0;
    node->schedule([&](float) { ++hits; }, c.interval, c.repeat, c.delay, "t");
    stepAndRecord(c.frames, hits);
    EXPECT_EQ(firedAt, c.expected);
}

// Without a delay the first firing comes after one interval: 0.25 s is 15 steps, giving 15, 30 and
// 45. With a delay the first firing comes at its end and the interval counts from there: 0.1 s is
// step 6 and 0.5 s more is step 36. An interval of 0 fires on every step.
INSTANTIATE_TEST_SUITE_P(
    Timers, TimerTable,
    testing::Values(TimerCase{"half_second_once", 0, 0, 0.5f, 40, {30}},
                    TimerCase{"every_frame", 0, Scheduler::kRepeatForever, 0, 3, {1, 2, 3}},
                    TimerCase{"interval_with_two_repeats", 0.25f, 2, 0, 60, {15, 30, 45}},
                    TimerCase{"delay_then_interval", 0.5f, 1, 0.1f, 60, {6, 36}},
                    TimerCase{"one_second_forever", 1.0f, Scheduler::kRepeatForever, 0, 180, {60, 120, 180}}),
    [](const auto& p) { return std::string(p.param.what); });

// Thirty sixtieths added up in floating point may miss 0.5 by a hair, which would move the firing
// to step 31. Repeating the round twenty times shows that the step holds, and that a key can be
// used again once its timer has run out.
TEST_F(SchedulerTiming, HalfSecondFiresOnTheThirtiethStepEveryTime) {
    for (int round = 0; round < 20; ++round) {
        int hits = 0;
        node->scheduleOnce([&](float) { ++hits; }, 0.5f, "once");
        driver.step(29);
        ASSERT_EQ(hits, 0) << "round " << round;
        driver.step();
        ASSERT_EQ(hits, 1) << "round " << round;
        driver.step(30);
        ASSERT_EQ(hits, 1) << "once means once";
    }
}

TEST_F(SchedulerTiming, SchedulingAnExistingKeyUpdatesIt) {
    int a = 0, b = 0;
    node->schedule([&](float) { ++a; }, 0, "k");
    // The second call takes over the key, so the first callback never runs and the second runs
    // once per step, not twice.
    node->schedule([&](float) { ++b; }, 0, "k");
    driver.step(2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    // Keys are case-sensitive: "K" is another timer.
    node->schedule([&](float) { ++a; }, 0, "K");
    driver.step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(SchedulerTiming, TheTargetsCountedAreThoseWithALiveTimerOrUpdate) {
    Scheduler& scheduler = Director::getInstance().getScheduler();
    // The scheduler may already serve other targets, so the counts below are relative.
    const size_t before = scheduler.getTargetCount();
    node->schedule([](float) {}, 0.5f, "k");
    RefPtr<Node> once = Node::create();
    scene->addChild(once.get());
    once->scheduleOnce([](float) {}, 0.1f, "once");
    EXPECT_EQ(scheduler.getTargetCount(), before + 2);
    // Ten steps are about 0.17 s, past the 0.1 s of the single timer. The node's half-second timer
    // repeats, so its target still counts.
    driver.step(10);
    EXPECT_EQ(scheduler.getTargetCount(), before + 1) << "a timer that has run out counts no more";
    node->removeFromParentAndCleanup(true);
    driver.step();
    EXPECT_EQ(scheduler.getTargetCount(), before) << "a node cleaned up takes its timers along";
}

TEST_F(SchedulerTiming, UpdateIsNotDuplicatedByReScheduling) {
    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto* counter = new Counter();
    counter->autorelease();
    scene->addChild(counter);
    counter->scheduleUpdate();
    // Asking twice still gives one call per step: three updates after three steps, not six.
    counter->scheduleUpdate();
    driver.step(3);
    EXPECT_EQ(counter->updates, 3);
}

TEST_F(SchedulerTiming, PauseFreezesAndResumeContinues) {
    int hits = 0;
    node->schedule([&](float) { ++hits; }, 0.5f, "t");
    driver.step(20);
    node->pause();
    driver.step(100);
    EXPECT_EQ(hits, 0);
    node->resume();
    // 20 steps before the pause and 9 after it make 29, one short of half a second. The 100 paused
    // steps add nothing.
    driver.step(9);
    EXPECT_EQ(hits, 0);
    driver.step();
    EXPECT_EQ(hits, 1) << "time before the pause still counts";
}

TEST_F(SchedulerTiming, TimersStartedOnAPausedNodeWaitForResume) {
    int hits = 0;
    node->pause();
    node->schedule([&](float) { ++hits; }, 0, "late");
    driver.step(3);
    EXPECT_EQ(hits, 0);
    node->resume();
    driver.step();
    EXPECT_EQ(hits, 1);
}

TEST_F(SchedulerTiming, UnscheduleInsideOwnCallbackAndOthers) {
    int a = 0, b = 0;
    node->schedule(
        [&](float) {
            ++a;
            // Timer a was scheduled first and so runs first. It removes b before b has had its
            // turn in this step, which is why b never fires, and it removes itself while its own
            // callback is running.
            node->unschedule("a");
            node->unschedule("b");
        },
        0, "a");
    node->schedule([&](float) { ++b; }, 0, "b");
    driver.step(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(node->isScheduled("a"));
}

TEST_F(SchedulerTiming, ATimerMadeByATimerStartsNextFrame) {
    int inner = 0;
    // The inner timer is added while the step's timers are being worked through. It waits for the
    // next step, so a callback that keeps making timers can't hold up a single frame.
    node->scheduleOnce([&](float) { node->schedule([&](float) { ++inner; }, 0, "inner"); }, 0, "outer");
    driver.step();
    EXPECT_EQ(inner, 0);
    driver.step();
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTiming, UnscheduleAllLeavesOtherTargets) {
    RefPtr<Node> other(Node::create());
    scene->addChild(other.get());
    int mine = 0, theirs = 0;
    node->schedule([&](float) { ++mine; }, "m");
    other->schedule([&](float) { ++theirs; }, "t");
    // Clears only the timers of the node it is called on, though both nodes sit in the same
    // scheduler.
    node->unscheduleAllCallbacks();
    driver.step();
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 1);
}

TEST_F(SchedulerTiming, ATargetDestroyedInItsCallbackIsSafe) {
    Node* doomed = Node::create();
    scene->addChild(doomed);
    int hits = 0;
    // The pointer is copied into the lambda and holds no reference. Removal cleans the node up and
    // takes away the very timer that is running, so the two later steps add no hit.
    doomed->schedule(
        [&, doomed](float) {
            ++hits;
            doomed->removeFromParent();
        },
        0, "x");
    driver.step(3);
    EXPECT_EQ(hits, 1) << "cleanup on removal stops the timer";
}

}  // namespace
}  // namespace mv
