/*
 * Plays music and effects through SDL_mixer and caches what it decodes, keyed by full path, and
 * for effects by pitch too. An effect already in m_sounds starts at once; otherwise its bytes go
 * to the EffectDecoder and the play waits in m_pendingPlays until takeDecoded, posted to the main
 * thread, stores the sound and starts it. When background decoding is not possible, the sound is
 * decoded within the call. m_channels records which id and gain each mixer channel was last given,
 * which is how stopping and volume changes find their sounds. Files that fail to decode go into
 * m_broken and are not tried again until unloadEffect clears them.
 */
#include "engine/audio/mixer/MixerAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/audio/mixer/EffectDecoder.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"

namespace mv {
namespace {
// The number of effects that can sound at once; start skips a play that finds them all busy.
constexpr int kChannels = 32;

int toMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Pitch in whole hundredths, limited to 25..400, so that nearly equal pitches share one cached
// copy: 1.5 gives 150, while 1.004 gives 100, the key of the unchanged sound.
int pitchKey(float pitch) {
    return static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 100.0f));
}

bool startsWith(const std::vector<unsigned char>& data, size_t at, std::string_view magic) {
    return data.size() >= at + magic.size() && std::memcmp(data.data() + at, magic.data(), magic.size()) == 0;
}

// The formats the game's sounds come in, told by their first bytes. Anything else is decoded at
// once, so that whatever the mixer makes of it is known to the caller.
bool isKnownSoundFormat(const std::vector<unsigned char>& data) {
    return startsWith(data, 0, "OggS") || (startsWith(data, 0, "RIFF") && startsWith(data, 8, "WAVE"));
}

// Decodes the whole sound. The stream is closed here: the mixer leaks it when decoding fails.
Mix_Chunk* decodeSound(const std::vector<unsigned char>& data, std::string& error) {
    // This works on its arguments alone, with no engine state, so it can run on the decoding
    // thread as well as on the caller's.
    SDL_RWops* rw = data.empty() ? nullptr : SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw)
        SDL_RWclose(rw);
    if (!chunk)
        error = data.empty() ? "no data" : Mix_GetError();
    return chunk;
}
}  // namespace

// Each failure returns with m_open still false, which turns the play, stop and pause calls into
// no-ops; AudioEngine::getInstance reads it to choose the silent engine instead.
MixerAudioEngine::MixerAudioEngine(size_t effectBudgetBytes)
    : m_effectBudget(effectBudgetBytes), m_self(std::make_shared<MixerAudioEngine*>(this)) {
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
    // The pitch copies are computed from the channel count and sample format that the mixer
    // reports here, not from the ones asked for.
    Mix_QuerySpec(&frequency, &format, &m_channelCount);
    m_sampleFormat = format;
    Mix_AllocateChannels(kChannels);
    // The index in m_channels is the mixer's channel number, so both must have the same size.
    m_channels.assign(kChannels, {});
    m_open = true;
}

