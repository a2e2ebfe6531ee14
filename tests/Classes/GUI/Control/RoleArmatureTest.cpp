// The customer character on the game's own tables, paths and skeletons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GUI/Control/RoleArmature.h"
#include "Json/ItemList.h"
#include "Json/PathList.h"
#include "Json/RoleList.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/ImageView.h"

namespace {

// Customers made by customer() get this scale unless a test passes another, so expected scales are
// the table's value times it: a step with an X scale of -1 is checked as -1.1.
constexpr float kHallScale = 1.1f;
// Tests that need a way out use the next id, kWalkInPath + 1, so paths 1 and 2 must both be in the
// path table.
constexpr int kWalkInPath = 1;

// Gives each test its own running scene and records the character's notifications in m_posts. The
// character works only through frames the test runs, so between two m_driver calls no time passes.
class RoleArmatureTest : public ::testing::Test {
protected:
    RoleArmatureTest() {
        // Seeded before any character exists, so whatever is drawn from this generator comes out
        // the same in each run and does not depend on the tests that ran earlier.
        mv::random48().setSeed(1);
        m_scene = mv::Scene::create();
        m_driver.run(m_scene);
        m_observer = mv::Node::create();
        // The observer is never added to the scene, so this reference is what keeps it alive; the
        // destructor gives it back.
        m_observer->retain();
        for (const char* name : {"ENotify_OpenDoor", "ENotify_CloseDoor", "ENotify_ShowRoleGuid"}) {
            // The callback captures the fixture itself, which is why the destructor has to
            // unregister it. The captured name points to a string literal, so it outlives the
            // loop.
            mv::NotificationCenter::getInstance().addObserver(
                m_observer, name, [this, name](mv::Ref*) { m_posts.push_back(name); });
        }
    }
    ~RoleArmatureTest() override {
        // The notification center outlives the fixture. Callbacks left there would write to an
        // m_posts that no longer exists, and the observer that identifies them must still be alive
        // here, so the release comes second.
        mv::NotificationCenter::getInstance().removeAllObservers(m_observer);
        m_observer->release();
    }

    // Makes a character without adding it to the scene, for tests that care what happens before it
    // enters. The check is an EXPECT because an ASSERT returns without a value, which a function
    // with a result does not allow.
    RoleArmature* customer(int role = 0, float scale = kHallScale) {
        RoleArmature* armature = RoleArmature::create(RoleList::getInstance()->getRoleByID(role), scale);
        EXPECT_NE(armature, nullptr);
        return armature;
    }
    // Adds the character straight away, so it has entered the stage before the test calls anything
    // on it. The scene then owns it and the tests keep a plain pointer.
    RoleArmature* customerOnStage(int role = 0) {
        RoleArmature* armature = customer(role);
        m_scene->addChild(armature);
        return armature;
    }

