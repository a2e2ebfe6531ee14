#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace mv {

// Plays nothing and writes down every call, one line each, for tests and muted runs. It keeps
// the state a caller can ask for: the music playing (until stopped: it cannot know a length), the
// volumes, the effects started and not stopped. It reads no file.
class SilentAudioEngine final : public AudioEngine {
public:
    // The calls written down are the newest ones: once there are this many, the older half goes
    // (ten headless game days make some 11,000 calls, which would otherwise stay to the end).
    static constexpr size_t kKeptCalls = 4096;

    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // Ids of effects started and not stopped (looping or not).
    const std::set<unsigned>& activeEffects() const { return m_active; }
    const std::string& currentMusic() const { return m_music; }

    void preloadBackgroundMusic(std::string_view path) override;
    void playBackgroundMusic(std::string_view path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return !m_music.empty() && !m_musicPaused; }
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
    void record(std::string line);
    void open(std::string_view path);

    std::vector<std::string> m_calls;
    std::set<unsigned> m_active;
    std::set<std::string, std::less<>> m_opened;
    std::string m_music;
    bool m_musicPaused = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    unsigned m_lastId = 0;
};

}  // namespace mv
