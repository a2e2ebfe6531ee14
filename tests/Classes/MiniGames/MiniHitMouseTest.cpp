/*
 * Checks the mouse-hitting game: the lanes and their strike zones, what a strike hits, what an
 * escape costs and how the waves are made up. Waves and paths depend on chance, so the tests take
 * mice from the live objects and park them where a strike must find them, or make waves by hand
 * until the wanted kind turns up. Strikes are real taps, with the lane chosen by their height.
 * Most tests run 2.45 s first, just past the arrival of the first mouse.
 */
#include <gtest/gtest.h>

#include "Classes/MiniGames/MiniGameTest.h"
#include "MiniGames/MiniGameData.h"
#include "MiniGames/MiniHitMouseScene.h"
#include "MiniGames/Mouse.h"
#include "engine/armature/Armature.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The first wave comes and the clock starts 2.4 s after the start.
class MiniHitMouseTest : public MiniGameTest {
protected:
    MiniHitMouseScene* play() {
        startGame(MINI_GAME_HIT_MOUSE);
        return game();
    }
    MiniHitMouseScene* game() const {
        mv::Scene* scene = mv::Director::getInstance().getRunningScene();
        for (mv::Node* child : scene ? scene->getChildren() : std::vector<mv::Node*>{})
            if (auto* found = dynamic_cast<MiniHitMouseScene*>(child))
                return found;
        return nullptr;
    }
    // Keeps the order of the live objects, with new mice at the end, which the tests of pairs rely
    // on. The pointers own nothing, so the list must be fetched again once mice may have left.
    std::vector<Mouse*> mice() const {
        std::vector<Mouse*> out;
        for (const auto& node : game()->getLiveObjects())
            out.push_back(static_cast<Mouse*>(node.get()));
        return out;
    }
    // A mouse standing still in the middle of the lane's strike zone.
    Mouse* parkIn(Mouse* mouse, int lane) {
        // The actions must stop first, or the next frame would carry the mouse on from its place.
        // Its state is still running, so a strike counts it.
        mouse->stopAllActions();
        mouse->setPosition(game()->strikeZone(lane).getMidX(), game()->laneCentre(lane));
        return mouse;
    }
    void tapLane(int lane) { m_driver.tap({300, game()->laneCentre(lane)}); }
    size_t count(const std::string& file) const {
        const auto effects = effectsPlayed();
        return static_cast<size_t>(std::count(effects.begin(), effects.end(), "Minigames/Sound/" + file));
    }
};

// The edges lie at 100, 210, 320, 430 and 540. A tap on an inner edge belongs to the lane above
// it, so 209 is lane 0 and 210 is lane 1, while the outermost edge at 540 still counts as lane 3.
TEST_F(MiniHitMouseTest, FourLanesOfAQuarterBoardAroundTheMiddleWithTheirStrikeZones) {
    play();
    const float lane = game()->laneEdge(1) - game()->laneEdge(0);
    EXPECT_FLOAT_EQ(lane, 110.0f);
    EXPECT_FLOAT_EQ(game()->laneEdge(0), 320.0f - 2 * lane);
    EXPECT_FLOAT_EQ(game()->laneEdge(4), 320.0f + 2 * lane);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(game()->strikeZone(k), mv::Rect(650, game()->laneEdge(k), 100, lane)) << k;
        EXPECT_FLOAT_EQ(game()->laneCentre(k), game()->laneEdge(k) + lane / 2);
    }
    struct Tap {
        float y;
        int lane;
    };
    for (const Tap& t : {Tap{100, 0}, Tap{209, 0}, Tap{210, 1}, Tap{400, 2}, Tap{539, 3}, Tap{540, 3}}) {
        m_driver.tap({300, t.y});
        EXPECT_EQ(game()->getCurrentLane(), t.lane) << t.y;
        EXPECT_FLOAT_EQ(game()->getHitter()->getPositionY(), game()->laneCentre(t.lane));
    }
    m_driver.tap({300, 99});
    m_driver.tap({300, 541});
    EXPECT_EQ(game()->getCurrentLane(), 3) << "a tap above or below the lanes moves nothing";
}

TEST_F(MiniHitMouseTest, AStrikeHitsEveryRunningMouseInTheZoneAndPaysItsKindsStars) {
    play();
    m_driver.runFor(2.45f);
    // The game has sent one mouse itself; this wave adds the second.
    game()->createMouseWave(0);
    ASSERT_EQ(mice().size(), 2u);
    Mouse* first = parkIn(mice()[0], 1);
    Mouse* second = parkIn(mice()[1], 1);
    first->setMouse(MOUSE_FAST);
    second->setMouse(MOUSE_LANE_CHANGER);
    clearAudioCalls();
    tapLane(1);
    EXPECT_EQ(first->getState(), MOUSESTATE_HIT);
    EXPECT_EQ(second->getState(), MOUSESTATE_HIT) << "both mice in the zone are hit";
    EXPECT_EQ(count("hitmouse.ogg"), 2u);
    // The second lane's miss sound must stay silent, as no running mouse is left outside the zone.
    EXPECT_EQ(count("hit2.ogg"), 0u);
    m_driver.runFor(1.3f);
    EXPECT_EQ(game()->getScore(), 3 + 2);
    EXPECT_TRUE(mice().empty()) << "a hit mouse goes when its hit movement ends";
}

