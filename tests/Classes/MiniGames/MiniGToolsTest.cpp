/*
 * Checks the helper object shared by the mini-games: its hooks to the host game, sound, time text,
 * animations, pausing of node trees, button delays and the way out of the module. The fixture has
 * filled the hooks with functions that log their names and answer from its flags, so a test steers
 * them by changing a flag, clearing one hook or dropping the whole object. Tests that need nodes
 * run a plain scene, and only the one about leaving opens the mini-games.
 */
#include <gtest/gtest.h>

#include "Classes/MiniGames/MiniGameTest.h"
#include "engine/audio/silent/SilentAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace {

using MiniGToolsTest = MiniGameTest;

TEST_F(MiniGToolsTest, EmptyHooksAnswerFalseAndDoNothing) {
    // Throws away the object the fixture has filled; the next tools() call makes one without
    // hooks. The reference must be taken after this, as an earlier one would point to the deleted
    // object.
    MiniGTools::purgeInstance();
    MiniGTools& empty = tools();
    EXPECT_FALSE(empty.isSoundEnabled());
    EXPECT_FALSE(empty.isNativeAdLoaded());
    EXPECT_FALSE(empty.isShowRandomPopAvailable());
    EXPECT_TRUE(empty.isPopAdLoaded()) << "the host is not asked";
    empty.showPop2AndConfirm();
    empty.showNativeAd(nullptr);
    EXPECT_EQ(empty.playEffect(EFFECT_BUTTON, false), 0u) << "no sound hook: no sound at all";
}

TEST_F(MiniGToolsTest, SoundOffPlaysNothingAndTheEmptyIdIsNeverStopped) {
    m_soundOn = false;
    clearAudioCalls();
    EXPECT_EQ(tools().playEffect(EFFECT_GAME_WIN, false), 0u);
    tools().playBgMusic(EFFECT_CAT_BG, true);
    // 0 is the id that playEffect() gives when nothing was played, so a caller may hand it back
    // without asking first. It must not reach the audio engine.
    tools().stopEffect(0);
    // The message is built only when the check fails, so front() is not called on the empty list.
    EXPECT_TRUE(audioCalls().empty()) << audioCalls().front();

    // The hook reads this flag at each call, so the change works at once on the same object.
    m_soundOn = true;
    const unsigned id = tools().playEffect(EFFECT_ROPE, true);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Minigames/Sound/rope.ogg"});
    tools().playBgMusic(EFFECT_FISH_BG, true);
    EXPECT_EQ(music(), "Minigames/Sound/fishbg.ogg");
}

TEST_F(MiniGToolsTest, TheSoundTableNamesTwentyTwoOggFilesAndItsMusic) {
    int music = 0;
    for (const _MusicEffect& sound : musicDatas) {
        // rfind with position 0 can match only at the start, which makes this a test for the
        // prefix.
        EXPECT_EQ(sound.ogg.rfind("Minigames/Sound/", 0), 0u) << sound.ogg;
        EXPECT_EQ(sound.ogg.substr(sound.ogg.size() - 4), ".ogg");
        music += sound.isMusic;
    }
    EXPECT_EQ(musicDatas[EFFECT_COUNTDOWN].ogg, "Minigames/Sound/321.ogg");
    EXPECT_EQ(music, 6) << "rope, the three game loops and the two end tunes";
    clearAudioCalls();
    tools().preloadAllEffect();
    // The music flag selects the preload call: the rope's sound is preloaded as music, although
    // playEffect() plays it as an effect.
    EXPECT_EQ(audioCalls()[11], "preloadBackgroundMusic Minigames/Sound/rope.ogg");
    EXPECT_EQ(audioCalls()[12], "preloadEffect Minigames/Sound/button.ogg");
}

// Minutes are not padded and seconds take two digits: 125 is 2 times 60 plus 5, so "2:05". Whole
// hours are dropped, which is why 3600 gives "0:00".
TEST_F(MiniGToolsTest, TimeStrings) {
    const std::pair<int, const char*> cases[] = {{125, "2:05"},  {59, "0:59"},   {0, "0:00"},
                                                 {600, "10:00"}, {3600, "0:00"}, {9, "0:09"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MiniGTools::intToTime(seconds), text) << seconds;
}

TEST_F(MiniGToolsTest, AnAnimationTakesAllItsCountedFramesAndNeedsTheFirst) {
    mv::Image image;
    image.initWithColor(4, 4, {255, 255, 255, 255});
    mv::Texture* texture = mv::Texture::create(image);
    // Nine frames are registered but five are asked for, so a result of five shows that the count
    // is the limit and not the number of frames found.
    for (int i = 1; i <= 9; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "test_frame_%02d.png", i);
        mv::SpriteFrameCache::getInstance().addSpriteFrame(
            mv::SpriteFrame::createWithTexture(texture, {0, 0, 4, 4}), name);
    }
    ASSERT_TRUE(tools().addAnimation("test_frame_", "ANI_TEST", 5));
    EXPECT_EQ(mv::AnimationCache::getInstance().getAnimation("ANI_TEST")->getFrames().size(), 5u);
    EXPECT_FLOAT_EQ(mv::AnimationCache::getInstance().getAnimation("ANI_TEST")->getDelayPerUnit(), 0.1f);

    EXPECT_FALSE(tools().addAnimation("missing_frame_", "ANI_MISSING", 5));
    EXPECT_EQ(mv::AnimationCache::getInstance().getAnimation("ANI_MISSING"), nullptr);
    // Both caches are shared by the whole process, so the test frames have to go before other
    // tests run.
    mv::AnimationCache::getInstance().removeAll();
    mv::SpriteFrameCache::getInstance().removeSpriteFrames();
}