MixerAudioEngine::~MixerAudioEngine() {
    *m_self = nullptr;
    // Ends the decoding thread before the device is closed, because decoding converts the samples
    // to the format of the open device.
    m_decoder.reset();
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

// Empty means there is nothing to play: the file is missing or has already failed to decode. As
// failed files stop here, their error is not logged at every play.
std::string MixerAudioEngine::keyFor(std::string_view path) {
    std::string full = FileUtils::getInstance().fullPathForFilename(path);  // logs a missing name once
    if (full.empty() || m_broken.count(full))
        return {};
    return full;
}

bool MixerAudioEngine::isPlaying(const Mix_Chunk* chunk) const {
    for (size_t c = 0; c < m_channels.size(); ++c) {
        // Mix_GetChunk still answers the last chunk after a channel has finished, so Mix_Playing
        // is needed as well. A paused channel counts as playing, which keeps its samples from
        // being freed.
        if (Mix_Playing(static_cast<int>(c)) && Mix_GetChunk(static_cast<int>(c)) == chunk)
            return true;
    }
    return false;
}

// Frees the sounds unused for longest until the total fits the budget, passing over `spared`,
// which the caller is about to use, and those playing. With a budget of 100 and sizes 60, 30 and a
// new 40, the total of 130 drops to 70 once the 60, used first, is freed.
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

// Takes over the chunk and counts its bytes. The key must not be in m_sounds yet: emplace would
// then insert nothing although the bytes were added. The callers get here only after a lookup has
// failed.
Mix_Chunk* MixerAudioEngine::keep(std::pair<std::string, int> key, Sound sound) {
    Mix_Chunk* chunk = sound.chunk;
    sound.lastUse = ++m_uses;
    m_effectBytes += chunk->alen;
    m_sounds.emplace(std::move(key), std::move(sound));
    freeLeastRecentlyUsed(chunk);
    return chunk;
}

Mix_Chunk* MixerAudioEngine::decodeNow(const std::string& key, const std::vector<unsigned char>& data) {
    std::string error;
    Mix_Chunk* chunk = decodeSound(data, error);
    if (!chunk) {
        logError("MixerAudioEngine: '%s' is not a sound we can play: %s", key.c_str(), error.c_str());
        m_broken.insert(key);
        return nullptr;
    }
    // 100 is the pitchKey of the sound as decoded, from which the other pitches are made.
    return keep({key, 100}, Sound{chunk, {}});
}

// Gets the sound within the call, decoding it if need be; the second lookup makes the pitched copy
// from the original just stored.
Mix_Chunk* MixerAudioEngine::effect(const std::string& key, float pitch) {
    if (Mix_Chunk* kept = keptEffect(key, pitch))
        return kept;
    if (!decodeNow(key, FileUtils::getInstance().getDataFromFile(key)))
        return nullptr;
    return keptEffect(key, pitch);
}

// Answers the sound at the wanted pitch, making the copy if only the original is in memory. Null
// means that the original is not there and has to be decoded, not that the file is bad.
Mix_Chunk* MixerAudioEngine::keptEffect(const std::string& key, float pitch) {
    int wanted = pitchKey(pitch);
    if (auto it = m_sounds.find({key, wanted}); it != m_sounds.end()) {
        it->second.lastUse = ++m_uses;
        return it->second.chunk;
    }
    auto original = m_sounds.find({key, 100});
    if (original == m_sounds.end())
        return nullptr;
    original->second.lastUse = ++m_uses;
    Mix_Chunk* source = original->second.chunk;
    if (wanted == 100 || m_sampleFormat != AUDIO_S16SYS)
        return source;  // only 16-bit samples are resampled; play unchanged
    // A pitch of p plays the samples p times as fast: the copy is 1/p as long.
    const size_t frameBytes = static_cast<size_t>(m_channelCount) * 2;
    // A frame is one 16-bit sample for each channel, 4 bytes in stereo. At a pitch of 1.5, 3000
    // frames become 2000.
    const size_t frames = source->alen / frameBytes;
    const double step = wanted / 100.0;
    const size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
    Sound copy;
    copy.samples.resize(outFrames * frameBytes);
    const auto* in = reinterpret_cast<const int16_t*>(source->abuf);
    auto* out = reinterpret_cast<int16_t*>(copy.samples.data());
    // Each output frame is blended from the two source frames around its position. At a pitch of
    // 1.5, frame 3 falls at 4.5, halfway between source frames 4 and 5. An empty source gives no
    // output frames, so frames - 1 is not reached with 0.
    for (size_t f = 0; f < outFrames; ++f) {
        double at = static_cast<double>(f) * step;
        size_t i = std::min(static_cast<size_t>(at), frames - 1);
        // When slowing down, the last positions lie past the final frame, which is then repeated:
        // at half speed 10 frames become 20, and frame 19 falls at 9.5.
        size_t j = std::min(i + 1, frames - 1);
        double t = at - static_cast<double>(i);
        for (int c = 0; c < m_channelCount; ++c) {
            double a = in[i * static_cast<size_t>(m_channelCount) + static_cast<size_t>(c)];
            double b = in[j * static_cast<size_t>(m_channelCount) + static_cast<size_t>(c)];
            out[f * static_cast<size_t>(m_channelCount) + static_cast<size_t>(c)] =
                static_cast<int16_t>(a + (b - a) * t);
        }
    }
    // The mixer does not copy these samples, so the buffer has to live as long as the chunk; that
    // is why both are stored in one Sound.
    copy.chunk = Mix_QuickLoad_RAW(copy.samples.data(), static_cast<Uint32>(copy.samples.size()));
    if (!copy.chunk)
        return source;
    // The source must not be used after this, as making room for the copy may free it.
    return keep({key, wanted}, std::move(copy));
}

// True means that a result will land in takeDecoded, so a play can wait for it; false means that
// the caller has to decode at once.
bool MixerAudioEngine::decodeLater(const std::string& key) {
    // One decode serves all the plays that ask for the sound meanwhile.
    if (m_decoding.count(key))
        return true;
    if (!m_decoder) {
        // The director is asked for here, on the main thread, and outlives every engine.
        Director& director = Director::getInstance();
        // The posted call may run after this engine is gone. The weak pointer, and the null that
        // the destructor writes behind it, turn it into a no-op then.
        std::weak_ptr<MixerAudioEngine*> self = m_self;
        m_decoder = std::make_unique<EffectDecoder>(decodeSound, [&director, self] {
            director.performOnMainThread([self] {
                if (std::shared_ptr<MixerAudioEngine*> engine = self.lock(); engine && *engine)
                    (*engine)->takeDecoded();
            });
        });
    }
    if (!m_decoder->isRunning())
        return false;
    std::vector<unsigned char> data = FileUtils::getInstance().getDataFromFile(key);
    if (!isKnownSoundFormat(data))
        return false;  // read again by the decoding at once: only for files the game does not ship
    const unsigned ticket = m_decoder->submit(std::move(data));
    // Two maps, because a file can be unloaded and asked for again while it decodes. If ticket 1
    // is unloaded and ticket 2 replaces it, m_decoding holds 2: result 1 still finds its name in
    // m_ticketKeys, but does not match and is freed.
    m_decoding[key] = ticket;
    m_ticketKeys[ticket] = key;
    return true;
}

// Stores each finished sound and starts the plays that waited for it. Finding nothing to take is
// normal, since one call may already have taken the results of several notifications.
void MixerAudioEngine::takeDecoded() {
    if (!m_decoder)
        return;
    for (EffectDecoder::Result& result : m_decoder->takeFinished()) {
        auto named = m_ticketKeys.find(result.ticket);
        std::string key = named == m_ticketKeys.end() ? std::string() : named->second;
        if (named != m_ticketKeys.end())
            m_ticketKeys.erase(named);
        auto decoding = m_decoding.find(key);
        if (decoding == m_decoding.end() || decoding->second != result.ticket) {
            Mix_FreeChunk(result.chunk);  // unloaded while it decoded
            continue;
        }
        m_decoding.erase(decoding);
        if (result.chunk) {
            keep({key, 100}, Sound{result.chunk, {}});
        } else {
            logError("MixerAudioEngine: '%s' is not a sound we can play: %s", key.c_str(),
                     result.error.c_str());
            m_broken.insert(key);
        }
        // Its waiting plays start in the order they were asked for; another sound's stay.
        std::vector<PendingPlay> waiting;
        std::erase_if(m_pendingPlays, [&](PendingPlay& play) {
            if (play.key != key)
                return false;
            waiting.push_back(std::move(play));
            return true;
        });
        for (const PendingPlay& play : waiting) {
            // After a failed decode the waiting plays are dropped, and the ids already given out
            // for them match nothing.
            Mix_Chunk* chunk = result.chunk ? keptEffect(key, play.pitch) : nullptr;
            // pauseAllEffects ran before this play had a channel, so its pause is applied now, to
            // that one channel.
            if (chunk && start(key, chunk, play.id, play.loop, play.pan, play.gain) != 0 && play.paused) {
                for (size_t c = 0; c < m_channels.size(); ++c) {
                    if (m_channels[c].id == play.id)
                        Mix_Pause(static_cast<int>(c));
                }
            }
        }
    }
}

// Waits for the queued sounds and takes them in at once, rather than when the posted calls run.
void MixerAudioEngine::finishDecoding() {
    if (!m_decoder)
        return;
    m_decoder->waitUntilIdle();
    takeDecoded();
}

// Answers the cached music, loading it on first use. The pointer leads into m_music and is no good
// once freeMusic has erased the entry.
MixerAudioEngine::Music* MixerAudioEngine::music(const std::string& key) {
    if (auto it = m_music.find(key); it != m_music.end())
        return &it->second;
    Music entry;
    // The mixer reads music from these bytes while it plays, so they are kept beside it for as
    // long as it is loaded.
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
        // Freed before the entry is erased, because erasing also frees the bytes the music reads
        // from.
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
    // With a missing or unplayable file, the music already playing goes on.
    if (!entry)
        return;
    Mix_VolumeMusic(toMixVolume(m_musicVolume));
    // Mix_PlayMusic counts passes, so 1 plays the music once and -1 repeats it without end.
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
    // m_currentMusic keeps its name after the music has run out, so its data can still be released
    // then.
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
    // Mix_PlayingMusic also answers true for paused music, hence the second test.
    return m_open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void MixerAudioEngine::setBackgroundMusicVolume(float volume) {
    // Kept even without a device, and applied again whenever music starts.
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_open)
        Mix_VolumeMusic(toMixVolume(m_musicVolume));
}

void MixerAudioEngine::preloadEffect(std::string_view path) {
    if (!m_open)
        return;
    std::string key = keyFor(path);
    // The order matters: a sound in memory is not queued again, and only one that cannot be queued
    // is decoded within the call.
    if (key.empty() || keptEffect(key, 1.0f) || decodeLater(key))
        return;
    effect(key, 1.0f);
}

unsigned MixerAudioEngine::nextId() {
    // 0 is skipped when the counter wraps, since it stands for "nothing plays" and for an unused
    // channel.
    if (++m_lastId == 0)
        m_lastId = 1;
    return m_lastId;
}

unsigned MixerAudioEngine::playEffect(std::string_view path, bool loop, float pitch, float pan, float gain) {
    if (!m_open)
        return 0;
    std::string key = keyFor(path);
    if (key.empty())
        return 0;
    if (Mix_Chunk* kept = keptEffect(key, pitch))
        return start(key, kept, nextId(), loop, pan, gain);
    if (decodeLater(key)) {
        // The id is given out before the sound has a channel, so that stopEffect can already
        // cancel the waiting play.
        const unsigned id = nextId();
        m_pendingPlays.push_back({id, key, loop, pitch, pan, gain, false});
        return id;
    }
    Mix_Chunk* chunk = effect(key, pitch);
    return chunk ? start(key, chunk, nextId(), loop, pan, gain) : 0;
}

// The id comes from the caller because a play that waited for decoding has already given its own
// out. Answers 0 when no channel is free.
unsigned MixerAudioEngine::start(const std::string& key, Mix_Chunk* chunk, unsigned id, bool loop, float pan,
                                 float gain) {
    // Here the count is of repeats, unlike for music: 0 plays the sound once. The first -1 takes
    // any free channel.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(m_channels.size())) {
        logWarn("MixerAudioEngine: every channel is busy; '%s' is skipped", key.c_str());
        return 0;
    }
    gain = std::clamp(gain, 0.0f, 1.0f);
    // The gain scales the common volume: 0.5 with an effects volume of 0.5 gives 0.25, or 32 of
    // the mixer's 128.
    Mix_Volume(channel, toMixVolume(gain * m_effectsVolume));
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: a pan of 0.5 gives left 128 and right 255, and 0 leaves
    // both at 255.
    auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
    // Overwrites the id of the channel's previous effect. The gain is stored without the common
    // volume, so that setEffectsVolume can multiply again.
    m_channels[static_cast<size_t>(channel)] = {id, gain};
    return id;
}

