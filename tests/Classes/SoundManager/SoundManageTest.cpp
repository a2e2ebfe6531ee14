/*
 * Plays, stops and switches sounds through SoundManage and compares the text lines a recording
 * audio engine logs for it, so both the order and the arguments of the calls are checked. The
 * on/off switch is kept in the save store and read when a SoundManage is made, which is why a test
 * that starts with sound off saves the switch first. While sound is off, requests are remembered
 * rather than played, and switching on turns what is still remembered into engine calls. Tests
 * empty the log between steps to look at one step at a time.
 */
#include "SoundManager/SoundManage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/Common/support/TemporarySaveFolder.h"
#include "Common/SaveManage.h"
#include "engine/audio/silent/SilentAudioEngine.h"
#include "engine/storage/UserDefault.h"

namespace {

using Calls = std::vector<std::string>;

// Against the recording audio engine and the game's own catalogue: music 1 "music_home", 2
// "music_hall", 3 "music_making"; effect 50 the button tap, 62 the looping floor cleaner.
//
// Each test makes its own SoundManage directly: instance() is never called in this program, so
// the singleton's check of a second instance does not apply.
class SoundManageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The raw pointer is taken before the move, because the unique_ptr is empty once the
        // engine has been handed over. m_audio owns nothing and is good until TearDown replaces
        // the instance. A new engine per test also makes effect handles start again at 1.
        auto engine = std::make_unique<mv::SilentAudioEngine>();
        m_audio = engine.get();
        mv::AudioEngine::setInstance(std::move(engine));
    }
    void TearDown() override { mv::AudioEngine::setInstance(nullptr); }

    // The store as a previous run left it.
    static void saveSwitch(bool on) { SaveManage::instance()->setBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, on); }
    // Hands over the calls logged since the last take. The list is copied before the log is
    // cleared, so an expectation sees just the step before it.
    Calls takeCalls() {
        Calls calls = m_audio->calls();
        m_audio->clearCalls();
        return calls;
    }

    TemporarySaveFolder m_folder;
    mv::SilentAudioEngine* m_audio = nullptr;
};

const std::string kHallMusic = "playBackgroundMusic sound/music_hall.ogg loop";
const std::string kMakingMusic = "playBackgroundMusic sound/music_making.ogg loop";
// The number after the arrow is the handle the engine gave that playing, so the same effect played
// twice gives "-> 1" and then "-> 2".
std::string cleanerPlayed(int id) {
    return "playEffect sound/cleaner_spray.ogg loop pitch=1 pan=0 gain=1 -> " + std::to_string(id);
}

TEST_F(SoundManageTest, TheSwitchStartsOnAndIsReadFromTheStore) {
    EXPECT_TRUE(SoundManage().isSoundOn());
    // The second SoundManage is made after this write and sees it; the first one found nothing
    // saved and took the default, on.
    saveSwitch(false);
    EXPECT_FALSE(SoundManage().isSoundOn());
}

TEST_F(SoundManageTest, SoundOffIsSilentAndSwitchingOnRestartsTheScreensMusicAndLoop) {
    saveSwitch(false);
    SoundManage sound;
    sound.playMusic(3);
    sound.playSound(62, true, true);
    sound.playSound(50, false, false);
    EXPECT_TRUE(takeCalls().empty());

    // From the in-game menu on a making screen: the making music comes back, not the hall's.
    sound.setDefaultScene(1);
    sound.setSoundOn(true);
    // Handle 1 shows that no effect reached the engine while sound was off. The button tap, asked
    // for with both flags false, is not brought back.
    EXPECT_EQ(takeCalls(), (Calls{kMakingMusic, cleanerPlayed(1)}));
    EXPECT_TRUE(sound.isSoundOn());
    // A second UserDefault reads the file itself, so the value must have reached the disk. The
    // fallback is false, so a missing key fails the test.
    mv::UserDefault onDisk(m_folder.storeFile());
    EXPECT_TRUE(onDisk.getBoolForKey("SAVE_ID_BOOL_IS_SOUND_ON", false));
}

TEST_F(SoundManageTest, WithNoMusicAskedForSwitchingOnPlaysTheDefaultScenesMusic) {
    saveSwitch(false);
    // No music was asked for, so the scene picks it: 0 gives the home music, while 1 and 5 both
    // give the hall's.
    const struct {
        int scene;
        std::string music;
    } cases[] = {{0, "playBackgroundMusic sound/music_home.ogg loop"}, {1, kHallMusic}, {5, kHallMusic}};
    for (const auto& c : cases) {
        SoundManage sound;
        sound.setDefaultScene(c.scene);
        sound.setSoundOn(true);
        EXPECT_EQ(takeCalls(), (Calls{c.music})) << c.scene;
        // Switching on has also saved the switch as on. It is put back so that the next case's
        // SoundManage starts off again.
        saveSwitch(false);
        takeCalls();
    }
}

TEST_F(SoundManageTest, SwitchingToTheStateItIsInChangesNothing) {
    SoundManage sound;
    sound.playMusic(2);
    takeCalls();
    // A repeated "on" must not restart the music that is playing.
    sound.setSoundOn(true);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(m_audio->currentMusic(), "sound/music_hall.ogg");

    sound.setSoundOn(false);
    takeCalls();
    sound.setSoundOn(false);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_FALSE(sound.isSoundOn());
}

