/*
 * Drives the loading and home screens in simulated time and checks what they show, play and ask of
 * the host. Tests put a scene into the driver, advance it by fractions of a second and then look
 * up forms, widgets and recorded calls. The waits are chosen to land just before or just after a
 * moment at which a screen acts, so changing one can move a check to the wrong side of it.
 * Recorded host and audio calls pile up, which is why they are cleared right before the action
 * being measured.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/GUI/support/ScreenTest.h"
#include "GUI/GameScene.h"
#include "GUI/Loading/HomeForm.h"
#include "GUI/Loading/LoadingForm.h"
#include "GUI/UIManager.h"
#include "SoundManager/SoundManage.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

class LoadingHomeTest : public ScreenTest {
protected:
    void showHome() { m_driver.run(HomeForm::scene()); }
    // Counts exact matches of the file name in the recorded effects. Tests that compare the count
    // clear the audio record first, or earlier plays would be included.
    int plays(const std::string& file) {
        const auto played = effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), file));
    }
};

TEST_F(LoadingHomeTest, TheLoadingScreenGivesWayToTheHomeScreenAfterTwoSeconds) {
    m_driver.run(LoadingForm::scene());
    // Stops just short of the two-second switch; the later 0.15 s brings the total to 2.05 s and
    // crosses it.
    m_driver.runFor(1.9f);
    // Headless frames come faster than the worker decodes: what is left is finished, as the
    // loading screen's end does.
    auto* loading = dynamic_cast<LoadingForm*>(UIManager::instance()->findForm(WINDOW_LOADING));
    ASSERT_NE(loading, nullptr);
    loading->finishPreloading();
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_LOADING), nullptr);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_HOME), nullptr);
    // Forgets the calls made so far, so that hideNativeAd below has to come from the switch
    // itself.
    clearHostCalls();
    m_driver.runFor(0.15f);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_LOADING), nullptr);
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_HOME), nullptr);
    EXPECT_GE(hostCallCount("hideNativeAd"), 1);
    EXPECT_EQ(music(), "sound/music_home.ogg");
}

TEST_F(LoadingHomeTest, TheLoadingScreenDecodesWhatTheHomeScreenDrawsFirstAndTheHomeScreenKeepsIt) {
    // Starts from an empty cache, so a picture left by an earlier test cannot pass for one the
    // loading screen decoded.
    mv::TextureCache::getInstance().removeAllTextures();
    const std::vector<std::string> pictures = HomeForm::firstPictures();
    ASSERT_FALSE(pictures.empty());
    const auto isPage = [](const std::string& name) { return name == "skeleton/home/home.png"; };
    EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), isPage)) << "the skeletons' shared atlas page";
    // Ready to draw: decoded, or on a loaded sheet's page (whose own file then is not read).
    const auto ready = [](const std::string& picture) {
        // A picture found on a sheet must have no texture under its own name, so this also catches
        // one that was decoded twice: from its own file and as part of the page.
        mv::SpriteFrame* frame = mv::SpriteFrameCache::getInstance().findSpriteFrame(picture);
        mv::TextureCache& textures = mv::TextureCache::getInstance();
        return frame ? textures.getTextureForKey(picture) == nullptr
                     : textures.getTextureForKey(picture) != nullptr;
    };
    m_driver.run(LoadingForm::scene());
    m_driver.runFor(1.9f);
    // Headless frames come faster than the worker decodes: what is left is finished, as the
    // loading screen's end does.
    auto* loading = dynamic_cast<LoadingForm*>(UIManager::instance()->findForm(WINDOW_LOADING));
    ASSERT_NE(loading, nullptr);
    loading->finishPreloading();
    EXPECT_NE(mv::SpriteFrameCache::getInstance().findSpriteFrame("skeleton/home/home.png"), nullptr)
        << "the home screen's sheet";
    for (const std::string& picture : pictures)
        EXPECT_TRUE(ready(picture)) << picture;
    // The loading screen's purge of unused textures comes after the home screen took its pictures.
    m_driver.runFor(0.6f);
    // 1.9 s plus 0.6 s is 2.5 s, past the switch, so the second round of checks sees the pictures
    // in the home screen's hands.
    ASSERT_NE(UIManager::instance()->findForm(WINDOW_HOME), nullptr);
    for (const std::string& picture : pictures)
        EXPECT_TRUE(ready(picture)) << picture;
}

TEST_F(LoadingHomeTest, TheStartButtonWaitsOneSecondAndStartsOneSwitchOnly) {
    showHome();
    clearAudioCalls();
    const mv::Vec2 start = centreOf(findVisible("Panel_2"));
    m_driver.tap(start);
    // Both early taps must be dropped. Had the one at 0.5 s counted, its switch would be due about
    // a second later, near 1.5 s, and the run goes on to 1.7 s.
    m_driver.runFor(0.5f);
    m_driver.tap(start);
    m_driver.runFor(1.2f);
    EXPECT_EQ(GameScene::running(), nullptr) << "nothing during the first second";
    EXPECT_EQ(plays("sound/start_button.ogg"), 0);

    // This tap is accepted and the switch follows between 0.95 s and 1.05 s later. The two further
    // taps fall inside that wait and must not start another.
    tapWidget("Panel_2");
    m_driver.tap(start);
    m_driver.runFor(0.95f);
    m_driver.tap(start);
    m_driver.runFor(0.1f);
    GameScene* play = GameScene::running();
    ASSERT_NE(play, nullptr);
    // Long enough for a switch set off by one of the extra taps to show up as a different
    // GameScene.
    m_driver.runFor(2.0f);
    EXPECT_EQ(GameScene::running(), play) << "no second switch";
    EXPECT_EQ(plays("sound/start_button.ogg"), 1);
}

TEST_F(LoadingHomeTest, SoundComesBackWithTheHomeMusicEvenAfterTheHall) {
    startGameScene();
    ASSERT_EQ(music(), "sound/music_hall.ogg");
    showHome();
    EXPECT_EQ(music(), "sound/music_home.ogg");
    // The button is named after the state it shows: tapping Btn_SoundOn turns the sound off and
    // puts Btn_SoundOff in its place.
    tapWidget("Btn_SoundOn");
    EXPECT_EQ(music(), "");
    EXPECT_FALSE(SoundManage::instance()->isSoundOn());
    EXPECT_NE(findShown("Btn_SoundOff"), nullptr);
    tapWidget("Btn_SoundOff");
    EXPECT_EQ(music(), "sound/music_home.ogg");
    EXPECT_NE(findShown("Btn_SoundOn"), nullptr);
}

TEST_F(LoadingHomeTest, TheHiddenMoreGameButtonOnlyMarksTheOptionalAdvert) {
    for (bool optional : {false, true}) {
        SCOPED_TRACE(optional);
        // The answer is set and the record cleared before the home screen starts, because starting
        // it is what may call showOptAD.
        setHostAnswer("canShowOptAD", optional);
        clearHostCalls();
        showHome();
        EXPECT_EQ(findVisible("Btn_MoreGame"), nullptr);
        EXPECT_EQ(hostCallCount("showOptAD"), optional ? 1 : 0);
    }
}

TEST_F(LoadingHomeTest, EachCircleEffectStaysCentredOnItsOwnImage) {
    showHome();
    for (const char* name : {"Img_MoreGame", "Img_Giftbox"}) {
        SCOPED_TRACE(name);
        mv::Node* image = findVisible(name);
        ASSERT_NE(image, nullptr);
        mv::Node* effect = image->getChildByName("Node_CircleEffect");
        ASSERT_NE(effect, nullptr);
        const mv::Size& size = image->getContentSize();
        // The position is relative to the image, so half its width and height is its centre.
        EXPECT_EQ(effect->getPosition(), (mv::Vec2{size.width / 2, size.height / 2}));
        auto* particles = effect->getChildByName<mv::ParticleSystem>("Particle_1");
        ASSERT_NE(particles, nullptr);
        EXPECT_EQ(particles->getPositionType(), mv::ParticleSystem::PositionType::FREE);
    }
    mv::Node* particles =
        findVisible("Img_MoreGame")->getChildByName("Node_CircleEffect")->getChildByName("Particle_1");
    const mv::Vec2 before = particles->getPosition();
    m_driver.runFor(0.3f);
    EXPECT_NE(particles->getPosition(), before) << "the emitter circles the image";
}

TEST_F(LoadingHomeTest, TheBackKeyOnTheFirstScreensAsksTheHostToExit) {
    for (bool home : {false, true}) {
        SCOPED_TRACE(home);
        m_driver.run(home ? HomeForm::scene() : LoadingForm::scene());
        // Cleared after the scene is running, so that the exit request and the farewell voice are
        // counted from the key press alone.
        clearHostCalls();
        clearAudioCalls();
        m_driver.pressBack();
        EXPECT_EQ(hostCallCount("ExitAD"), 1);
        EXPECT_EQ(plays("sound/voice_bye.ogg"), 1);
    }
}

}  // namespace
