/*
 * Checks the order, lifetime and re-entrancy rules of the notification centre. Most tests register
 * reference-counted watchers that write to one journal, post a name and compare the whole journal,
 * so a call too many fails like a missing one. The harder cases change things from inside a
 * callback: they remove or add observers, drop the last reference to a target or post again while
 * a delivery is running. The last test uses the shared centre with a real Node.
 */
#include "engine/notification/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace mv {
namespace {

// An observer object that unregisters when it dies, as every Node does.
class Watcher : public Ref {
public:
    // Keeps references to the centre and the journal, so both must outlive the watcher.
    Watcher(NotificationCenter& centre, std::string name, std::vector<std::string>& journal)
        : m_centre(centre), m_name(std::move(name)), m_journal(journal) {}
    ~Watcher() override {
        // Callbacks made by observe() hold a bare pointer to this object, so they have to leave
        // the centre before it is gone.
        m_centre.removeAllObservers(this);
        m_journal.push_back(m_name + " destroyed");
    }
    const std::string& name() const { return m_name; }
    void note(const std::string& what) const { m_journal.push_back(m_name + " " + what); }

private:
    NotificationCenter& m_centre;
    std::string m_name;
    std::vector<std::string>& m_journal;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    RefPtr<Watcher> make(std::string name) {
        // A new Ref starts with a count of one and the holder adds its own, so the release below
        // brings two back to one. Without it the watcher would never be destroyed.
        RefPtr<Watcher> watcher(new Watcher(m_centre, std::move(name), m_journal));
        watcher->release();  // the holder keeps the only reference
        return watcher;
    }
    void observe(const RefPtr<Watcher>& watcher, std::string_view name) {
        Watcher* raw = watcher.get();
        // Captures the bare pointer, so registering does not keep the watcher alive through the
        // callback. The name is copied into a string because the view may not last until the post.
        m_centre.addObserver(raw, name, [raw, n = std::string(name)](Ref*) { raw->note(n); });
    }

