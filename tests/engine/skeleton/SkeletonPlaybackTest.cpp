/*
 * Plays the fixture's animations frame by frame and compares the callbacks with an expected
 * journal. The listeners write through note(), which prefixes the current frame number, so one
 * comparison covers both the order and the timing of callbacks. At 60 frames a second, haqi lasts
 * 60 frames, one pass of walk 30 and blink 6. A call made between steps is noted under the last
 * frame played, and an animation set between steps starts in the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonFixture.h"
#include "engine/base/RefPtr.h"

namespace mv {
namespace {

using Journal = std::vector<std::string>;

// Records every callback with the frame it came in, entry listeners as "name:what" and node
// listeners as "node:what".
class SkeletonPlayback : public test::SkeletonTest {
protected:
    // Lines read like "15 haqi:sound 7": the frame, the source, the callback or event name, then
    // the loop count or the event's int value where one is noted.
    Journal journal;
    int frame = 0;
    SkeletonAnimation* girl = nullptr;

    void SetUp() override {
        test::SkeletonTest::SetUp();
        girl = makeGirl();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use girl
        // without checking it.
        ASSERT_NE(girl, nullptr);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Raised before the driver runs, so callbacks from the first step are noted as frame
            // 1. Steps taken directly on the driver are not counted here.
            ++frame;
            driver.step();
        }
    }

    void note(const std::string& what) { journal.push_back(std::to_string(frame) + " " + what); }

    void listenTo(TrackEntry* entry) {
        // This leaves only the helper, not the calling test; the failure is still recorded.
        ASSERT_NE(entry, nullptr);
        // The name is copied into each lambda, so a listener does not have to ask the entry for it
        // when it fires.
        std::string name = entry->getAnimationName();
        entry->setStartListener([this, name](TrackEntry&) { note(name + ":start"); });
        entry->setEndListener([this, name](TrackEntry&) { note(name + ":end"); });
        entry->setCompleteListener(
            [this, name](TrackEntry&, int loops) { note(name + ":complete " + std::to_string(loops)); });
        entry->setEventListener([this, name](TrackEntry&, const SkeletonEvent& event) {
            note(name + ":" + event.name + " " + std::to_string(event.intValue));
        });
    }

    void listenToNode() {
        girl->setStartListener([this](int track) { note("node:start " + std::to_string(track)); });
        girl->setEndListener([this](int track) { note("node:end " + std::to_string(track)); });
        girl->setCompleteListener([this](int track, int loops) {
            note("node:complete " + std::to_string(track) + " " + std::to_string(loops));
        });
        girl->setEventListener([this](int, const SkeletonEvent& event) { note("node:" + event.name); });
    }
};

TEST_F(SkeletonPlayback, EventsFireInTheFrameThatReachesThem) {
    // The frame numbers are the event times multiplied by 60: "sound" at 0.25 s gives frame 15,
    // "chuimie" at 0.5 s gives frame 30. The end follows the completion within frame 60.
    listenTo(girl->setAnimation(0, "haqi", false));
    step(60);
    EXPECT_EQ(journal, (Journal{"1 haqi:start", "15 haqi:sound 7", "30 haqi:chuimie 0", "60 haqi:complete 1",
                                "60 haqi:end"}));
}

TEST_F(SkeletonPlayback, ALoopCompletesEveryPassAndKeepsItsEvents) {
    listenTo(girl->setAnimation(0, "walk", true));
    // The event at time 0 belongs to each pass, so it fires again in the frame that wraps round,
    // after that pass is reported complete. The 61st step shows that it is not repeated one frame
    // later.
    step(61);
    EXPECT_EQ(journal, (Journal{"1 walk:start", "1 walk:step 0", "15 walk:step 1", "30 walk:complete 1",
                                "30 walk:step 0", "45 walk:step 1", "60 walk:complete 2", "60 walk:step 0"}));
    EXPECT_EQ(girl->getCurrentAnimationName(0), "walk") << "a loop never ends by itself";
}

TEST_F(SkeletonPlayback, CallbacksOfOneFrameComeInTheDocumentedOrder) {
    listenToNode();
    listenTo(girl->setAnimation(0, "blink", false));
    listenTo(girl->addAnimation(0, "walk", true));
    // Blink's event lies exactly at its end, so event, completion, end and the next entry's start
    // all fall in frame 6. For each of them the entry's listener is called before the node's.
    step(6);
    EXPECT_EQ(journal, (Journal{"1 blink:start", "1 node:start 0", "6 blink:blink 0", "6 node:blink",
                                "6 blink:complete 1", "6 node:complete 0 1", "6 blink:end", "6 node:end 0",
                                "6 walk:start", "6 node:start 0", "6 walk:step 0", "6 node:step"}));
}

TEST_F(SkeletonPlayback, EndRunsOnPlayOutReplacementAndClearOnly) {
    // Played out with nothing queued: the track is empty afterwards and keeps the last pose.
    listenTo(girl->setAnimation(0, "haqi", false));
    // Ten frames more than haqi lasts, to show that nothing follows its end.
    step(70);
    EXPECT_EQ(journal.back(), "60 haqi:end");
    EXPECT_EQ(girl->getCurrent(0), nullptr);
    EXPECT_EQ(girl->getCurrentAnimationName(0), "");
    EXPECT_FLOAT_EQ(girl->getSkeleton()->getBones()[1].rotation, 90.0f);

    // Replaced: the old entry ends at once, inside setAnimation, and a queued one with it.
    journal.clear();
    listenTo(girl->setAnimation(0, "walk", true));
    listenTo(girl->addAnimation(0, "haqi", false));
    step(5);
    // Both ends carry frame 75 because they are reported during this call. The queued haqi gets an
    // end although it never started, so an end listener cannot assume an earlier start.
    listenTo(girl->setAnimation(0, "jump", true));
    EXPECT_EQ(journal, (Journal{"71 walk:start", "71 walk:step 0", "75 walk:end", "75 haqi:end"}));

    // Cleared.
    journal.clear();
    // One step lets jump start in frame 76; clearTrack then reports its end without waiting for
    // another step.
    step(1);
    girl->clearTrack(0);
    EXPECT_EQ(journal, (Journal{"76 jump:start", "76 jump:end"}));
    step(90);
    EXPECT_EQ(journal.size(), 2u) << "nothing more after a clear";
}

TEST_F(SkeletonPlayback, AnEntryQueuedAfterALoopStartsWhenThatLoopEnds) {
    listenTo(girl->setAnimation(0, "walk", true));
    // Ten frames in, the first pass is still under way. The queued entry waits for it to finish at
    // frame 30, and its own "sound" comes 15 frames later, at 45.
    step(10);
    listenTo(girl->addAnimation(0, "haqi", false));
    step(40);
    EXPECT_EQ(journal, (Journal{"1 walk:start", "1 walk:step 0", "15 walk:step 1", "30 walk:complete 1",
                                "30 walk:end", "30 haqi:start", "45 haqi:sound 7"}));
    EXPECT_EQ(girl->getCurrentAnimationName(), "haqi");
}

TEST_F(SkeletonPlayback, DelaysOfQueuedEntries) {
    struct Case {
        const char* first;
        bool firstLoops;
        int framesBefore;
        float delay;
        int startFrame;
    };
    const Case cases[] = {
        {nullptr, false, 0, 0.5f, 30},  // empty track: half a second from now
        {"haqi", false, 0, 0.25f, 75},  // a quarter second after the one-second animation
        {"walk", true, 10, 0.5f, 60},   // queued at 1/6 s: the loop under way at 2/3 s ends at 1 s
        {"walk", true, 30, 0.0f, 60},   // queued right as a loop ended: the next one plays out
    };
    for (const Case& c : cases) {
        // Each case begins with empty tracks, so start frames are counted from here and not from
        // the test's beginning.
        girl->clearTracks();
        int started = -1;
        if (c.first)
            girl->setAnimation(0, c.first, c.firstLoops);
        for (int i = 0; i < c.framesBefore; ++i)
            driver.step();
        TrackEntry* queued = girl->addAnimation(0, "blink", false, c.delay);
        ASSERT_NE(queued, nullptr);
        int at = c.framesBefore;
        // The listener reads at through a reference; at is raised before each step, so it gives
        // the number of the frame in which the entry starts.
        queued->setStartListener([&](TrackEntry&) { started = at; });
        // The limit of 120 frames turns an entry that never starts into a failed comparison with
        // -1 instead of an endless loop.
        for (int i = 0; i < 120 && started < 0; ++i) {
            ++at;
            driver.step();
        }
        EXPECT_EQ(started, c.startFrame) << (c.first ? c.first : "empty track") << " delay " << c.delay;
    }
}

TEST_F(SkeletonPlayback, ListenersOfOneEntryStaySilentForTheNext) {
    int firstEvents = 0;
    int firstEnds = 0;
    TrackEntry* first = girl->setAnimation(0, "haqi", false);
    first->setEventListener([&](TrackEntry&, const SkeletonEvent&) { ++firstEvents; });
    first->setEndListener([&](TrackEntry&) { ++firstEnds; });
    step(20);
    EXPECT_EQ(firstEvents, 1);
    // The same animation is set again on purpose: the name matches, so only separate entries can
    // keep the first one's listeners quiet. This call ends the first entry, which accounts for the
    // single end counted below.
    girl->setAnimation(0, "haqi", false);
    step(120);
    EXPECT_EQ(firstEvents, 1) << "the second haqi's events are not the first entry's";
    EXPECT_EQ(firstEnds, 1);
}

TEST_F(SkeletonPlayback, UnknownAnimationLeavesTheTrackAsItWas) {
    TrackEntry* walk = girl->setAnimation(0, "walk", true);
    EXPECT_EQ(girl->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(girl->addAnimation(0, "fly", true), nullptr);
    EXPECT_TRUE(logged("\"fly\""));
    EXPECT_TRUE(logged("girl.json"));
    // Both failed calls return null before touching the track, so the entry is the same object and
    // has not ended.
    EXPECT_EQ(girl->getCurrent(0), walk);
    EXPECT_FALSE(walk->isEnded());
}

TEST_F(SkeletonPlayback, PausingFreezesAndResumingContinues) {
    listenTo(girl->setAnimation(0, "haqi", false));
    step(10);
    girl->pause();
    // Paused frames still raise the frame counter. The "sound" at played frame 15 is therefore
    // noted at 10 + 100 + 5 = 115, and "chuimie" at 130.
    step(100);
    EXPECT_FLOAT_EQ(girl->getCurrent(0)->getTrackTime(), 10 / 60.0f);
    girl->resume();
    step(20);
    EXPECT_EQ(journal, (Journal{"1 haqi:start", "115 haqi:sound 7", "130 haqi:chuimie 0"}));
}

TEST_F(SkeletonPlayback, AStartListenerThatPausesHoldsTheEntryAtItsStart) {
    girl->setAnimation(0, "blink", false);
    TrackEntry* walk = girl->addAnimation(0, "walk", false);
    walk->setStartListener([this](TrackEntry&) { girl->pause(); });
    // Blink plays out in frame 6 and walk starts within that same frame, so the pause comes from
    // inside the update. It must take hold at once for the track time to stay at zero through the
    // remaining steps.
    step(20);
    EXPECT_TRUE(girl->isPaused());
    EXPECT_EQ(girl->getCurrent(0), walk);
    EXPECT_EQ(walk->getTrackTime(), 0.0f) << "the rest of the frame is not played";
}

TEST_F(SkeletonPlayback, TimeScaleSpeedsEveryTrack) {
    // Each frame now advances 1/30 s. The event at 0.25 s falls at frame 7.5 and so fires in frame
    // 8, the first one to reach it.
    girl->setTimeScale(2);
    listenTo(girl->setAnimation(0, "haqi", false));
    step(30);
    EXPECT_EQ(journal, (Journal{"1 haqi:start", "8 haqi:sound 7", "15 haqi:chuimie 0", "30 haqi:complete 1",
                                "30 haqi:end"}));
}

TEST_F(SkeletonPlayback, AListenerMayRemoveTheNodeAndNothingFiresAfterItIsGone) {
    int ends = 0;
    TrackEntry* entry = girl->setAnimation(0, "haqi", false);
    // Removes the node while its own update is calling the listener, so the update has to survive
    // losing its parent. The test does not touch girl after this.
    entry->setEventListener([this](TrackEntry&, const SkeletonEvent& event) {
        if (event.name == "sound")
            girl->removeFromParent();
    });
    entry->setEndListener([&](TrackEntry&) { ++ends; });
    step(15);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    step(100);  // the pool drains: the node is destroyed with its entry still playing
    EXPECT_EQ(ends, 0) << "a destroyed node tells nobody";
}

TEST_F(SkeletonPlayback, AListenerMayReplaceTheAnimationItHears) {
    // The till's pattern: when the printing ends, the idle loop comes back.
    TrackEntry* blink = girl->setAnimation(0, "blink", false);
    listenTo(blink);
    // Replaces the complete listener that listenTo() installed, which is why the journal shows
    // "blink:complete" without a loop count. Setting walk here ends blink inside the listener, and
    // the end must not be reported again when the interrupted update goes on. Walk waits for frame
    // 7.
    blink->setCompleteListener([this](TrackEntry&, int) {
        note("blink:complete");
        listenTo(girl->setAnimation(0, "walk", true));
    });
    step(8);
    EXPECT_EQ(journal, (Journal{"1 blink:start", "6 blink:blink 0", "6 blink:complete", "6 blink:end",
                                "7 walk:start", "7 walk:step 0"}));
    EXPECT_EQ(girl->getCurrentAnimationName(), "walk");
}

}  // namespace
}  // namespace mv
