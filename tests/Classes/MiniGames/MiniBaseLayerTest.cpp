/*
 * Drives the base class shared by the mini-games through a bare game of its own and checks
 * pausing, the back key, game over, quitting, adverts and restarting. The probe's mover and timer
 * turn "the screen stands still" into numbers a test can compare: a position and a tick count.
 * play() has to come before any use of m_game, because it opens the module and puts a new probe on
 * screen. After that the tests open panels by direct calls, press buttons by widget name and let
 * time pass through m_driver.
 */
#include <gtest/gtest.h>

#include <new>

#include "Classes/MiniGames/MiniGameTest.h"
#include "MiniGames/MiniBaseLayer.h"
#include "MiniGames/MiniGameData.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Factory.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

// A game with nothing of its own: a score to set, one moving object and a timer.
class ProbeGame : public MiniBaseLayer {
public:
    static ProbeGame* create() { return mv::initAndAutorelease(new (std::nothrow) ProbeGame()); }
    bool init() override {
        if (!mv::Layer::init())
            return false;
        m_mover = mv::Node::create();
        addChild(m_mover);
        // Listed as a live object because the pause test expects such a node to stand still while
        // the panel is up.
        addLiveObject(m_mover);
        // 100 units a second for 10 s: the pause test lets about 6 s pass in all, so the move is
        // still under way when it checks that the mover goes on.
        m_mover->runAction(mv::MoveBy::create(10.0f, {1000, 0}));
        schedule([this](float) { ++m_ticks; }, 1.0f, "probe");
        return true;
    }
    // Writes the inherited score directly, so a test can stand just below, at or above the target
    // without playing for it.
    void setScore(int score) { m_score = score; }
    void restartGame() override {
        // The base restart runs first, so m_restarts counts restarts that have run through it.
        MiniBaseLayer::restartGame();
        ++m_restarts;
    }
    mv::Node* m_mover = nullptr;
    int m_ticks = 0;
    int m_restarts = 0;

private:
    // The probe borrows this game's index, and with it the target of 20 that the success cases are
    // built around.
    ProbeGame() : MiniBaseLayer(MINI_GAME_FIND_CAT) {}
};

class MiniBaseLayerTest : public MiniGameTest {
protected:
    // The probe's scene replaces the module's own scene on top of the stack, so the empty base
    // scene stays below it and quitting has somewhere to return to. The step lets the replacement
    // take effect before the test goes on.
    ProbeGame* play() {
        openMiniGames();
        m_game = ProbeGame::create();
        mv::Scene* scene = mv::Scene::create();
        scene->addChild(m_game);
        mv::Director::getInstance().replaceScene(scene);
        m_driver.step();
        return m_game;
    }
    mv::AudioEngine& audio() { return mv::AudioEngine::getInstance(); }
    ProbeGame* m_game = nullptr;
};

// The second pause is the point of this test: if it saved the volumes again it would store the
// muted zeros, and closing the panel would then bring back silence instead of 0.8 and 0.6.
TEST_F(MiniBaseLayerTest, PauseMutesAndStopsTheScreenAndResumeBringsBothBackEvenAfterTwoPauses) {
    play();
    audio().setBackgroundMusicVolume(0.8f);
    audio().setEffectsVolume(0.6f);
    // Slightly more than two seconds, so that the second tick has surely fired and the third is
    // still far off.
    m_driver.runFor(2.05f);
    const float x = m_game->m_mover->getPositionX();
    m_game->showPausePanel();
    m_game->showPausePanel();
    EXPECT_EQ(m_game->getPanelState(), 1);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(audio().getEffectsVolume(), 0.0f);
    EXPECT_EQ(state("sound"), "0");
    m_driver.runFor(3.0f);
    EXPECT_FLOAT_EQ(m_game->m_mover->getPositionX(), x);
    EXPECT_EQ(m_game->m_ticks, 2);

    tapWidget("Button_Close");
    m_driver.step();
    EXPECT_EQ(m_game->getPanelState(), 0);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.8f) << "the volumes before the first pause";
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.6f);
    EXPECT_EQ(findShown("Button_Restart"), nullptr) << "the panel went";
    // The part of a second that had passed before the pause still counts, so one more second of
    // play is enough for the third tick.
    m_driver.runFor(1.0f);
    EXPECT_GT(m_game->m_mover->getPositionX(), x);
    EXPECT_EQ(m_game->m_ticks, 3);
}

// The back key opens the pause panel when none is up and closes it when it is. The fourth press
// clears the panel again before the game is ended, and the score of 0 is below the target, so
// quitting reports no result.
TEST_F(MiniBaseLayerTest, TheBackKeyFollowsThePanels) {
    play();
    m_driver.pressBack();
    EXPECT_EQ(m_game->getPanelState(), 1);
    m_driver.pressBack();
    EXPECT_EQ(m_game->getPanelState(), 0);
    m_driver.pressBack();
    EXPECT_EQ(m_game->getPanelState(), 1);
    m_driver.pressBack();
    m_game->showGameOverPanel();
    EXPECT_EQ(m_game->getGameState(), MiniBaseLayer::kGameStateOver);
    m_driver.pressBack();
    m_driver.step(2);
    EXPECT_EQ(state("mini"), "loading") << "the game-over panel's back key quits to the list";
    EXPECT_TRUE(m_results.empty());
}

