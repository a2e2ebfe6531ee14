/*
 * Checks the fishing game: its fish table, the clock, the waves of fish, and the hook from throw
 * to catch or empty return. The tests mix two kinds of time: m_driver runs the whole game frame by
 * frame, while direct calls to the clock and wave methods change one thing and leave the rest
 * standing. Most hook tests first run 2.5 s, because a tap throws the hook only once it hangs
 * ready. Which fish come is left to chance, so a test either empties the sea or throws until
 * something bites.
 */
#include <gtest/gtest.h>

#include "Classes/MiniGames/MiniGameTest.h"
#include "MiniGames/MiniFishingScene.h"
#include "MiniGames/MiniGameData.h"
#include "engine/director/Director.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Scene.h"

namespace {

// The clock runs from the start; the hook is ready 2.4 s after it.
class MiniFishingTest : public MiniGameTest {
protected:
    MiniFishingScene* play() {
        startGame(MINI_GAME_FISHING);
        return game();
    }
    MiniFishingScene* game() const {
        mv::Scene* scene = mv::Director::getInstance().getRunningScene();
        for (mv::Node* child : scene ? scene->getChildren() : std::vector<mv::Node*>{})
            if (auto* found = dynamic_cast<MiniFishingScene*>(child))
                return found;
        return nullptr;
    }
    void tapSea() { m_driver.tap({100, 200}); }
};

// Draws run from 0 to 99, and the pairs 9 and 10, 54 and 55, 79 and 80 lie on both sides of a
// border between fish. The table is indexed by the fish's id, so its rows must keep the order of
// the ids.
TEST(FishTable, DrawsPickTheKindsAndTheKindsTheirWorth) {
    struct Case {
        int draw;
        FISH_ID id;
        int kind, value;
        float reel;
    };
    for (const Case& c :
         {Case{0, FISH_ID_0, 0, 2, 1}, Case{9, FISH_ID_0, 0, 2, 1}, Case{10, FISH_ID_1, 0, 1, 1},
          Case{35, FISH_ID_2, 0, 2, 1}, Case{45, FISH_ID_3, 1, 5, 1}, Case{54, FISH_ID_4, 1, 10, 1},
          Case{55, FISH_ID_5, 2, 5, 1}, Case{79, FISH_ID_6, 2, 10, 1}, Case{80, FISH_ID_7, 0, 3, 1},
          Case{99, FISH_ID_8, 0, 7, 2}}) {
        EXPECT_EQ(fishForDraw(c.draw), c.id) << c.draw;
        const _FishData& row = fishLevelDatas[c.id];
        EXPECT_EQ(row.kind, c.kind) << c.draw;
        EXPECT_EQ(row.value, c.value) << c.draw;
        EXPECT_FLOAT_EQ(row.reelFactor, c.reel) << c.draw;
    }
}

TEST_F(MiniFishingTest, TheClockRunsFromTheStartAndSecondsStayBetweenZeroAndTheFullTime) {
    play();
    EXPECT_EQ(state("time"), "120");
    m_driver.runFor(1.05f);
    EXPECT_EQ(state("time"), "119") << "the clock runs through the countdown";
    // One second is gone, so adding ten would give 129 without the upper limit.
    game()->onAddTimeCallback(10);
    EXPECT_EQ(game()->getTime(), 120) << "never above the full time";
    // Ticks called by hand take 116 seconds off the clock without moving the fish or the hook: 120
    // - 116 = 4.
    for (int i = 0; i < 116; ++i)
        game()->cunDownTick(1);
    EXPECT_EQ(game()->getTime(), 4);
    // Five from four stops at 0. A penalty only empties the clock; ending the game is left to the
    // next tick.
    game()->onSubTimeCallback(5);
    EXPECT_EQ(game()->getTime(), 0);
    EXPECT_NE(game()->getGameState(), MiniBaseLayer::kGameStateOver) << "the next tick ends the game";
    m_driver.runFor(1.0f);
    EXPECT_EQ(game()->getGameState(), MiniBaseLayer::kGameStateOver);
    EXPECT_EQ(state("time"), "0");
    // Rewards can still arrive after the end, for example from something already on its way, and
    // must change neither the score nor the clock.
    game()->onAddCoinCallback();
    game()->onAddTimeCallback(5);
    EXPECT_EQ(game()->getScore(), 0) << "nothing counts once the game is over";
    EXPECT_EQ(game()->getTime(), 0);
}

// The waves are made by hand without letting time pass, so no fish leaves and the game adds none
// of its own between the two counts. The first wave brings one fish although 0 divides by three.
TEST_F(MiniFishingTest, EveryThirdWaveBringsTwoOrThreeFish) {
    play();
    auto fishAdded = [this] {
        const size_t before = game()->getLiveObjects().size();
        game()->createWaveFish(0);
        return game()->getLiveObjects().size() - before;
    };
    std::vector<size_t> counts;
    for (int wave = 0; wave < 10; ++wave)
        counts.push_back(fishAdded());
    for (int wave : {0, 1, 2, 4, 5, 7, 8})
        EXPECT_EQ(counts[static_cast<size_t>(wave)], 1u) << wave;
    for (int wave : {3, 6, 9}) {
        EXPECT_GE(counts[static_cast<size_t>(wave)], 2u) << wave;
        EXPECT_LE(counts[static_cast<size_t>(wave)], 3u) << wave;
    }
}

TEST_F(MiniFishingTest, TheHookIsThrownOnlyWhenItHangsReady) {
    play();
    tapSea();
    EXPECT_EQ(game()->getGameState(), MiniFishingScene::STATE_COUNTDOWN) << "no throw during the countdown";
    m_driver.runFor(2.5f);
    tapSea();
    EXPECT_EQ(game()->getGameState(), MiniFishingScene::STATE_HOOK_OUT);
    const float angle = game()->getRope()->getRotation();
    m_driver.runFor(0.5f);
    EXPECT_FLOAT_EQ(game()->getRope()->getRotation(), angle) << "the swing stops while the hook is out";
    EXPECT_GT(game()->getRope()->getContentSize().width, 100.0f) << "the rope reaches the hook";
    tapSea();
    EXPECT_EQ(game()->getGameState(), MiniFishingScene::STATE_HOOK_OUT);

    // The throw is interrupted on purpose: resuming wakes the paused nodes, and the rope must not
    // begin to swing again while the hook is away.
    game()->showPausePanel();
    game()->resumeGame();
    m_driver.runFor(0.5f);
    EXPECT_FLOAT_EQ(game()->getRope()->getRotation(), angle) << "resuming a throw keeps the swing stopped";
}

// The throw is followed through the action tagged 1000 on the hook. Once that action has gone, the
// rope's shrinking is measured over 60 frames, which make one second.
TEST_F(MiniFishingTest, AHookThatLeavesTheScreenComesBackAt140UnitsASecond) {
    play();
    m_driver.runFor(2.5f);
    // An empty sea: every fish leaves at the next frame.
    auto emptySea = [this] {
        for (const auto& fish : game()->getLiveObjects())
            static_cast<Fish*>(fish.get())->setIsFinishMove(true);
    };
    emptySea();
    m_driver.step();
    tapSea();
    float length = 0;
    // The sea is emptied before each frame, because a new fish could meet the hook and end the
    // throw as a catch. The length kept is the one from the frame in which the throw ended, so the
    // measurement starts there.
    for (int frame = 0; frame < 400 && game()->getHook()->getActionByTag(1000); ++frame) {
        emptySea();
        m_driver.step();
        length = game()->getRope()->getContentSize().width;
    }
    ASSERT_EQ(game()->getHook()->getActionByTag(1000), nullptr) << "the throw left the screen";
    for (int frame = 0; frame < 60; ++frame) {
        emptySea();
        m_driver.step();
    }
    // The rope shortens by about 2.3 units a frame, so the tolerance of 6 allows for two frames of
    // difference at the turn.
    EXPECT_NEAR(length - game()->getRope()->getContentSize().width, 140.0f, 6.0f);
}

TEST_F(MiniFishingTest, AThrowStillOutWhenTheClockEndsLeavesTheGameOver) {
    play();
    m_driver.runFor(2.5f);
    tapSea();
    // Two seconds have passed by now, so 118 ticks bring the clock to exactly 0, and the tick that
    // reaches 0 ends the game.
    for (int i = 0; i < 118; ++i)
        game()->cunDownTick(1);
    ASSERT_EQ(game()->getGameState(), MiniBaseLayer::kGameStateOver);
    // Long enough for the hook to come home; its return must not set the state back to ready and
    // so revive a finished game.
    m_driver.runFor(8.0f);
    EXPECT_EQ(game()->getGameState(), MiniBaseLayer::kGameStateOver);
    tapSea();
    EXPECT_EQ(game()->getGameState(), MiniBaseLayer::kGameStateOver);
}

TEST_F(MiniFishingTest, ACaughtFishIsReeledInAndPaysItsWorth) {
    play();
    m_driver.runFor(2.5f);
    int id = -1;
    clearAudioCalls();
    // A throw may miss, so it is repeated up to forty times, each watched for at most 480 frames.
    // The id is noted as soon as a fish hangs on the hook, because the fish itself may be gone by
    // the time its worth is paid.
    for (int attempt = 0; attempt < 40 && id < 0; ++attempt) {
        tapSea();
        for (int frame = 0;
             frame < 480 && id < 0 && game()->getGameState() == MiniFishingScene::STATE_HOOK_OUT; ++frame) {
            m_driver.step();
            if (Fish* fish = game()->getHookedFish())
                id = fish->getFishID();
        }
    }
    ASSERT_GE(id, 0) << "no fish met the hook in forty throws";
    // Read while the fish is still on the hook, before anything is paid for it.
    const int score = game()->getScore();
    m_driver.runFor(7.0f);
    const _FishData& row = fishLevelDatas[static_cast<size_t>(id)];
    const std::vector<std::string> effects = effectsPlayed();
    auto played = [&effects](const std::string& file) {
        return std::count(effects.begin(), effects.end(), "Minigames/Sound/" + file);
    };
    // Stars are checked by the score and by one coin sound for each star. The two kinds that
    // change the time are checked by their sounds, since the clock has also been running during
    // the seven seconds.
    switch (row.kind) {
        case FISH_KIND_STARS:
            EXPECT_GE(game()->getScore(), score + row.value) << id;
            EXPECT_GE(played("coin1.ogg"), row.value);
            break;
        case FISH_KIND_TAKES_TIME:
            EXPECT_EQ(played("damage.ogg"), 1);
            EXPECT_EQ(played("decreasetime.ogg"), 1);
            break;
        default:
            EXPECT_EQ(played("increasetime.ogg"), 1);
            break;
    }
    EXPECT_GE(played("rope.ogg"), 1) << "the reel purrs while it winds";
}

}  // namespace