// 0 is turned away first, as it would match every unused channel.
void MixerAudioEngine::stopEffect(unsigned id) {
    if (!m_open || id == 0)
        return;
    std::erase_if(m_pendingPlays, [id](const PendingPlay& play) { return play.id == id; });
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
    // Only the plays are dropped; a sound still decoding is kept for later when it lands.
    m_pendingPlays.clear();
}

void MixerAudioEngine::pauseAllEffects() {
    if (!m_open)
        return;
    Mix_Pause(-1);
    // Waiting plays have no channel to pause yet, so they are marked and takeDecoded pauses them
    // as they start.
    for (PendingPlay& play : m_pendingPlays)
        play.paused = true;
}

void MixerAudioEngine::resumeAllEffects() {
    if (!m_open)
        return;
    Mix_Resume(-1);
    for (PendingPlay& play : m_pendingPlays)
        play.paused = false;
}

void MixerAudioEngine::unloadEffect(std::string_view path) {
    if (!m_open)
        return;
    // keyFor will not do here, as it answers nothing for a broken file, whose mark has to be
    // cleared below. Asking isFileExist first avoids logging a missing name.
    std::string key = FileUtils::getInstance().isFileExist(path)
                          ? FileUtils::getInstance().fullPathForFilename(path)
                          : std::string(path);
    for (auto it = m_sounds.begin(); it != m_sounds.end();) {
        // Compares the path alone, so that the copies at other pitches go too.
        if (it->first.first != key) {
            ++it;
            continue;
        }
        for (size_t c = 0; c < m_channels.size(); ++c) {
            if (Mix_GetChunk(static_cast<int>(c)) == it->second.chunk) {
                // Halted before the chunk is freed, so that no channel is left playing its
                // samples.
                Mix_HaltChannel(static_cast<int>(c));
                m_channels[c] = {};
            }
        }
        m_effectBytes -= it->second.chunk->alen;
        Mix_FreeChunk(it->second.chunk);
        it = m_sounds.erase(it);
    }
    std::erase_if(m_pendingPlays, [&key](const PendingPlay& play) { return play.key == key; });
    m_decoding.erase(key);  // a decode in flight is thrown away when it lands
    // The next play tries the file afresh.
    m_broken.erase(key);
}

void MixerAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!m_open)
        return;
    for (size_t c = 0; c < m_channels.size(); ++c) {
        // Uses each effect's own gain, so their balance stays: at a volume of 0.5, gains of 1 and
        // 0.5 give 64 and 32.
        if (m_channels[c].id != 0)
            Mix_Volume(static_cast<int>(c), toMixVolume(m_channels[c].gain * m_effectsVolume));
    }
}

}  // namespace mv
