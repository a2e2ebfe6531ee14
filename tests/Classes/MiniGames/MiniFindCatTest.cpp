/*
 * Plays the cat-finding game in simulated time and checks its difficulty table, the swaps, which
 * taps count and how a wave is won or lost. The helpers look up the running game and its boxes
 * afresh at each call, since scenes change and boxes trade places. A test first runs to a known
 * moment, either by a fixed time or by polling until the boxes wait, and then taps a box at its
 * place on screen. What a box shows is read from the index of its current movement.
 */
#include <gtest/gtest.h>

#include "Classes/MiniGames/MiniGameTest.h"
#include "MiniGames/Box.h"
#include "MiniGames/MiniFindCatScene.h"
#include "MiniGames/MiniGameData.h"
#include "engine/armature/Armature.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The countdown ends 2.4 s after the start, the first wave's swaps begin 2 s later.
class MiniFindCatTest : public MiniGameTest {
protected:
    MiniFindCatScene* play() {
        startGame(MINI_GAME_FIND_CAT);
        return game();
    }
    // Gives null when no scene runs or the scene holds no such game. The other helpers use the
    // result unchecked, so they may be called only while the game is on screen.
    MiniFindCatScene* game() const {
        mv::Scene* scene = mv::Director::getInstance().getRunningScene();
        for (mv::Node* child : scene ? scene->getChildren() : std::vector<mv::Node*>{})
            if (auto* found = dynamic_cast<MiniFindCatScene*>(child))
                return found;
        return nullptr;
    }
    // Runs until the boxes wait for a tap (or the time runs out).
    void untilWaiting(float limit = 12.0f) {
        // Stops within about 0.1 s of the boxes starting to wait. Reaching the limit is not
        // reported here, so the caller's next check has to notice it.
        for (float t = 0; t < limit && game()->getGameState() != MiniFindCatScene::STATE_WAITING; t += 0.1f)
            m_driver.runFor(0.1f);
    }
    // The cast relies on the live objects of this game all being boxes. The box is found by its
    // state and not by its slot, so the answer stays right after a swap.
    Box* catBox() const {
        for (const auto& node : game()->getLiveObjects())
            if (auto* box = static_cast<Box*>(node.get()); box->getState() == BOXSTATE_CAT)
                return box;
        return nullptr;
    }
    Box* emptyBox() const {
        for (const auto& node : game()->getLiveObjects())
            if (auto* box = static_cast<Box*>(node.get()); box->getState() == BOXSTATE_EMPTY)
                return box;
        return nullptr;
    }
    // A box's position is given in its parent's space, while a tap needs screen coordinates.
    static mv::Vec2 worldOf(const Box* box) {
        return box->getParent()->convertToWorldSpace(box->getPosition());
    }
    // The indices used below: 0 and 1 are the cat's box and an empty one at the wave's start, 4 is
    // the cat found or revealed, 6 is an empty box tapped by mistake.
    static int movement(const Box* box) { return box->getAnimation()->getCurrentMovementIndex(); }
};

// The rows sit at levels where something changes or must not: from 6 to 7 only the stars rise,
// from 2 to 3, while 31 and 99 must give the same values as 30.
TEST(CatLevelTable, WavesGrowHarderAndStayAtTheLastRowFromLevelThirty) {
    struct Row {
        int level, boxes, swaps;
        float seconds;
        int stars;
    };
    for (const Row& r :
         {Row{1, 2, 1, 0.75f, 1}, Row{4, 2, 3, 0.75f, 2}, Row{6, 3, 4, 0.5f, 2}, Row{7, 3, 4, 0.5f, 3},
          Row{14, 3, 6, 0.5f, 3}, Row{16, 4, 6, 0.3f, 4}, Row{26, 4, 8, 0.3f, 4}, Row{30, 4, 8, 0.3f, 5},
          Row{31, 4, 8, 0.3f, 5}, Row{99, 4, 8, 0.3f, 5}}) {
        const _CatLevelData& row = catLevelData(r.level);
        EXPECT_EQ(row.boxCount, r.boxes) << r.level;
        EXPECT_EQ(row.swapCount, r.swaps) << r.level;
        EXPECT_FLOAT_EQ(row.swapSeconds, r.seconds) << r.level;
        EXPECT_EQ(row.stars, r.stars) << r.level;
    }
}