    // Watchers are locals of the test bodies, so they die while the centre and the journal still
    // exist.
    NotificationCenter m_centre;
    std::vector<std::string> m_journal;
};

TEST_F(NotificationCenterTest, DeliversInTheOrderObserversWereAdded) {
    // Registered as c, a, b, so that an order sorted by name would show up as wrong.
    auto c = make("c"), a = make("a"), b = make("b");
    observe(c, "ENotify_RefreshCoin");
    observe(a, "ENotify_RefreshCoin");
    observe(b, "ENotify_RefreshCoin");
    observe(a, "ENotify_Refresh");
    // Differs only in case and must not be called: names are compared exactly.
    observe(b, "enotify_refreshcoin");

    m_centre.postNotification("ENotify_RefreshCoin");
    EXPECT_EQ(m_journal, (std::vector<std::string>{"c ENotify_RefreshCoin", "a ENotify_RefreshCoin",
                                                   "b ENotify_RefreshCoin"}));
    m_journal.clear();
    m_centre.postNotification("nobody listens");
    EXPECT_TRUE(m_journal.empty());
}

TEST_F(NotificationCenterTest, AddingAgainReplacesTheCallbackInItsPlace) {
    auto a = make("a"), b = make("b");
    observe(a, "n");
    observe(b, "n");
    // Target and name are the same as before, so this replaces the first callback and keeps its
    // turn ahead of b.
    m_centre.addObserver(a.get(), "n", [this](Ref*) { m_journal.push_back("a again"); });
    m_centre.postNotification("n");
    EXPECT_EQ(m_journal, (std::vector<std::string>{"a again", "b n"}));
}

TEST_F(NotificationCenterTest, PassesTheObjectAndKeepsItAliveForTheWholeDelivery) {
    auto a = make("a"), b = make("b");
    RefPtr<Integer> amount;
    {
        AutoreleasePool pool;  // leaves the holder with the only reference
        amount = Integer::create(0);
    }
    Integer* raw = amount.get();
    std::vector<int> seen;
    m_centre.addObserver(a.get(), "ENotify_OfferWall_Reward", [&](Ref* object) {
        seen.push_back(static_cast<Integer*>(object)->getValue());
        amount.reset();  // the poster's last reference goes away mid-delivery
    });
    m_centre.addObserver(b.get(), "ENotify_OfferWall_Reward",
                         [&](Ref* object) { seen.push_back(object == raw ? 1 : -1); });
    m_centre.postNotification("ENotify_OfferWall_Reward", raw);
    // The 0 is the value a read from the object; the 1 says that b received the same pointer after
    // the poster had let go.
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST_F(NotificationCenterTest, ObserversRemovedDuringADeliveryAreNotCalledAfterwards) {
    auto a = make("a"), b = make("b"), c = make("c"), d = make("d");
    m_centre.addObserver(a.get(), "n", [&](Ref*) {
        a->note("n");
        m_centre.removeObserver(a.get(), "n");  // itself
        m_centre.removeObserver(b.get(), "n");  // one still to come
        // The result is the number of observers removed.
        EXPECT_EQ(m_centre.removeAllObservers(c.get()), 1);
        // A removal counts at once, even while the delivery is still running.
        EXPECT_FALSE(m_centre.hasObserver(b.get(), "n"));
    });
    observe(b, "n");
    observe(c, "n");
    observe(d, "n");
    m_centre.postNotification("n");
    // Three removals in the middle of the delivery must not make it skip d.
    EXPECT_EQ(m_journal, (std::vector<std::string>{"a n", "d n"}));

    m_journal.clear();
    m_centre.postNotification("n");
    EXPECT_EQ(m_journal, (std::vector<std::string>{"d n"}));
}

TEST_F(NotificationCenterTest, ObserversAddedDuringADeliveryWaitForTheNextPost) {
    auto a = make("a"), b = make("b"), late = make("late");
    bool added = false;
    m_centre.addObserver(a.get(), "n", [&](Ref*) {
        a->note("n");
        // Without this guard the second post would remove and add b again and change the expected
        // order.
        if (!added) {
            added = true;
            observe(late, "n");
            // Removed and added again: a new observer, so it waits too.
            m_centre.removeObserver(b.get(), "n");
            observe(b, "n");
        }
    });
    observe(b, "n");
    m_centre.postNotification("n");
    EXPECT_EQ(m_journal, (std::vector<std::string>{"a n"}));

    m_journal.clear();
    m_centre.postNotification("n");
    // b comes last because it was added again after late.
    EXPECT_EQ(m_journal, (std::vector<std::string>{"a n", "late n", "b n"}));
}

TEST_F(NotificationCenterTest, ATargetDroppedInItsOwnCallbackLivesUntilTheCallbackReturns) {
    RefPtr<Watcher> a = make("a");
    auto b = make("b");
    Watcher* raw = a.get();
    // raw is captured by value, since a itself is emptied inside the callback.
    m_centre.addObserver(raw, "ENotify_FinishJob", [&, raw](Ref*) {
        a.reset();  // the last holder lets go
        raw->note("still here");
        m_centre.removeAllObservers(raw);
    });
    observe(b, "ENotify_FinishJob");
    m_centre.postNotification("ENotify_FinishJob");
    // The destruction is noted before b's call: the centre holds a target for its own callback
    // only, not for the whole delivery.
    EXPECT_EQ(m_journal, (std::vector<std::string>{"a still here", "a destroyed", "b ENotify_FinishJob"}));
    EXPECT_FALSE(m_centre.hasObserver(raw, "ENotify_FinishJob"));
}

TEST_F(NotificationCenterTest, ATargetDestroyedByAnotherCallbackIsNotCalled) {
    auto a = make("a");
    RefPtr<Watcher> b = make("b");
    auto c = make("c");
    m_centre.addObserver(a.get(), "n", [&](Ref*) {
        a->note("n");
        b.reset();  // b's destructor unregisters it
    });
    observe(b, "n");
    observe(c, "n");
    m_centre.postNotification("n");
    // b dies between the calls to a and c, and c still gets its turn.
    EXPECT_EQ(m_journal, (std::vector<std::string>{"a n", "b destroyed", "c n"}));
}

TEST_F(NotificationCenterTest, CallbacksMayPostAgain) {
    auto a = make("a"), b = make("b");
    m_centre.addObserver(a.get(), "outer", [&](Ref*) {
        a->note("outer");
        // b loses "outer" but keeps "inner", so the nested post must reach it while the outer
        // delivery must pass it by.
        m_centre.removeObserver(b.get(), "outer");
        m_centre.postNotification("inner");
    });
    observe(b, "outer");
    m_centre.addObserver(b.get(), "inner", [&](Ref*) {
        b->note("inner");
        // Removes b's observers during the nested delivery, with the outer one still unfinished.
        m_centre.removeAllObservers(b.get());
    });
    m_centre.postNotification("outer");
    EXPECT_EQ(m_journal, (std::vector<std::string>{"a outer", "b inner"}));
    EXPECT_FALSE(m_centre.hasObserver(b.get(), "inner"));
    EXPECT_TRUE(m_centre.hasObserver(a.get(), "outer"));
}

TEST_F(NotificationCenterTest, ObserversWithoutATargetWork) {
    int calls = 0;
    // A post without an object hands null to the callback.
    m_centre.addObserver(nullptr, "ENotify_Finish_WatchVideo", [&](Ref* object) {
        EXPECT_EQ(object, nullptr);
        ++calls;
    });
    m_centre.postNotification("ENotify_Finish_WatchVideo");
    m_centre.postNotification("ENotify_Finish_WatchVideo");
    EXPECT_EQ(calls, 2);
    // Null together with the name identifies an observer that has no target.
    m_centre.removeObserver(nullptr, "ENotify_Finish_WatchVideo");
    m_centre.postNotification("ENotify_Finish_WatchVideo");
    EXPECT_EQ(calls, 2);
}

TEST(NotificationCenterNodes, ANodeRemovesItsObserversWhenItDies) {
    // The shared centre is used because that is where a Node removes its observers.
    NotificationCenter& centre = NotificationCenter::getInstance();
    int calls = 0;
    Node* node = nullptr;
    {
        AutoreleasePool pool;  // leaves the test holding the only reference
        node = Node::create();
        node->retain();
    }
    // The count must be exactly one, or the release in the callback below would not destroy the
    // node.
    ASSERT_EQ(node->getReferenceCount(), 1u);
    centre.addObserver(node, "ENotify_OpenDoor", [&](Ref*) { ++calls; });
    centre.addObserver(node, "ENotify_CloseDoor", [&](Ref*) {
        ++calls;
        node->release();  // the node goes away inside its own callback
    });
    centre.postNotification("ENotify_OpenDoor");
    centre.postNotification("ENotify_CloseDoor");
    EXPECT_EQ(calls, 2);
    // The first observer was never removed by hand, so an unchanged count shows that the dying
    // node removed it.
    centre.postNotification("ENotify_OpenDoor");
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace mv
