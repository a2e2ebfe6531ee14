/*
 * Stands in for a sound device: requests to play, stop or adjust sound become lines of text
 * through record(), and the state a caller can ask back is kept beside them. The first time a path
 * is preloaded or played, open() also reads the file and logs a warning if its bytes cannot be
 * played. Volumes are clamped before they are recorded, so the line shows the value kept: 1.5 is
 * written as 1.
 */
#include "engine/audio/silent/SilentAudioEngine.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/SoundFileCheck.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace mv {
namespace {
// %g drops trailing zeros, so 0.5 is written "0.5" and not "0.500000" as std::to_string would.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}
}  // namespace

void SilentAudioEngine::record(std::string line) {
    // At 4096 lines the oldest 2048 go in one move and the new line makes 2049; dropping one per
    // call would shift the whole vector each time.
    if (m_calls.size() >= kKeptCalls)
        m_calls.erase(m_calls.begin(), m_calls.begin() + kKeptCalls / 2);
    m_calls.push_back(std::move(line));
}

void SilentAudioEngine::open(std::string_view path) {
    // The path is marked before the file is read, so a bad sound is warned about once, however
    // often it is played.
    if (path.empty() || !m_opened.emplace(path).second)
        return;
    const std::string problem = soundFileProblem(FileUtils::getInstance().getDataFromFile(path));
    if (!problem.empty())
        logWarn("audio: the sound \"%.*s\" cannot be played: %s", static_cast<int>(path.size()), path.data(),
                problem.c_str());
}

void SilentAudioEngine::preloadBackgroundMusic(std::string_view path) {
    record("preloadBackgroundMusic " + std::string(path));
    open(path);
}

void SilentAudioEngine::playBackgroundMusic(std::string_view path, bool loop) {
    record("playBackgroundMusic " + std::string(path) + (loop ? " loop" : " once"));
    open(path);
    m_music = path;
    m_musicPaused = false;
}

void SilentAudioEngine::stopBackgroundMusic(bool releaseData) {
    record(releaseData ? "stopBackgroundMusic release" : "stopBackgroundMusic");
    m_music.clear();
    m_musicPaused = false;
}

void SilentAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // With no music there is nothing to pause, so the flag stays false.
    m_musicPaused = !m_music.empty();
}

void SilentAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    m_musicPaused = false;
}

void SilentAudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    record("setBackgroundMusicVolume " + number(m_musicVolume));
}

void SilentAudioEngine::preloadEffect(std::string_view path) {
    record("preloadEffect " + std::string(path));
    open(path);
}

unsigned SilentAudioEngine::playEffect(std::string_view path, bool loop, float pitch, float pan, float gain) {
    unsigned id = ++m_lastId;
    record("playEffect " + std::string(path) + (loop ? " loop" : " once") + " pitch=" + number(pitch) +
           " pan=" + number(pan) + " gain=" + number(gain) + " -> " + std::to_string(id));
    // A sound played once stays active too until it is stopped, since its length is not known
    // here.
    m_active.insert(id);
    open(path);
    return id;
}

void SilentAudioEngine::stopEffect(unsigned id) {
    record("stopEffect " + std::to_string(id));
    m_active.erase(id);
}

void SilentAudioEngine::stopAllEffects() {
    record("stopAllEffects");
    m_active.clear();
}

void SilentAudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
}

void SilentAudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
}

void SilentAudioEngine::unloadEffect(std::string_view path) {
    record("unloadEffect " + std::string(path));
}

void SilentAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    record("setEffectsVolume " + number(m_effectsVolume));
}

}  // namespace mv
