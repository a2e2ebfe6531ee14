/*
 * Checks how reward and video reports from the host reach observers of the notification centre. On
 * the claimed main thread a report is delivered inside the call; from another thread it waits for
 * the director's next step. The fixture's observers write every delivery into one list, so the
 * tests can compare order and count together.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "SDK/QelHostCallback.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/platform/MainThread.h"

namespace {

class Observer : public mv::Ref {};

// Records each delivery of the two notifications: the amount of a reward, or -999 for a video.
class QelHostCallbackTest : public ::testing::Test {
protected:
    // Must differ from every amount the tests send, or a video could pass for a reward.
    static constexpr int kVideo = -999;

    void SetUp() override {
        // The process's pool must outlive the director, whose destructor drains it.
        mv::AutoreleasePool::current();
        // The tests run on the thread that runs SetUp, so their direct calls count as coming from
        // the main thread.
        mv::MainThread::claim();
        auto& centre = mv::NotificationCenter::getInstance();
        centre.addObserver(&m_observer, "ENotify_OfferWall_Reward", [this](mv::Ref* object) {
            auto* amount = dynamic_cast<mv::Integer*>(object);
            // A null or foreign object ends just this callback, and the delivery goes unrecorded.
            ASSERT_NE(amount, nullptr);
            m_deliveries.push_back(amount->getValue());
        });
        centre.addObserver(&m_observer, "ENotify_Finish_WatchVideo", [this](mv::Ref* object) {
            EXPECT_EQ(object, nullptr);
            m_deliveries.push_back(kVideo);
        });
    }
    void TearDown() override {
        // Observers go before the step, so a report still waiting cannot call a lambda that holds
        // this fixture.
        mv::NotificationCenter::getInstance().removeAllObservers(&m_observer);
        mv::Director::getInstance().step(0);  // nothing handed over may outlive the test
    }

    Observer m_observer;
    std::vector<int> m_deliveries;
};

TEST_F(QelHostCallbackTest, OnTheMainThreadObserversRunBeforeTheCallReturns) {
    for (int amount : {7, 0, -5}) {
        QelHostCallback::finishgift(amount);
        ASSERT_FALSE(m_deliveries.empty());
        EXPECT_EQ(m_deliveries.back(), amount);  // zero and negative amounts are passed on as given
    }
    QelHostCallback::finishWatchView();
    EXPECT_EQ(m_deliveries, (std::vector<int>{7, 0, -5, kVideo}));
}

TEST_F(QelHostCallbackTest, TheRewardObjectIsAutoreleased) {
    // Opened before the call so that the reward's Integer lands here and can be counted.
    mv::AutoreleasePool pool;
    QelHostCallback::finishgift(3);
    EXPECT_EQ(pool.size(), 1u);
}

TEST_F(QelHostCallbackTest, FromAnotherThreadTheReportsArriveAtTheNextFrameEachOnce) {
    std::thread host([] {
        QelHostCallback::finishgift(40);
        QelHostCallback::finishWatchView();
        QelHostCallback::finishWatchView();
    });
    // Joining first proves that all three reports were made, so the empty list means they are
    // waiting, not late.
    host.join();
    EXPECT_TRUE(m_deliveries.empty());
    mv::Director::getInstance().step(1.0f / 60);
    EXPECT_EQ(m_deliveries, (std::vector<int>{40, kVideo, kVideo}));
    // A second frame adds nothing: reports are dropped from the queue once delivered, while the
    // two equal video reports were not merged into one.
    mv::Director::getInstance().step(1.0f / 60);
    EXPECT_EQ(m_deliveries.size(), 3u);
}

TEST_F(QelHostCallbackTest, AReportNobodyObservesChangesNothing) {
    mv::NotificationCenter::getInstance().removeAllObservers(&m_observer);
    QelHostCallback::finishWatchView();
    QelHostCallback::finishgift(1);
    EXPECT_TRUE(m_deliveries.empty());
}

}  // namespace