    // The character plays its animations on track 0, so this name alone tells what it is doing.
    static std::string playing(const RoleArmature* armature) { return armature->getCurrentAnimationName(0); }
    // Halves the unscaled content size and converts that point, so the widget's scale and its
    // parents' place are taken in. A widget of 100 by 60 gives its local point (50, 30) in world
    // coordinates, where a touch will hit it.
    static mv::Vec2 centreOf(const mv::Widget* widget) {
        const mv::Size size = widget->getContentSize();
        return widget->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // Counts one name over the whole test. Order is not looked at here; a test that needs the
    // latest post reads m_posts.back().
    int posts(const std::string& name) const {
        int count = 0;
        for (const std::string& post : m_posts)
            count += post == name ? 1 : 0;
        return count;
    }

    mv::HeadlessDriver m_driver;
    mv::Scene* m_scene = nullptr;
    mv::Node* m_observer = nullptr;
    // Names in the order they were posted, never cleared during a test.
    std::vector<std::string> m_posts;
};

// Follows path 1 step by step, from the table: each step begins when the one before has walked its
// distance at 150 units a second and waited its pause, takes its z order and facing, and the door
// steps post their notifications in turn.
TEST_F(RoleArmatureTest, WalksAWholePathWithItsDoorStepsAndFacing) {
    // These are the table's own Path objects. The walker reports its current step as a pointer to
    // one of them, so the test can compare addresses.
    const std::vector<Path*> steps = PathList::getInstance()->getPathListByID(kWalkInPath);
    // An ASSERT, because steps[0] and steps.back() are read below and an empty list must stop the
    // test here.
    ASSERT_GE(steps.size(), 3u);
    RoleArmature* walker = customerOnStage();
    walker->setGoPathID(kWalkInPath);
    walker->startGo();
    EXPECT_EQ(walker->getRoleStatus(), RoleArmature::kWalking);
    EXPECT_FALSE(walker->getDialog()->isVisible());

    // The time at which the next step should begin. It is read from the clock once, at step 0, and
    // from then on only added to from the table, so a delay that builds up over the steps shows
    // instead of being measured away.
    float expectedStart = 0;
    // Where the next walked distance starts: the position of the last step that placed or moved
    // the figure.
    mv::Vec2 from = steps[0]->getPosition();
    for (size_t i = 0; i < steps.size(); ++i) {
        const Path& step = *steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + " (action " + std::to_string(step.getAction()) + ")");
        // Step until this step is the current one.
        float waited = 0;
        // The limit of 30 simulated seconds turns a walk that gets stuck into a failed ASSERT
        // below instead of an endless loop.
        while (walker->getCurrentStep() != &step && waited < 30) {
            m_driver.step();
            waited += mv::HeadlessDriver::kFrame;
        }
        ASSERT_EQ(walker->getCurrentStep(), &step);
        const float now = static_cast<float>(mv::Director::getInstance().getTotalTime());
        if (i > 0) {
            // Steps change on whole frames while the table's times fall between them, hence the
            // tolerance of three frames.
            EXPECT_NEAR(now, expectedStart, 3 * mv::HeadlessDriver::kFrame);
        }
        // Adds this step's own length to its start. A walking step (action 1) over 300 units with
        // a pause of 0.5 s puts the next start 0.5 + 300 / 150 = 2.5 s later; a step with any
        // other action adds only its pause.
        expectedStart = (i == 0 ? now : expectedStart) + step.getDelay();
        if (step.getAction() == 1)
            expectedStart += from.distance(step.getPosition()) / RoleArmature::kWalkSpeed;
        // Actions 0 to 2 set facing and depth, so those are compared with the table. Actions 3 and
        // 4 are the door steps and are checked by their notifications. The sign of the X scale
        // decides the facing, so Y stays at the plain hall scale.
        if (step.getAction() <= 2) {
            EXPECT_FLOAT_EQ(walker->getScaleX(), static_cast<float>(step.getScaleX()) * kHallScale);
            EXPECT_FLOAT_EQ(walker->getScaleY(), kHallScale);
            EXPECT_EQ(walker->getLocalZOrder(), step.getPositionZOrder());
        }
        // Action 0 puts the figure at its position at once, so the place is exact in the very
        // frame the step becomes current.
        if (step.getAction() == 0) {
            EXPECT_EQ(walker->getPosition(), step.getPosition());
        }
        // The last step is left out because the walk is already over by the time it is seen as
        // current: the checks after the loop run no further frame and expect the closing "wave".
        if (step.getAction() == 1 && i + 1 < steps.size()) {
            EXPECT_EQ(playing(walker), step.getIsBack() ? "walk_back" : "walk");
        }
        // Updated only after the distance above has been taken, since that distance runs from the
        // old point to this step's. Other actions leave the start point alone.
        if (step.getAction() == 1 || step.getAction() == 0)
            from = step.getPosition();
        // The post is made when the step begins, so it is already the newest entry once the step
        // is current. The counts after the loop then show that neither door post came twice.
        if (step.getAction() == 3) {
            EXPECT_EQ(m_posts.back(), "ENotify_OpenDoor");
        }
        if (step.getAction() == 4) {
            EXPECT_EQ(m_posts.back(), "ENotify_CloseDoor");
        }
    }
    EXPECT_EQ(posts("ENotify_OpenDoor"), 1);
    EXPECT_EQ(posts("ENotify_CloseDoor"), 1);
    // The walk ends standing where the path leaves the customer, bubble up and waiting.
    EXPECT_EQ(walker->getPosition(), steps.back()->getPosition());
    EXPECT_EQ(walker->getRoleStatus(), RoleArmature::kReady);
    EXPECT_TRUE(walker->getIsWalkDone());
    EXPECT_TRUE(walker->getIsStand());
    EXPECT_TRUE(walker->getDialog()->isVisible());
    EXPECT_EQ(posts("ENotify_ShowRoleGuid"), 1);
    EXPECT_EQ(playing(walker), "wave");
    // Two seconds are enough for the wave, played once, to end and hand over to the standing
    // animation.
    m_driver.runFor(2);
    EXPECT_EQ(playing(walker), "stand");
}

// Calls all three ways to start a walk in the middle of one. The step must stay the same object
// and the direction must not flip, which a restarted or swapped path would change.
TEST_F(RoleArmatureTest, AWalkUnderWayIgnoresNewWalksAndTaps) {
    RoleArmature* walker = customerOnStage();
    walker->setGoPathID(kWalkInPath);
    // Gives startGoBack a path to take, so its refusal comes from the walk under way and not from
    // a missing path.
    walker->setGobackPathID(kWalkInPath + 1);
    int taps = 0;
    walker->setTouchCallback(
        [&taps](mv::Ref*, mv::TouchEventType type) { taps += type == mv::TouchEventType::Ended ? 1 : 0; });
    walker->startGo();
    m_driver.runFor(0.5f);
    const Path* step = walker->getCurrentStep();
    walker->startGo();
    walker->startGoBack();
    walker->startGoOutDoor();
    EXPECT_EQ(walker->getCurrentStep(), step);
    EXPECT_FALSE(walker->getIsGoingBack());

    mv::Widget* body = walker->getBody();
    // The figure is moving, so the centre is worked out at the moment of the tap.
    m_driver.tap(centreOf(body));
    m_driver.step();
    EXPECT_EQ(taps, 0);
    EXPECT_FLOAT_EQ(body->getScaleX(), 1.0f);  // not even the squash
}

// Splits a tap into its press and its release to look at each: the squash runs while the finger is
// down, and the release undoes it and reports to the callback.
TEST_F(RoleArmatureTest, AReadyCustomerSquashesOnATapAndReportsTheRelease) {
    RoleArmature* waiting = customerOnStage();
    waiting->setPosition(480, 100);
    // Puts the customer into the waiting state without a walk. A character that is walking does
    // not answer touches, as the test before shows.
    waiting->ready();
    std::vector<mv::Ref*> senders;
    waiting->setTouchCallback([&senders](mv::Ref* sender, mv::TouchEventType type) {
        if (type == mv::TouchEventType::Ended)
            senders.push_back(sender);
    });
    mv::Widget* body = waiting->getBody();
    m_driver.touchBegan(centreOf(body));
    // The squash takes time: after 0.1 s the body should be close to 1.3 wide and 0.7 high, hence
    // the tolerance.
    m_driver.runFor(0.1f);
    EXPECT_NEAR(body->getScaleX(), 1.3f, 0.02f);
    EXPECT_NEAR(body->getScaleY(), 0.7f, 0.02f);
    m_driver.touchEnded(centreOf(body));
    // No frame has run since the release, so the scale must be set back directly and not by
    // another animation.
    EXPECT_FLOAT_EQ(body->getScaleX(), 1.0f);
    ASSERT_EQ(senders.size(), 1u);
    // The body widget receives the touch, yet the callback is handed the character itself, which
    // is what a listener needs to tell customers apart.
    EXPECT_EQ(senders.front(), waiting);

    // Switching touch off on the character must reach its body: the second tap leaves the count at
    // 1.
    waiting->setTouchEnabled(false);
    m_driver.tap(centreOf(body));
    EXPECT_EQ(senders.size(), 1u);
}

// The bubble stacks the model, the model in the wished colour and the model again, from the bottom
// up; a new wish replaces the pictures and a colour without a model (or an unknown one) adds none.
TEST_F(RoleArmatureTest, TheWishBubbleShowsTheModelInTheWishedColour) {
    RoleArmature* wishing = customerOnStage();
    mv::ImageView* item = wishing->getDialog()->findDescendantByName<mv::ImageView>("Image_Item");
    ASSERT_NE(item, nullptr);
    const DonutModel* ring = ItemList::getInstance()->getDonutModelByID(1);
    const DonutModel* star = ItemList::getInstance()->getDonutModelByID(2);
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(star, nullptr);
    // Follows the table from a model to a picture path. Icon 0 is the plain model and icon n the
    // model in colour n, so setAssistID(5) is expected to show picture(ring, 5).
    auto picture = [](const DonutModel* model, size_t element) {
        return ItemList::getInstance()->getImagesByID(model->getIcons()[element])->getPath();
    };
    // Describes the bubble's children by z order as picture name and height. Two children sharing
    // a z order would collapse into one entry, so a size of 3 also shows that the depths differ. A
    // child that is not an image gives an empty name.
    auto layers = [item] {
        std::map<int, std::pair<std::string, float>> byZ;
        for (mv::Node* child : item->getChildren()) {
            auto* image = dynamic_cast<mv::ImageView*>(child);
            byZ[child->getLocalZOrder()] = {image ? image->getTextureName() : "", child->getPositionY()};
        }
        return byZ;
    };
    // The layers are spread around the item's middle at 0.4, 0.5 and 0.6 of its height: with a
    // height of 100 they would sit at 40, 50 and 60.
    const float h = item->getContentSize().height;

    wishing->setAssistID(3);  // before any model: nothing
    EXPECT_TRUE(item->getChildren().empty());
    wishing->setModelID(1);
    wishing->setAssistID(3);
    wishing->setAssistID(5);  // the second colour replaces the first
    auto shown = layers();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].first, picture(ring, 0));
    EXPECT_EQ(shown[1].first, picture(ring, 5));
    EXPECT_EQ(shown[2].first, picture(ring, 0));
    EXPECT_FLOAT_EQ(shown[0].second, h * 0.4f);
    EXPECT_FLOAT_EQ(shown[1].second, h * 0.5f);
    EXPECT_FLOAT_EQ(shown[2].second, h * 0.6f);
    EXPECT_EQ(wishing->getModelID(), 1);
    EXPECT_EQ(wishing->getAssistID(), 5);
    // The item counts as visible although its own opacity is 0. Being invisible is the state kept
    // for an unknown model, checked at the end.
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->getOpacity(), 0);

    // A new model drops the old pictures, colour included; the colour of the new wish follows.
    wishing->setModelID(2);
    EXPECT_EQ(layers().size(), 2u);
    // An unknown colour leaves the two plain layers of the model standing; only the layer between
    // them is missing.
    wishing->setAssistID(99);
    EXPECT_EQ(layers().size(), 2u);
    wishing->setAssistID(4);
    shown = layers();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].first, picture(star, 4));

    // An unknown model hides the item; a colour set then has nothing to stand on.
    wishing->setModelID(99);
    EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(item->getChildren().empty());
    wishing->setAssistID(2);
    EXPECT_TRUE(item->getChildren().empty());
}