TEST_F(MiniBaseLayerTest, GameOverAtTheTargetIsASuccessWhoseQuitLeavesWithTheWonResult) {
    struct Case {
        int score;
        bool success;
    };
    for (const Case& c : {Case{20, true}, Case{25, true}, Case{19, false}}) {
        // Results pile up over the loop, and a win left from the case before would spoil the check
        // for the failing one.
        m_results.clear();
        play()->setScore(c.score);
        clearAudioCalls();
        m_game->showGameOverPanel();
        m_driver.runFor(1.5f);
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{c.success ? "Minigames/Sound/gamewin.ogg"
                                                                      : "Minigames/Sound/gameover.ogg"});
        EXPECT_EQ(findVisible("Img_Success_Title") != nullptr, c.success);
        EXPECT_EQ(findVisible("Img_Fail_Title") != nullptr, !c.success);
        EXPECT_EQ(findShown("Button_Retry") != nullptr, !c.success);
        if (c.success) {
            EXPECT_FLOAT_EQ(findShown("Button_Quit")->getPositionX(), 280.0f) << "centred";
        }
        tapWidget("Button_Quit");
        m_driver.step();
        if (c.success) {
            EXPECT_EQ(m_results, std::vector<int>{1}) << c.score;
        } else {
            EXPECT_TRUE(m_results.empty());
            // A failed game returns through the loading screen to the list, and closing the list
            // then leaves the module. That is why one scene is left in both branches.
            m_driver.runFor(3.05f);
            EXPECT_EQ(state("mini"), "list");
            tapWidget("Button_Close");
            m_driver.step();
        }
        EXPECT_EQ(mv::Director::getInstance().getSceneCount(), 1u);
    }
}

// Leaving straight from the pause panel skips the resume, so the quit itself must give back the
// volumes; otherwise the main game would stay muted.
TEST_F(MiniBaseLayerTest, QuittingFromThePauseAtTheTargetLeavesWithTheWonResultAndTheVolumesBack) {
    play()->setScore(20);
    audio().setBackgroundMusicVolume(0.5f);
    m_game->showPausePanel();
    m_driver.runFor(1.0f);
    tapWidget("Button_Quit");
    m_driver.step();
    EXPECT_EQ(m_results, std::vector<int>{1});
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.5f);
}

// The native advert counts as loaded throughout, so its absence in the first half comes from the
// pop-up and the rejection alone. With the random pop-up switched off, the second pause shows the
// native advert and the board's halves move apart, from 210 to 420 for the top one.
TEST_F(MiniBaseLayerTest, ThePausePanelsAdvertsFollowTheHooks) {
    m_randomPop = true;
    m_reject = true;
    m_nativeLoaded = true;
    play();
    // The lists below are compared whole and in order, so calls logged while the game was opened
    // must go first.
    m_hookCalls.clear();
    m_game->showPausePanel();
    EXPECT_EQ(m_hookCalls,
              (std::vector<std::string>{"isShowRandomPopAvailable", "isRejectPopAndNative", "showPop1"}));
    m_driver.runFor(0.6f);
    EXPECT_EQ(m_hookCalls.back(), "confirmPop");
    EXPECT_EQ(std::count(m_hookCalls.begin(), m_hookCalls.end(), "showNativeAd"), 0);
    EXPECT_FLOAT_EQ(findVisible("Panel_Board_Top")->getPositionY(), 210.0f) << "the halves stay together";
    tapWidget("Button_Close");
    m_driver.step();

    m_randomPop = false;
    m_hookCalls.clear();
    m_game->showPausePanel();
    EXPECT_FLOAT_EQ(findVisible("Panel_Board_Top")->getPositionY(), 420.0f);
    EXPECT_FLOAT_EQ(findVisible("Panel_Board_Bottom")->getPositionY(), -210.0f);
    m_driver.runFor(0.6f);
    EXPECT_EQ(m_hookCalls,
              (std::vector<std::string>{"isShowRandomPopAvailable", "isNativeAdLoaded", "showNativeAd"}));
}

TEST_F(MiniBaseLayerTest, RestartGivesTheVolumesBackOnlyWhenMuted) {
    play();
    audio().setBackgroundMusicVolume(0.7f);
    m_game->showGameOverPanel();
    m_driver.runFor(1.5f);
    // Changed after the game ended: a restart that wrongly gave volumes back would not leave this
    // 0.3 in place.
    audio().setBackgroundMusicVolume(0.3f);
    tapWidget("Button_Retry");
    EXPECT_EQ(m_game->m_restarts, 1);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.3f) << "not muted: nothing to give back";
}

}  // namespace
