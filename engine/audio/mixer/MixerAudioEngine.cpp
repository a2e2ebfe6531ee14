#include "engine/audio/mixer/MixerAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace mv {
namespace {
constexpr int kChannels = 32;

int toMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int pitchKey(float pitch) {
    return static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 100.0f));
}
}  // namespace

MixerAudioEngine::MixerAudioEngine(size_t effectBudgetBytes) : m_effectBudget(effectBudgetBytes) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarn("MixerAudioEngine: no audio: %s", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logWarn("MixerAudioEngine: no sound device: %s", Mix_GetError());
        return;
    }
    int frequency = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &m_channelCount);
    m_sampleFormat = format;
    Mix_AllocateChannels(kChannels);
    m_channels.assign(kChannels, {});
    m_open = true;
}

MixerAudioEngine::~MixerAudioEngine() {
    if (!m_open)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [key, sound] : m_sounds)
        Mix_FreeChunk(sound.chunk);
    for (auto& [key, entry] : m_music)
        Mix_FreeMusic(entry.music);
    Mix_CloseAudio();
}

std::string MixerAudioEngine::keyFor(std::string_view path) {
    std::string full = FileUtils::getInstance().fullPathForFilename(path);  // logs a missing name once
    if (full.empty() || m_broken.count(full))
        return {};
    return full;
}

bool MixerAudioEngine::isPlaying(const Mix_Chunk* chunk) const {
    for (size_t c = 0; c < m_channels.size(); ++c) {
        if (Mix_Playing(static_cast<int>(c)) && Mix_GetChunk(static_cast<int>(c)) == chunk)
            return true;
    }
    return false;
}

void MixerAudioEngine::freeLeastRecentlyUsed(const Mix_Chunk* spared) {
    while (m_effectBytes > m_effectBudget) {
        auto oldest = m_sounds.end();
        for (auto it = m_sounds.begin(); it != m_sounds.end(); ++it) {
            if (it->second.chunk != spared &&
                (oldest == m_sounds.end() || it->second.lastUse < oldest->second.lastUse) &&
                !isPlaying(it->second.chunk))
                oldest = it;
        }
        if (oldest == m_sounds.end())
            return;  // everything else is playing: over the budget until it ends
        m_effectBytes -= oldest->second.chunk->alen;
        Mix_FreeChunk(oldest->second.chunk);
        m_sounds.erase(oldest);
    }
}

Mix_Chunk* MixerAudioEngine::keep(std::pair<std::string, int> key, Sound sound) {
    Mix_Chunk* chunk = sound.chunk;
    sound.lastUse = ++m_uses;
    m_effectBytes += chunk->alen;
    m_sounds.emplace(std::move(key), std::move(sound));
    freeLeastRecentlyUsed(chunk);
    return chunk;
}

Mix_Chunk* MixerAudioEngine::effect(const std::string& key, float pitch) {
    int wanted = pitchKey(pitch);
    if (auto it = m_sounds.find({key, wanted}); it != m_sounds.end()) {
        it->second.lastUse = ++m_uses;
        return it->second.chunk;
    }
    Mix_Chunk* source = nullptr;
    if (auto original = m_sounds.find({key, 100}); original != m_sounds.end()) {
        original->second.lastUse = ++m_uses;
        source = original->second.chunk;
    } else {
        std::vector<unsigned char> data = FileUtils::getInstance().getDataFromFile(key);
        SDL_RWops* rw =
            data.empty() ? nullptr : SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        // Decodes the whole sound. The stream is closed here: the mixer leaks it when decoding fails.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
        if (rw)
            SDL_RWclose(rw);
        if (!chunk) {
            logError("MixerAudioEngine: '%s' is not a sound we can play: %s", key.c_str(), Mix_GetError());
            m_broken.insert(key);
            return nullptr;
        }
        source = keep({key, 100}, Sound{chunk, {}});
    }
    if (wanted == 100 || m_sampleFormat != AUDIO_S16SYS)
        return source;  // only 16-bit samples are resampled; play unchanged
    // A pitch of p plays the samples p times as fast: the copy is 1/p as long.
    const size_t frameBytes = static_cast<size_t>(m_channelCount) * 2;
    const size_t frames = source->alen / frameBytes;
    const double step = wanted / 100.0;
    const size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
    Sound copy;
    copy.samples.resize(outFrames * frameBytes);
    const auto* in = reinterpret_cast<const int16_t*>(source->abuf);
    auto* out = reinterpret_cast<int16_t*>(copy.samples.data());
    for (size_t f = 0; f < outFrames; ++f) {
        double at = static_cast<double>(f) * step;
        size_t i = std::min(static_cast<size_t>(at), frames - 1);
        size_t j = std::min(i + 1, frames - 1);
        double t = at - static_cast<double>(i);
        for (int c = 0; c < m_channelCount; ++c) {
            double a = in[i * static_cast<size_t>(m_channelCount) + static_cast<size_t>(c)];
            double b = in[j * static_cast<size_t>(m_channelCount) + static_cast<size_t>(c)];
            out[f * static_cast<size_t>(m_channelCount) + static_cast<size_t>(c)] =
                static_cast<int16_t>(a + (b - a) * t);
        }
    }
    copy.chunk = Mix_QuickLoad_RAW(copy.samples.data(), static_cast<Uint32>(copy.samples.size()));
    if (!copy.chunk)
        return source;
    return keep({key, wanted}, std::move(copy));
}
MixerAudioEngine::Music* MixerAudioEngine::music(const std::string& key) {
    if (auto it = m_music.find(key); it != m_music.end())
        return &it->second;
    Music entry;
    entry.data = std::make_unique<std::vector<unsigned char>>(FileUtils::getInstance().getDataFromFile(key));
    SDL_RWops* rw = entry.data->empty()
                        ? nullptr
                        : SDL_RWFromConstMem(entry.data->data(), static_cast<int>(entry.data->size()));
    entry.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!entry.music) {
        logError("MixerAudioEngine: '%s' is not music we can play: %s", key.c_str(), Mix_GetError());
        m_broken.insert(key);
        return nullptr;
    }
    return &m_music.emplace(key, std::move(entry)).first->second;
}

