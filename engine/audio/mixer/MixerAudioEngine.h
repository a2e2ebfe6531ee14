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

class EffectDecoder;

// Sound through SDL2_mixer: effects decoded whole into memory (OGG, MP3, WAV) and mixed on 32
// channels; one streamed music. A pitch other than 1 plays a resampled copy of the effect, made
// once per path and pitch. Opening fails quietly (isOpen false) on machines without a device.
//
// Effects are decoded on a thread of their own (EffectDecoder), so that no frame waits for one.
// A play asked for while its sound decodes answers its id at once and starts at the start of the
// first frame after its samples arrive (the frames take them in), in the order asked for;
// stopping the id before then means it never starts. Preloading only starts the decoding. A file
// whose first bytes name no format the decoder knows, or any sound on a machine where no thread
// can be started, is decoded at once as before; a sound that fails to decode later is logged and
// plays nothing (its ids stay harmless), and it answers 0 from then on.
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
    // Waits for every effect being decoded and starts the plays that waited for them.
    void finishDecoding();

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
    // A play waiting for its sound's samples.
    struct PendingPlay {
        unsigned id = 0;
        std::string key;
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1;
        bool paused = false;
    };

    // The effect at this pitch if its samples are here (making the pitched copy), else null.
    Mix_Chunk* keptEffect(const std::string& key, float pitch);
    // The effect at this pitch, decoding it now if need be; null for a broken sound.
    Mix_Chunk* effect(const std::string& key, float pitch);
    Mix_Chunk* decodeNow(const std::string& key, const std::vector<unsigned char>& data);
    // Starts decoding on the decoding thread; false when the sound must be decoded at once.
    bool decodeLater(const std::string& key);
    void takeDecoded();
    unsigned nextId();
    unsigned start(const std::string& key, Mix_Chunk* chunk, unsigned id, bool loop, float pan, float gain);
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
    std::unique_ptr<EffectDecoder> m_decoder;
    std::map<std::string, unsigned> m_decoding;  // full path -> ticket of its decode in flight
    std::map<unsigned, std::string> m_ticketKeys;
    std::vector<PendingPlay> m_pendingPlays;  // in the order asked for
    // Outlived by the frames' work that takes decoded sounds in: that work asks it first.
    std::shared_ptr<MixerAudioEngine*> m_self;
    unsigned m_lastId = 0;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

}  // namespace mv