TEST_F(MiniHitMouseTest, AStrikeSoundsTheLanesMissOncePerRunningMouseOutsideTheZone) {
    play();
    m_driver.runFor(2.45f);
    game()->createMouseWave(0);
    game()->createMouseWave(0);
    const size_t running = mice().size();
    ASSERT_GE(running, 2u);
    parkIn(mice()[0], 2);
    clearAudioCalls();
    tapLane(2);
    // A miss sounds for mice in whatever lane they run, not just in the struck one.
    EXPECT_EQ(count("hit3.ogg"), running - 1) << "the other mice, still running far away";
    EXPECT_EQ(count("hitmouse.ogg"), 1u);
    clearAudioCalls();
    // The parked mouse was hit by the first strike and has left the count, so the same number of
    // misses is heard although nothing stands in this zone.
    tapLane(0);
    EXPECT_EQ(count("hit1.ogg"), running - 1) << "the hit mouse no longer counts";
}

TEST_F(MiniHitMouseTest, AnEscapeCostsItsKindsSecondsAndTheClockNeverGoesBelowZero) {
    play();
    m_driver.runFor(2.45f);
    ASSERT_EQ(mice().size(), 1u);
    EXPECT_EQ(mice()[0]->getMouse(), MOUSE_SLOW);
    // Brings the slow mouse close to the end of its run, so that its escape falls within the 1.6 s
    // measured below.
    m_driver.runFor(5.6f);
    // Winds the clock down by hand without moving the mouse. From 3, two ticks and the 2 s penalty
    // would give -1, so the lower limit is really put to use.
    while (game()->getTime() > 3)
        game()->tick(1);
    clearAudioCalls();
    m_driver.runFor(1.6f);
    EXPECT_EQ(count("escape.ogg"), 1u);
    EXPECT_EQ(game()->getTime(), 0) << "3 s left, two ticks and 2 s for the escape: never below 0";
    EXPECT_EQ(state("time"), "0");
    m_driver.runFor(1.0f);
    EXPECT_EQ(game()->getGameState(), MiniBaseLayer::kGameStateOver);
}

TEST_F(MiniHitMouseTest, TheFirstFourWavesSendSlowMiceAndLaterPairsNeverShareALane) {
    play();
    m_driver.runFor(2.45f);
    // Stops the game's own timers, so new waves come only from the calls below. The first wave has
    // already come, which is why the counting starts at 1.
    game()->unscheduleAllCallbacks();
    for (int wave = 1; wave < 4; ++wave)
        game()->createMouseWave(0);
    for (Mouse* mouse : mice())
        EXPECT_EQ(mouse->getMouse(), MOUSE_SLOW);
    bool sawPair = false;
    for (int wave = 4; wave < 40; ++wave) {
        const size_t before = mice().size();
        game()->createMouseWave(0);
        const size_t added = mice().size() - before;
        // Says that a pair may come only in a wave divisible by four. Such a wave may also bring a
        // single mouse, and then both sides are false.
        EXPECT_EQ(added == 2, wave % 4 == 0 && added == 2);
        if (added == 2) {
            sawPair = true;
            EXPECT_NE(mice()[before]->getPositionY(), mice()[before + 1]->getPositionY()) << wave;
        }
    }
    // Pairs are left to chance, so this makes sure that the lane check above was reached at least
    // once.
    EXPECT_TRUE(sawPair);
}

// Only mice starting in an outer lane are followed, since their direction is fixed: lane 0 leads
// to lane 1 and lane 3 to lane 2. From a middle lane either neighbour would be possible.
TEST_F(MiniHitMouseTest, AMouseChangingLaneGoesUpFromTheBottomAndDownFromTheTop) {
    play();
    m_driver.runFor(2.45f);
    game()->unscheduleAllCallbacks();
    int checked = 0;
    for (int wave = 1; wave < 200 && checked < 6; ++wave) {
        game()->createMouseWave(0);
        for (Mouse* mouse : mice()) {
            if (mouse->getMouse() != MOUSE_LANE_CHANGER || mouse->getTag() == 1)
                continue;
            // The tag marks a mouse as seen, so later rounds do not take it for a new one after it
            // has changed lane.
            mouse->setTag(1);
            const float start = mouse->getPositionY();
            if (start != game()->laneCentre(0) && start != game()->laneCentre(3))
                continue;
            const float end = start == game()->laneCentre(0) ? game()->laneCentre(1) : game()->laneCentre(2);
            mouse->setPositionX(-100);
            m_driver.runFor(3.1f);
            EXPECT_FLOAT_EQ(mouse->getPositionY(), end);
            ++checked;
        }
        // Mice from this round stand still from here on, so they do not run on while later ones
        // are followed.
        for (Mouse* mouse : mice())
            mouse->stopAllActions();
    }
    EXPECT_GT(checked, 0);
}

TEST_F(MiniHitMouseTest, NoStrikesWhilePausedOrOver) {
    play();
    m_driver.runFor(2.45f);
    // Parked where a strike in lane 1 would surely hit it, so a mouse still running means the
    // strike was refused.
    Mouse* mouse = parkIn(mice()[0], 1);
    game()->showPausePanel();
    m_driver.tap({300, game()->laneCentre(1)});
    EXPECT_EQ(mouse->getState(), MOUSESTATE_RUNNING);
    // The pause is lifted before the game is ended, so the second refusal comes from the game
    // being over.
    game()->resumeGame();
    game()->showGameOverPanel();
    m_driver.tap({300, game()->laneCentre(1)});
    EXPECT_EQ(mouse->getState(), MOUSESTATE_RUNNING);
}

}  // namespace