TEST_F(SoundManageTest, SwitchingOffStopsTheMusicAndTheRememberedLoopUntilSwitchedOn) {
    SoundManage sound;
    sound.playMusic(2);
    sound.playSound(62, true, true);
    takeCalls();

    sound.setSoundOn(false);
    EXPECT_EQ(takeCalls(), (Calls{"stopBackgroundMusic", "stopEffect 1"}));
    EXPECT_TRUE(m_audio->currentMusic().empty());
    TemporarySaveFolder::restart();
    // The fallback is true, so false can come from nothing but the saved value.
    EXPECT_FALSE(SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, true));

    sound.setSoundOn(true);
    // The loop is played anew rather than resumed, hence handle 2 after handle 1 was stopped.
    EXPECT_EQ(takeCalls(), (Calls{kHallMusic, cleanerPlayed(2)}));
}

TEST_F(SoundManageTest, AKeptLoopKeepsItsFirstHandleByIdAndTheLatestAsCurrent) {
    SoundManage sound;
    sound.playSound(62, true, true);
    sound.playSound(62, true, true);
    takeCalls();
    sound.stopSound(62);
    // The two playings got handles 1 and 2. Stopping by id uses the first handle kept for 62; the
    // stop without an id, below, uses the latest, 2.
    EXPECT_EQ(takeCalls(), (Calls{"stopEffect 1", "stopAllEffects"}));
    sound.stopSound();
    EXPECT_EQ(takeCalls(), (Calls{"stopEffect 2", "stopAllEffects"}));
    sound.stopSound(62);  // no longer kept
    EXPECT_EQ(takeCalls(), (Calls{"stopAllEffects"}));
}

TEST_F(SoundManageTest, StoppingWithNothingRememberedStillStopsEveryEffect) {
    SoundManage sound;
    sound.playSound(50, false, false);
    takeCalls();
    sound.stopSound();
    EXPECT_EQ(takeCalls(), (Calls{"stopAllEffects"}));
}

TEST_F(SoundManageTest, AStopAskedForWhileOffIsNotUndoneBySwitchingOn) {
    SoundManage sound;
    sound.playSound(62, true, true);
    sound.setSoundOn(false);
    sound.stopSound();  // the screen changed while sound was off
    takeCalls();
    sound.setSoundOn(true);
    // Only the loop was forgotten. No music was ever asked for, so the default scene's music
    // starts, which is the home music when no scene has been set.
    EXPECT_EQ(takeCalls(), (Calls{"playBackgroundMusic sound/music_home.ogg loop"}));
}

TEST_F(SoundManageTest, AStoppedMusicStaysStoppedAfterSwitchingOn) {
    SoundManage sound;
    sound.playMusic(2);
    sound.stopMusic();
    sound.setSoundOn(false);
    takeCalls();
    sound.setSoundOn(true);
    // Music that was stopped on purpose differs from music never asked for: the id is 0, but the
    // default scene's music does not step in.
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(sound.getCurrentMusicID(), 0);
}

TEST_F(SoundManageTest, UnknownIdsPlayNothingAndLeaveTheRememberedEffect) {
    SoundManage sound;
    sound.playSound(62, true, true);
    sound.playMusic(2);
    takeCalls();
    sound.playSound(9999, true, true);
    sound.playMusic(9999);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(sound.getCurrentMusicID(), 2);
    sound.stopSound();
    // Handle 1 is still the remembered one, so the failed request for 9999 did not replace or
    // clear it.
    EXPECT_EQ(takeCalls(), (Calls{"stopEffect 1", "stopAllEffects"}));
}

TEST_F(SoundManageTest, StopAllSoundStopsEveryKeptLoop) {
    SoundManage sound;
    sound.playSound(62, true, true);
    sound.playSound(63, true, true);
    takeCalls();
    sound.stopAllSound();
    EXPECT_EQ(takeCalls(), (Calls{"stopEffect 1", "stopEffect 2", "stopAllEffects"}));
}

TEST_F(SoundManageTest, PreloadingAndUnloadingByScene) {
    SoundManage sound;
    sound.preLoadByScene(2);
    Calls preloaded = takeCalls();
    ASSERT_FALSE(preloaded.empty());
    EXPECT_EQ(preloaded.front(), "preloadBackgroundMusic sound/music_hall.ogg");
    // Starts at 1 because the music is at the front. rfind with position 0 can match at the start
    // alone, which makes it a prefix test.
    for (size_t i = 1; i < preloaded.size(); ++i)
        EXPECT_EQ(preloaded[i].rfind("preloadEffect sound/", 0), 0u) << preloaded[i];

    sound.unLoadByScene(2);
    Calls unloaded = takeCalls();
    // One line fewer than was preloaded: the effects are unloaded, the music is not.
    EXPECT_EQ(unloaded.size(), preloaded.size() - 1);
    for (const std::string& line : unloaded)
        EXPECT_EQ(line.rfind("unloadEffect sound/", 0), 0u) << line;
}

TEST_F(SoundManageTest, VolumesGoToTheAudioEngine) {
    SoundManage sound;
    sound.setBackgroundMusicVolume(0.25f);
    sound.setEffectsVolume(0.5f);
    // Read after both volumes were set, so setting the effects volume must have left the music
    // volume alone.
    EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(sound.getEffectsVolume(), 0.5f);
}

}  // namespace