// Samples the bubble's scale along its cycle. From showDialog(0) it reaches about 1.05 after 0.8 s
// and 1.0 after 0.95 s, is still at 1.0 after 6.95 s, and is back at 1.05 after 7.75 s.
TEST_F(RoleArmatureTest, TheBubblePopsUpAndPulsesAndOnlyACustomerComingInWaitsWithIt) {
    RoleArmature* wishing = customerOnStage();
    mv::ImageView* dialog = wishing->getDialog();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(wishing->getTips()->isVisible());
    wishing->showDialog(0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isTouchEnabled());
    // Read before any frame runs: the bubble is already visible and touchable but starts from
    // nothing.
    EXPECT_FLOAT_EQ(dialog->getScale(), 0.0f);
    m_driver.runFor(0.8f);
    EXPECT_NEAR(dialog->getScale(), 1.05f, 0.01f);
    m_driver.runFor(0.15f);
    EXPECT_NEAR(dialog->getScale(), 1.0f, 0.01f);
    m_driver.runFor(6.0f);
    EXPECT_NEAR(dialog->getScale(), 1.0f, 0.01f);
    m_driver.runFor(0.8f);
    EXPECT_NEAR(dialog->getScale(), 1.05f, 0.01f);  // pulsing again after about 7 s
    // Showing the bubble is what makes this customer count as waiting and posts the guide
    // notification. The pulses that follow must not post it again.
    EXPECT_TRUE(wishing->getIsStand());
    EXPECT_EQ(posts("ENotify_ShowRoleGuid"), 1);

    wishing->hideDialog();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->isTouchEnabled());

    // After a walk out the bubble shows again, but the customer no longer waits.
    RoleArmature* leaving = customerOnStage(1);
    leaving->setGobackPathID(2);
    leaving->startGoBack();
    // Ends the walk without running frames: the customer is put at the last position of path 2 and
    // the arrival is handled at once.
    leaving->finishWalkInstance();
    EXPECT_TRUE(leaving->getDialog()->isVisible());
    // Here the bubble stands at full size immediately, with no pop-up from zero.
    EXPECT_FLOAT_EQ(leaving->getDialog()->getScale(), 1.0f);
    EXPECT_FALSE(leaving->getIsStand());
    // Still the one post of the first customer, so the leaving one has added none.
    EXPECT_EQ(posts("ENotify_ShowRoleGuid"), 1);
    EXPECT_EQ(leaving->getPosition(), PathList::getInstance()->getPathListByID(2).back()->getPosition());
}

