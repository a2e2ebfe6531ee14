/*
 * Checks the two sound engines behind the common AudioEngine interface. SilentAudioEngine keeps
 * volumes, effect ids and a text log of its calls, and the tests compare that log.
 * MixerAudioEngine plays through SDL_mixer from tone files written to a temporary folder. Its
 * effects are decoded on another thread: a first playEffect gives an id at once, and the sound
 * starts when finishDecoding or a Director frame takes the samples in, so tests make one of these
 * happen before they look at channels or memory.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/mixer/MixerAudioEngine.h"
#include "engine/audio/silent/SilentAudioEngine.h"
#include "engine/director/Director.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

TEST(SilentAudioEngine, RecordsEveryCallAndKeepsTheStateCallersAskFor) {
    SilentAudioEngine audio;
    audio.preloadBackgroundMusic("sound/music2.ogg");
    audio.playBackgroundMusic("sound/music2.ogg", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    audio.setBackgroundMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    unsigned a = audio.playEffect("sound/click.ogg", false, 1.0f, 0.0f, 1.0f);
    unsigned b = audio.playEffect("sound/rub.ogg", true, 1.5f, -0.5f, 0.25f);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, a);
    audio.stopEffect(a);
    audio.stopEffect(12345);  // never given: harmless
    EXPECT_EQ(audio.activeEffects(), (std::set<unsigned>{b}));
    audio.setEffectsVolume(-1);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
    audio.stopAllEffects();
    audio.unloadEffect("sound/rub.ogg");
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    const std::vector<std::string> expected = {
        "preloadBackgroundMusic sound/music2.ogg",
        "playBackgroundMusic sound/music2.ogg loop",
        "pauseBackgroundMusic",
        "resumeBackgroundMusic",
        "setBackgroundMusicVolume 1",
        "playEffect sound/click.ogg once pitch=1 pan=0 gain=1 -> 1",
        "playEffect sound/rub.ogg loop pitch=1.5 pan=-0.5 gain=0.25 -> 2",
        "stopEffect 1",
        "stopEffect 12345",
        "setEffectsVolume 0",
        "stopAllEffects",
        "unloadEffect sound/rub.ogg",
        "stopBackgroundMusic release",
    };
    EXPECT_EQ(audio.calls(), expected);
}

TEST(SilentAudioEngine, AFullLogKeepsItsNewestHalf) {
    SilentAudioEngine audio;
    for (size_t i = 0; i < SilentAudioEngine::kKeptCalls; ++i)
        audio.stopEffect(static_cast<unsigned>(i + 1));
    ASSERT_EQ(audio.calls().size(), SilentAudioEngine::kKeptCalls);
    // The call that finds the log full drops the older half and is then added itself, hence half +
    // 1 entries. With a limit of 10, stopEffect 1 to 5 would go, stopEffect 6 would come first and
    // pauseAllEffects sixth and last.
    audio.pauseAllEffects();
    ASSERT_EQ(audio.calls().size(), SilentAudioEngine::kKeptCalls / 2 + 1);
    EXPECT_EQ(audio.calls().front(), "stopEffect " + std::to_string(SilentAudioEngine::kKeptCalls / 2 + 1));
    EXPECT_EQ(audio.calls().back(), "pauseAllEffects");
}

TEST(AudioEngineInstance, TheProgramCanPutTheSilentEngineInPlace) {
    auto silent = std::make_unique<SilentAudioEngine>();
    SilentAudioEngine* raw = silent.get();
    AudioEngine::setInstance(std::move(silent));
    EXPECT_EQ(&AudioEngine::getInstance(), raw);
    AudioEngine::getInstance().playEffect("x.ogg");
    EXPECT_EQ(raw->calls().size(), 1u);
    // The instance took ownership with the move, so raw must not be used from here on. Clearing it
    // also keeps the silent engine from staying in place for later tests.
    AudioEngine::setInstance(nullptr);
}

// A 440 Hz tone, 16-bit stereo at 44.1 kHz, a second long unless told otherwise.
void writeTone(const fs::path& path, uint32_t frames = 44100) {
    const uint32_t rate = 44100;
    std::ofstream out(path, std::ios::binary);
    // Numbers are written in the byte order of the machine, which fits the little-endian WAV
    // format only on a little-endian one.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36. A frame is two 16-bit samples, 4 bytes, so the default
    // tone declares 36 + 176400 = 176436.
    u32(36 + frames * 4);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(frames * 4);
    for (uint32_t i = 0; i < frames; ++i) {
        auto s = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        u16(static_cast<uint16_t>(s));
        u16(static_cast<uint16_t>(s));
    }
}

class MixerAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last 0 keeps a driver already chosen in the environment. This has to happen before a
        // test constructs its engine, because the audio device is open right after that.
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed
        dir = fs::temp_directory_path() / ("marloven_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        writeTone(dir / "tone.wav");
        std::ofstream(dir / "noise.ogg") << "not a sound";
        tone = (dir / "tone.wav").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::string tone;
};

TEST_F(MixerAudioEngineTest, PlaysStopsAndForgetsStaleIds) {
    MixerAudioEngine audio;
    ASSERT_TRUE(audio.isOpen());
    audio.preloadEffect(tone);
    unsigned plain = audio.playEffect(tone, false, 1.0f, 0.0f, 1.0f);
    unsigned pitched = audio.playEffect(tone, true, 2.0f, 0.8f, 0.5f);
    EXPECT_NE(plain, 0u);
    EXPECT_NE(pitched, 0u);
    EXPECT_NE(plain, pitched);
    audio.setEffectsVolume(0.5f);  // reaches the two playing
    audio.stopEffect(plain);
    audio.stopEffect(plain);  // again: harmless
    audio.stopEffect(99999);
    audio.stopAllEffects();
    audio.unloadEffect(tone);
    // The call with a path alone goes through the base type, because an override does not inherit
    // default arguments and hides the base's other overloads.
    AudioEngine& engine = audio;
    EXPECT_NE(engine.playEffect(tone), 0u);  // loads again

    EXPECT_EQ(engine.playEffect((dir / "missing.ogg").string()), 0u);
    // Refused within the call, unlike a file with an Ogg header and a broken body, which gets an
    // id first and fails while decoding.
    EXPECT_EQ(engine.playEffect((dir / "noise.ogg").string()), 0u);
}

TEST_F(MixerAudioEngineTest, DecodedEffectsStayWithinTheirBudgetAndOneStillPlayingIsKept) {
    constexpr size_t kTone = 44100 * 4;  // a second of 16-bit stereo
    std::vector<std::string> tones;
    for (int n = 0; n < 4; ++n) {
        tones.push_back((dir / ("tone" + std::to_string(n) + ".wav")).string());
        writeTone(tones.back());
    }
    // The argument is the budget for decoded samples, here two tones or 352800 bytes.
    MixerAudioEngine audio(2 * kTone);
    ASSERT_TRUE(audio.isOpen());
    audio.preloadEffect(tones[0]);
    audio.preloadEffect(tones[1]);
    audio.finishDecoding();
    EXPECT_EQ(audio.effectBytes(), 2 * kTone);
    audio.preloadEffect(tones[2]);  // the one asked for longest ago goes: tones[0]
    audio.finishDecoding();
    EXPECT_EQ(audio.effectBytes(), 2 * kTone);

    // A looping effect is never freed under the mixer: the others make room around it.
    const unsigned looping = audio.playEffect(tones[1], true, 1.0f, 0.0f, 1.0f);
    ASSERT_NE(looping, 0u);
    // With tones[1] playing, only one tone's worth of room is left for tones[2], tones[3] and
    // tones[0] to share, so two of these three have to go.
    audio.preloadEffect(tones[3]);
    audio.preloadEffect(tones[0]);
    audio.finishDecoding();
    EXPECT_EQ(audio.effectBytes(), 2 * kTone);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // A pitched copy counts too (half as long at twice the speed) and the playing tone stays.
    EXPECT_NE(audio.playEffect(tones[2], false, 2.0f, 0.0f, 1.0f), 0u);
    audio.finishDecoding();
    EXPECT_LE(audio.effectBytes(), 2 * kTone);
    audio.stopEffect(looping);
    audio.unloadEffect(tones[1]);
    EXPECT_LE(audio.effectBytes(), kTone);
}

// Length in bytes of what each channel plays, -1 for a silent one.
std::vector<long> playingLengths() {
    std::vector<long> lengths;
    // Asking Mix_AllocateChannels for -1 only returns the count. Mix_GetChunk gives a channel's
    // last chunk even after it has ended, and that chunk may have been freed, so Mix_Playing is
    // asked first.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        lengths.push_back(Mix_Playing(c) ? static_cast<long>(Mix_GetChunk(c)->alen) : -1);
    return lengths;
}

TEST_F(MixerAudioEngineTest, AFirstPlayStartsWhenItsSoundIsDecodedInTheOrderAskedFor) {
    const std::string shortTone = (dir / "short.wav").string();
    const std::string stopped = (dir / "stopped.wav").string();
    const std::string unloaded = (dir / "unloaded.wav").string();
    writeTone(shortTone, 4410);
    writeTone(stopped);
    writeTone(unloaded);
    // An Ogg header over garbage: handed to the decoding thread, which cannot make sound of it.
    const std::string broken = (dir / "broken.ogg").string();
    std::ofstream(broken) << "OggS and then nothing a decoder could use";
    constexpr long kTone = 44100 * 4, kShort = 4410 * 4;

    MixerAudioEngine audio;
    ASSERT_TRUE(audio.isOpen());
    // These plays loop so that the ones that start are still running when the channels are read,
    // and the two lengths, 176400 and 17640 bytes, tell which sound a channel holds.
    const unsigned first = audio.playEffect(tone, true, 1.0f, 0.0f, 1.0f);
    const unsigned second = audio.playEffect(shortTone, true, 1.0f, 0.0f, 1.0f);
    const unsigned again = audio.playEffect(tone, true, 1.0f, 0.0f, 1.0f);
    const unsigned never = audio.playEffect(stopped, true, 1.0f, 0.0f, 1.0f);
    (void)audio.playEffect(unloaded, true, 1.0f, 0.0f, 1.0f);
    const unsigned failing = audio.playEffect(broken, true, 1.0f, 0.0f, 1.0f);
    for (unsigned id : {first, second, again, never, failing})
        EXPECT_NE(id, 0u);
    // Nothing starts inside the calls that asked: the frames take decoded samples in, not the calls.
    EXPECT_EQ(Mix_Playing(-1), 0);
    // An id counts before its sound has started: stopping or unloading now cancels a play that is
    // still waiting.
    audio.stopEffect(never);
    audio.unloadEffect(unloaded);

    audio.finishDecoding();
    std::vector<long> lengths = playingLengths();
    ASSERT_GE(lengths.size(), 4u);
    // tone was asked for first and third, shortTone second. Both plays of tone start as soon as it
    // is decoded, which puts shortTone on channel 2.
    EXPECT_EQ(lengths[0], kTone);
    EXPECT_EQ(lengths[1], kTone);  // a sound's own plays start together, in the order asked for
    EXPECT_EQ(lengths[2], kShort);
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_EQ(audio.effectBytes(), static_cast<size_t>(2 * kTone + kShort));  // neither stopped nor unloaded

    // The broken sound was logged and played nothing; from now on it answers 0 at once.
    audio.stopEffect(failing);
    EXPECT_EQ(audio.playEffect(broken, false, 1.0f, 0.0f, 1.0f), 0u);
    // A sound already decoded starts within the call.
    audio.stopAllEffects();
    EXPECT_NE(audio.playEffect(shortTone, false, 1.0f, 0.0f, 1.0f), 0u);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerAudioEngineTest, ADecodedSoundIsTakenInByTheFramesWithoutAnotherCall) {
    MixerAudioEngine audio;
    ASSERT_TRUE(audio.isOpen());
    ASSERT_NE(audio.playEffect(tone, false, 1.0f, 0.0f, 1.0f), 0u);
    // Frames run their main-thread work until the decoding thread's result arrives.
    for (int frame = 0; frame < 600 && Mix_Playing(-1) == 0; ++frame) {
        // At 5 ms a round the loop gives the decoder some 3 s and ends as soon as the tone plays;
        // the tone lasts a second, so it is still running at the check below.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Director::getInstance().step(1.0f / 60);
    }
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerAudioEngineTest, BackgroundMusicPlaysUntilStopped) {
    MixerAudioEngine audio;
    ASSERT_TRUE(audio.isOpen());
    audio.preloadBackgroundMusic(tone);
    audio.playBackgroundMusic(tone, true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.setBackgroundMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.3f);
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic((dir / "noise.ogg").string(), false);
    // A file that is not sound leaves the engine without music instead of marking it as playing.
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

}  // namespace
}  // namespace mv