// The tree has a leaf directly under the parent and one a level deeper, so a walk that stopped
// early or passed over childless nodes would be noticed.
TEST_F(MiniGToolsTest, PausingANodePausesEveryDescendantLeavesIncluded) {
    m_driver.run(mv::Scene::create());
    mv::Node* parent = mv::Node::create();
    mv::Node* middle = mv::Node::create();
    mv::Node* leaf = mv::Node::create();
    mv::Node* directLeaf = mv::Node::create();
    middle->addChild(leaf);
    parent->addChild(middle);
    parent->addChild(directLeaf);
    m_driver.runningScene()->addChild(parent);
    MiniGTools::pauseNode(parent);
    for (mv::Node* node : {parent, middle, leaf, directLeaf})
        EXPECT_TRUE(node->isPaused());
    MiniGTools::resumeNode(parent);
    for (mv::Node* node : {parent, middle, leaf, directLeaf})
        EXPECT_FALSE(node->isPaused());
}

// The taps come at about 0, 0.3 and 0.6 s, and the second falls into the half second of rest. The
// third also shows that a refused tap does not start the wait again, as it comes only 0.3 s after
// it.
TEST_F(MiniGToolsTest, ADelayEnabledButtonTakesNoSecondTapWithinHalfASecond) {
    m_driver.run(mv::Scene::create());
    mv::Button* button = mv::Button::create("Minigames/Common/btn_close.png");
    ASSERT_NE(button, nullptr);
    button->setName("Button_Test");
    button->setPosition({200, 200});
    int taps = 0;
    button->addTouchEventListener([&taps, button](mv::Ref*, mv::TouchEventType type) {
        if (type == mv::TouchEventType::Ended) {
            ++taps;
            MiniGTools::delayEnableWidget(button);
        }
    });
    m_driver.runningScene()->addChild(button);
    m_driver.tap({200, 200});
    m_driver.runFor(0.3f);
    m_driver.tap({200, 200});
    EXPECT_EQ(taps, 1);
    m_driver.runFor(0.3f);
    m_driver.tap({200, 200});
    EXPECT_EQ(taps, 2);
}

TEST_F(MiniGToolsTest, ThePopAndConfirmStepsCallWhatIsSet) {
    // Only the cleared hook is skipped; the confirming step after it must still be called.
    tools().showPop2Func = nullptr;
    tools().showPop2AndConfirm();
    EXPECT_EQ(m_hookCalls, std::vector<std::string>{"confirmPop"});
    m_hookCalls.clear();
    tools().showPopAd(1.0f);
    EXPECT_EQ(m_hookCalls, std::vector<std::string>{"showPop1"});
}

TEST_F(MiniGToolsTest, LeavingReportsTheResultOnceAndPopsTheModule) {
    openMiniGames();
    EXPECT_EQ(mv::Director::getInstance().getSceneCount(), 2u);
    m_hookCalls.clear();
    tools().returnGameMainScene(MINIGAME_RESULT_WON);
    m_driver.step();
    EXPECT_EQ(m_results, std::vector<int>{1});
    EXPECT_EQ(mv::Director::getInstance().getSceneCount(), 1u);
    // The advert question is answered with false, so no advert call comes between it and the
    // hiding of the banner.
    EXPECT_EQ(m_hookCalls, (std::vector<std::string>{"isShowAdLeaveGame", "hideBannerAd"}));

    // A bare scene is pushed so that the second exit has something to leave. It is popped as
    // before, but the result callback has been used up by the first exit.
    mv::Director::getInstance().pushScene(mv::Scene::create());
    m_driver.step();
    tools().returnGameMainScene(MINIGAME_RESULT_LEFT);
    m_driver.step();
    EXPECT_EQ(m_results, std::vector<int>{1}) << "a second exit reports nothing";
    EXPECT_EQ(mv::Director::getInstance().getSceneCount(), 1u);
}

}  // namespace
