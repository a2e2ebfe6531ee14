#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace mv {

// Sound through SDL2_mixer: effects decoded whole into memory (OGG, MP3, WAV) and mixed on 32
// channels; one streamed music. A pitch other than 1 plays a resampled copy of the effect, made
// once per path and pitch. Opening fails quietly (isOpen false) on machines without a device.
//
// Decoded effects are kept for their next play within a budget of bytes: past it, those played
// longest ago go first (never one still playing), so a long game does not end up holding every
// sound it has played (the game's effects decode to some 22 MiB).
class MixerAudioEngine final : public AudioEngine {
public:
    static constexpr size_t kDefaultEffectBudgetBytes = 6u << 20;  // about 36 s of 44.1 kHz stereo

    explicit MixerAudioEngine(size_t effectBudgetBytes = kDefaultEffectBudgetBytes);
    ~MixerAudioEngine() override;

    bool isOpen() const { return m_open; }
    // The samples of the effects kept decoded (resampled copies included).
    size_t effectBytes() const { return m_effectBytes; }

    void preloadBackgroundMusic(std::string_view path) override;
    void playBackgroundMusic(std::string_view path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    float getBackgroundMusicVolume() const override { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume) override;

    void preloadEffect(std::string_view path) override;
    unsigned playEffect(std::string_view path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void unloadEffect(std::string_view path) override;
    float getEffectsVolume() const override { return m_effectsVolume; }
    void setEffectsVolume(float volume) override;

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        std::vector<unsigned char> samples;  // owned samples of a resampled copy
        unsigned long lastUse = 0;           // m_uses when it was last asked for
    };
    struct Music {
        Mix_Music* music = nullptr;
        std::unique_ptr<std::vector<unsigned char>> data;  // SDL_mixer streams from it
    };
    struct Channel {
        unsigned id = 0;
        float gain = 1;
    };

    Mix_Chunk* effect(const std::string& key, float pitch);
    Mix_Chunk* keep(std::pair<std::string, int> key, Sound sound);
    void freeLeastRecentlyUsed(const Mix_Chunk* spared);
    bool isPlaying(const Mix_Chunk* chunk) const;
    Music* music(const std::string& key);
    std::string keyFor(std::string_view path);
    void freeMusic(const std::string& key);

    bool m_open = false;
    int m_sampleFormat = 0;
    int m_channelCount = 2;
    std::map<std::pair<std::string, int>, Sound> m_sounds;  // (full path, pitch in hundredths)
    size_t m_effectBudget;
    size_t m_effectBytes = 0;
    unsigned long m_uses = 0;
    std::map<std::string, Music> m_music;
    std::string m_currentMusic;
    std::vector<Channel> m_channels;
    std::set<std::string> m_broken;
    unsigned m_lastId = 0;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

}  // namespace mv
