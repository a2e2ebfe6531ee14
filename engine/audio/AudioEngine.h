#pragma once

#include <memory>
#include <string_view>

namespace mv {

// The engine's sound: one background music and any number of effects, named by asset path.
// Volumes are 0..1 and apply to sounds already playing. Effects play with a loop flag, a pitch
// (1 is unchanged, 2 an octave up), a pan (-1 left .. 1 right) and a gain, and answer a non-zero
// id for stopping them; 0 means nothing plays (a missing or unreadable sound, logged once by
// name; a backend that decodes in the background may find a sound unreadable after answering its
// id, which then plays nothing). Stopping an id that has finished or was never given is harmless.
//
// Backends: SDL2_mixer (engine/audio/mixer) and a silent one that records every call
// (engine/audio/silent), for tests, headless runs and machines without a sound device.
class AudioEngine {
public:
    // The process's engine: the one set with setInstance, else the mixer when a sound device
    // opens, else the silent one.
    static AudioEngine& getInstance();
    // Replaces the process's engine (the program picks silent for --mute); null puts the default
    // choice back for the next getInstance.
    static void setInstance(std::unique_ptr<AudioEngine> engine);

    AudioEngine() = default;
    virtual ~AudioEngine() = default;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    virtual void preloadBackgroundMusic(std::string_view path) = 0;
    // Replaces the music playing; `loop` false plays it once.
    virtual void playBackgroundMusic(std::string_view path, bool loop) = 0;
    // `releaseData` also frees the music's data (the next play loads it again).
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    virtual void preloadEffect(std::string_view path) = 0;
    virtual unsigned playEffect(std::string_view path, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    // Stops the effect wherever it plays and frees its data.
    virtual void unloadEffect(std::string_view path) = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace mv