void MixerAudioEngine::freeMusic(const std::string& key) {
    if (auto it = m_music.find(key); it != m_music.end()) {
        Mix_FreeMusic(it->second.music);
        m_music.erase(it);
    }
}

void MixerAudioEngine::preloadBackgroundMusic(std::string_view path) {
    if (!m_open)
        return;
    if (std::string key = keyFor(path); !key.empty())
        music(key);
}

void MixerAudioEngine::playBackgroundMusic(std::string_view path, bool loop) {
    if (!m_open)
        return;
    std::string key = keyFor(path);
    Music* entry = key.empty() ? nullptr : music(key);
    if (!entry)
        return;
    Mix_VolumeMusic(toMixVolume(m_musicVolume));
    if (Mix_PlayMusic(entry->music, loop ? -1 : 1) != 0) {
        logError("MixerAudioEngine: cannot play '%s': %s", key.c_str(), Mix_GetError());
        return;
    }
    m_currentMusic = key;
}

void MixerAudioEngine::stopBackgroundMusic(bool releaseData) {
    if (!m_open)
        return;
    Mix_HaltMusic();
    if (releaseData && !m_currentMusic.empty())
        freeMusic(m_currentMusic);
    m_currentMusic.clear();
}

void MixerAudioEngine::pauseBackgroundMusic() {
    if (m_open)
        Mix_PauseMusic();
}

void MixerAudioEngine::resumeBackgroundMusic() {
    if (m_open)
        Mix_ResumeMusic();
}

bool MixerAudioEngine::isBackgroundMusicPlaying() const {
    return m_open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void MixerAudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_open)
        Mix_VolumeMusic(toMixVolume(m_musicVolume));
}

void MixerAudioEngine::preloadEffect(std::string_view path) {
    if (!m_open)
        return;
    if (std::string key = keyFor(path); !key.empty())
        effect(key, 1.0f);
}

unsigned MixerAudioEngine::playEffect(std::string_view path, bool loop, float pitch, float pan, float gain) {
    if (!m_open)
        return 0;
    std::string key = keyFor(path);
    Mix_Chunk* chunk = key.empty() ? nullptr : effect(key, pitch);
    if (!chunk)
        return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(m_channels.size())) {
        logWarn("MixerAudioEngine: every channel is busy; '%s' is skipped", key.c_str());
        return 0;
    }
    gain = std::clamp(gain, 0.0f, 1.0f);
    Mix_Volume(channel, toMixVolume(gain * m_effectsVolume));
    pan = std::clamp(pan, -1.0f, 1.0f);
    auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
    if (++m_lastId == 0)
        m_lastId = 1;
    m_channels[static_cast<size_t>(channel)] = {m_lastId, gain};
    return m_lastId;
}

void MixerAudioEngine::stopEffect(unsigned id) {
    if (!m_open || id == 0)
        return;
    for (size_t c = 0; c < m_channels.size(); ++c) {
        // A channel that moved on to another effect has another id: a stale id matches nothing.
        if (m_channels[c].id == id) {
            Mix_HaltChannel(static_cast<int>(c));
            m_channels[c] = {};
        }
    }
}

void MixerAudioEngine::stopAllEffects() {
    if (!m_open)
        return;
    Mix_HaltChannel(-1);
    std::fill(m_channels.begin(), m_channels.end(), Channel{});
}

void MixerAudioEngine::pauseAllEffects() {
    if (m_open)
        Mix_Pause(-1);
}

void MixerAudioEngine::resumeAllEffects() {
    if (m_open)
        Mix_Resume(-1);
}

void MixerAudioEngine::unloadEffect(std::string_view path) {
    if (!m_open)
        return;
    std::string key = FileUtils::getInstance().isFileExist(path)
                          ? FileUtils::getInstance().fullPathForFilename(path)
                          : std::string(path);
    for (auto it = m_sounds.begin(); it != m_sounds.end();) {
        if (it->first.first != key) {
            ++it;
            continue;
        }
        for (size_t c = 0; c < m_channels.size(); ++c) {
            if (Mix_GetChunk(static_cast<int>(c)) == it->second.chunk) {
                Mix_HaltChannel(static_cast<int>(c));
                m_channels[c] = {};
            }
        }
        m_effectBytes -= it->second.chunk->alen;
        Mix_FreeChunk(it->second.chunk);
        it = m_sounds.erase(it);
    }
    m_broken.erase(key);
}

void MixerAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!m_open)
        return;
    for (size_t c = 0; c < m_channels.size(); ++c) {
        if (m_channels[c].id != 0)
            Mix_Volume(static_cast<int>(c), toMixVolume(m_channels[c].gain * m_effectsVolume));
    }
}

}  // namespace mv