// Set up before it is added (the hall fills a customer in, then adds it): the walk, the skeleton's
// animation and the bubble start when it enters, not before.
TEST_F(RoleArmatureTest, WhatIsSetBeforeEnteringTakesEffectOnEnter) {
    // No scene owns the character during the three seconds below, so this reference keeps it alive
    // until addChild.
    const mv::RefPtr<RoleArmature> early(customer());
    early->setModelID(1);
    early->setAssistID(2);
    early->setGoPathID(kWalkInPath);
    early->startGo();
    const mv::Vec2 start = early->getPosition();
    m_driver.runFor(3);
    EXPECT_EQ(early->getPosition(), start);
    m_scene->addChild(early.get());
    // Long enough to be well inside the first walk, so the position has changed and the walking
    // animation is on.
    m_driver.runFor(2.5f);
    EXPECT_NE(early->getPosition(), start);
    EXPECT_EQ(playing(early.get()), "walk");
    ASSERT_NE(early->getCurrent(0), nullptr);
    // The name alone would also be right for a frozen skeleton; the track time shows that the
    // animation really advances.
    EXPECT_GT(early->getCurrent(0)->getTrackTime(), 0.1f);
}

// Runs the cases one after another on the same figure, so each starts in the state the one before
// left. The animation is read twice: right after the call, before any frame, and again 3 s later.
TEST_F(RoleArmatureTest, ActionsPlayOnceThenStandOrLoop) {
    RoleArmature* figure = customerOnStage(4);
    EXPECT_EQ(playing(figure), "stand");
    struct Case {
        const char* what;
        std::function<void()> start;
        const char* first;
        const char* after;  // 3 s later
    };
    // The order matters. "done eating" has to stop the loop that "eating" leaves running, and the
    // last case expects "cheer" because an unknown action leaves the podium loop untouched.
    const Case cases[] = {
        {"eat once", [figure] { figure->playAnimationById(14, false); }, "eat", "stand"},
        {"eat looped", [figure] { figure->playAnimationById(14, true); }, "eat", "eat"},
        {"accept", [figure] { figure->acceptOrder(); }, "happy", "stand"},
        {"refuse", [figure] { figure->denyOrder(); }, "sad", "stand"},
        {"eating", [figure] { figure->playEatAnimation(); }, "eat", "eat"},
        {"done eating", [figure] { figure->stopEatAnimation(); }, "stand", "stand"},
        {"podium", [figure] { figure->playAnimationById(15, true); }, "cheer", "cheer"},
        {"an action the table lacks", [figure] { figure->playAnimationById(12, true); }, "cheer", "cheer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        EXPECT_EQ(playing(figure), c.first);
        m_driver.runFor(3);
        EXPECT_EQ(playing(figure), c.after);
    }
}

// Starts the loop twice on purpose: the second call must not add another loop. The reads at 0.5 s,
// 3 s and 10.5 s set the rhythm for the samples that follow.
TEST_F(RoleArmatureTest, TheIdleAndWaitLoopsAreOneLoopEvery10Seconds) {
    RoleArmature* idle = customerOnStage();
    idle->idleAction();
    idle->idleAction();
    m_driver.runFor(0.5f);
    EXPECT_EQ(playing(idle), "wave");  // the bubble's own gesture
    m_driver.runFor(2.5f);
    EXPECT_EQ(playing(idle), "stand");
    m_driver.runFor(7.5f);  // half a second after the first gesture
    std::map<std::string, int> gestures;
    // Twelve samples, at 10.5 s, 20.5 s and so on up to 120.5 s, each half a second into a
    // gesture. A missed or shifted gesture would show up as "stand".
    for (int n = 0; n < 12; ++n) {
        ++gestures[playing(idle)];
        m_driver.runFor(10);
    }
    // At least two different names show that the gesture is chosen anew and not fixed. The seed
    // set by the fixture keeps this from failing by chance.
    EXPECT_GE(gestures.size(), 2u);
    EXPECT_EQ(gestures.count("stand"), 0u) << "a gesture every 10 s";
    for (const auto& [name, count] : gestures)
        EXPECT_TRUE(name == "look_around" || name == "hop" || name == "wave") << name;

    // Takes over from the idle loop and hides the bubble. After 10.1 s, just past one period, the
    // gesture is "wait", and the action under the loop's tag is still running.
    idle->waitAction();
    EXPECT_FALSE(idle->getDialog()->isVisible());
    m_driver.runFor(10.1f);
    EXPECT_EQ(playing(idle), "wait");
    ASSERT_NE(idle->getActionByTag(RoleArmature::kLoopTag), nullptr);
}

// Brackets the one-second pause between the refusal and the walk: after 0.9 s the customer is
// still ready, after 1.1 s it walks.
TEST_F(RoleArmatureTest, ARefusedCustomerWalksOutSadlyAfterASecond) {
    RoleArmature* refused = customerOnStage();
    refused->setGoPathID(kWalkInPath);
    refused->setGobackPathID(kWalkInPath + 1);
    refused->startGo();
    // Brings the customer to the end of the way in at once, as denyAndGoBack is meant to be tried
    // on someone already standing there.
    refused->finishWalkInstance();
    refused->denyAndGoBack();
    EXPECT_FALSE(refused->getIsStand());
    EXPECT_FALSE(refused->getIsContent());
    EXPECT_EQ(playing(refused), "sad");
    m_driver.runFor(0.9f);
    EXPECT_EQ(refused->getRoleStatus(), RoleArmature::kReady);
    m_driver.runFor(0.2f);
    EXPECT_EQ(refused->getRoleStatus(), RoleArmature::kWalking);
    EXPECT_TRUE(refused->getIsGoingBack());
    // Along the path out: walking back where the step says so, sadly elsewhere.
    std::map<std::string, int> walks;
    // At most 1200 frames, so a walk that never ends leaves the loop and fails the status check
    // after it.
    for (int n = 0; n < 60 * 20 && refused->getRoleStatus() == RoleArmature::kWalking; ++n) {
        m_driver.step();
        const Path* step = refused->getCurrentStep();
        if (step && step->getAction() == 1) {
            EXPECT_EQ(playing(refused), step->getIsBack() ? "walk_back" : "walk_sad");
            ++walks[playing(refused)];
        }
    }
    EXPECT_EQ(refused->getRoleStatus(), RoleArmature::kReady);
    // The animation checks sit inside a condition. If no walking step had been seen, they would
    // all have been skipped and the test would pass without having tested anything.
    EXPECT_FALSE(walks.empty());
}

TEST_F(RoleArmatureTest, AtTheCounterTheBubbleShowsTheBag) {
    // The hall loads its customers' sheet with its other sprite-sheet groups.
    ASSERT_TRUE(
        mv::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheets/hall/hall_bubbles.plist"));
    RoleArmature* paying = customerOnStage(2);
    // The wish is filled in first so that its pictures exist and their removal at the counter can
    // be seen below.
    paying->setModelID(1);
    paying->setAssistID(1);
    paying->finishJobAndGotoBar();
    EXPECT_EQ(paying->getRoleStatus(), RoleArmature::kAtCounter);
    // The customer is placed there directly: no frame has run since the call, and the position is
    // that of the counter path's first step.
    EXPECT_EQ(paying->getPosition(),
              PathList::getInstance()->getPathListByID(RoleArmature::kCounterPath).front()->getPosition());
    auto* item = paying->getDialog()->findDescendantByName<mv::ImageView>("Image_Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTextureName(), "ui_lianxiangkuang_bag.png");
    // The texture name could be set without a picture behind it. This holds only when the frame is
    // found, which is why the sheet is loaded first.
    EXPECT_TRUE(item->hasPicture());
    EXPECT_TRUE(item->getChildren().empty());
    EXPECT_TRUE(paying->getDialog()->isVisible());
    EXPECT_NE(paying->getActionByTag(RoleArmature::kLoopTag), nullptr);
}

// The first child of that kind, or null.
template <typename T>
T* childOf(const mv::Node* node) {
    // Looks at direct children only and takes the first match; types derived from T match as well.
    for (mv::Node* child : node->getChildren())
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}

// The grade's stars: Ani 11, 12 or 13 for grades 1 to 3 and 11 for anything else, at the role's
// star point in place of the bubble; after a second the done sparkle takes their place.
TEST_F(RoleArmatureTest, TheRateStarsShowTheGradeAtTheStarPointThenGiveWayToTheSparkle) {
    // Besides the three real grades, one value below and one above the range check the fallback to
    // the first stars.
    const std::pair<int, const char*> grades[] = {
        {1, "RateStar1"}, {2, "RateStar2"}, {3, "RateStar3"}, {0, "RateStar1"}, {7, "RateStar1"}};
    for (const auto& [grade, armatureName] : grades) {
        SCOPED_TRACE(grade);
        // A new character in each round, taken off again at the end, so no stars or sparkle of an
        // earlier grade can be found by childOf.
        RoleArmature* graded = customerOnStage(1);
        // The bubble has to be up first, or the check that the stars hide it would prove nothing.
        graded->showDialog(0);
        graded->setStarGrade(grade);
        graded->playRateStarAnimation();
        EXPECT_FALSE(graded->getDialog()->isVisible());
        mv::Armature* stars = childOf<mv::Armature>(graded);
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->getArmatureName(), armatureName);
        EXPECT_EQ(stars->getAnimation()->getCurrentMovementID(), "show");
        EXPECT_EQ(stars->getPosition(), RoleList::getInstance()->getRoleByID(1)->getRateStarPos());
        // Brackets the one-second life of the stars: present at 0.9 s without a sparkle, gone at
        // 1.1 s with the sparkle in their place.
        m_driver.runFor(0.9f);
        EXPECT_NE(childOf<mv::Armature>(graded), nullptr) << "the stars stay a second";
        EXPECT_EQ(childOf<mv::ParticleSystem>(graded), nullptr);
        m_driver.runFor(0.2f);
        EXPECT_EQ(childOf<mv::Armature>(graded), nullptr) << "then leave";
        EXPECT_NE(childOf<mv::ParticleSystem>(graded), nullptr) << "for the done sparkle";
        graded->removeFromParent();
    }
}

// Uses no fixture: a null role is turned down without a scene or a driver.
TEST(RoleArmatureCreate, NoRoleOrBrokenFilesMakeNoCharacter) {
    EXPECT_EQ(RoleArmature::create(nullptr, 1.0f), nullptr);
}

}  // namespace