TEST_F(MiniFindCatTest, TheFirstWaveHasTwoBoxesAndItsOneSwapMovesTheCat) {
    play();
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(state("mini"), "1");
    EXPECT_EQ(state("target"), "20");
    // Just past the countdown's end at 2.4 s, when the boxes stand but no swap has begun.
    m_driver.runFor(2.45f);
    ASSERT_EQ(game()->getLiveObjects().size(), 2u);
    const int catSlot = catBox()->getTarget();
    EXPECT_EQ(movement(catBox()), 0) << "the wave shows the cat first";
    EXPECT_EQ(movement(emptyBox()), 1);
    // This reaches 4.55 s, only 0.15 s into the swaps, so the slot must change as the swap starts
    // and not when the box arrives. With two boxes a swap cannot leave the cat out.
    m_driver.runFor(2.1f);
    EXPECT_NE(catBox()->getTarget(), catSlot) << "the first swap moves the cat's box";
    untilWaiting();
    EXPECT_EQ(game()->getSwapsDone(), 1);
}

TEST_F(MiniFindCatTest, TapsCountOnlyWhileTheBoxesWaitAndOnlyOnABox) {
    play();
    m_driver.runFor(3.0f);
    m_driver.tap(worldOf(catBox()));
    EXPECT_EQ(game()->getGameState(), MiniFindCatScene::STATE_BUSY)
        << "a tap during the wave's start does nothing";
    untilWaiting();
    m_driver.tap({20, 20});
    EXPECT_EQ(game()->getGameState(), MiniFindCatScene::STATE_WAITING) << "a tap beside the boxes";
    // The pause leaves the game state at waiting, so the tap has to be refused because of the
    // panel.
    game()->showPausePanel();
    m_driver.tap(worldOf(catBox()));
    EXPECT_EQ(game()->getGameState(), MiniFindCatScene::STATE_WAITING) << "nothing is taken while paused";
}

TEST_F(MiniFindCatTest, FindingTheCatPaysTheWavesStarsAndBringsTheNextWave) {
    play();
    untilWaiting();
    // The box layer is scaled: the tap at the box's place on screen must find it.
    m_driver.tap(worldOf(catBox()));
    EXPECT_EQ(movement(catBox()), 4);
    EXPECT_EQ(effectsPlayed().back(), "Minigames/Sound/catmiaomiao.ogg");
    m_driver.runFor(1.7f);
    EXPECT_EQ(state("score"), "1");
    m_driver.runFor(0.4f);
    // The level runs one ahead of the wave on screen: it already reads 3 while the second wave
    // stands.
    EXPECT_EQ(game()->getLevel(), 3) << "the second wave is built";
    untilWaiting();
    EXPECT_EQ(game()->getSwapsDone(), 2);
}

TEST_F(MiniFindCatTest, AWrongTapOpensEveryBoxAndEndsTheGame) {
    play();
    untilWaiting();
    // Both boxes are looked up before the tap, so the checks keep following the same two while
    // their states and movements change.
    Box* wrong = emptyBox();
    Box* cat = catBox();
    m_driver.tap(worldOf(wrong));
    EXPECT_EQ(movement(wrong), 6);
    EXPECT_EQ(effectsPlayed().back(), "Minigames/Sound/junk.ogg");
    m_driver.runFor(0.55f);
    EXPECT_EQ(movement(cat), 4) << "the cat shows where it was";
    m_driver.runFor(1.5f);
    EXPECT_EQ(game()->getGameState(), MiniBaseLayer::kGameStateOver);
    EXPECT_NE(findVisible("Img_Fail_Title"), nullptr);
}

// With both boxes at slot 0 the swap finds nobody at slot 1. The game must then go on to wait for
// a tap, since a swap that never finished would leave it busy for good.
TEST_F(MiniFindCatTest, ASlotWithoutItsBoxEndsTheSwapsInsteadOfStallingTheGame) {
    play();
    m_driver.runFor(2.45f);
    // Two boxes that both claim slot 0: slot 1 holds none.
    for (const auto& node : game()->getLiveObjects())
        static_cast<Box*>(node.get())->setTarget(0);
    m_driver.runFor(2.1f);
    EXPECT_EQ(game()->getGameState(), MiniFindCatScene::STATE_WAITING);
}

}  // namespace
