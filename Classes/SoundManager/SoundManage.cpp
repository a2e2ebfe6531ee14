/*
 * Turns sound ids into engine calls by way of the catalogue, and remembers what to resume when the
 * switch goes off and on again. playMusic, and playSound with keep, note the request even while
 * sound is off, and setSoundOn reads those notes. Effects have two separate memories: the single
 * current effect, which setSoundOn restarts, and the map of looping handles by id, which
 * stopSound(id) and stopAllSound use.
 */
#include "SoundManager/SoundManage.h"

#include <string>

#include "Common/SaveManage.h"
#include "SoundManager/SoundList.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"

namespace {

constexpr int kHomeMusic = 1;
constexpr int kHallMusic = 2;

mv::AudioEngine& audio() {
    return mv::AudioEngine::getInstance();
}

}  // namespace

SoundManage::SoundManage() {
    m_isSoundOn = SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, true);
    // Called only for its side effect: the catalogue is built now rather than at the first sound.
    SoundList::getInstance();
}

void SoundManage::setSoundOn(bool on) {
    if (on == m_isSoundOn)
        return;
    // Set before the branches below because playMusic and playSound test this flag; with the old
    // value they would only note the request and play nothing.
    m_isSoundOn = on;
    if (!on) {
        if (audio().isBackgroundMusicPlaying())
            audio().stopBackgroundMusic(false);
        // The handle stays in mind so that switching on can tell a looping effect was playing.
        if (m_currentEffectHandle != 0)
            audio().stopEffect(m_currentEffectHandle);
    } else {
        // After stopMusic the id is 0, and the screen stays silent.
        if (const int music = getCurrentMusicID(); music > 0)
            playMusic(music);
        // Only a looping effect comes back; a one-shot effect that was cut off is not played
        // again.
        if (m_hasCurrentEffect && m_currentEffectLoops)
            playSound(m_currentEffectID, true, true);
    }
    SaveManage::instance()->setBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, on);
}

// With no request yet, default scene 0 gives 1 and scene 5 gives 2; after playMusic(3) the answer
// is 3, after stopMusic 0.
int SoundManage::getCurrentMusicID() const {
    if (m_currentMusicID == kNoMusicAskedFor)
        return m_defaultScene == 0 ? kHomeMusic : kHallMusic;
    return m_currentMusicID;
}

void SoundManage::playMusic(int id) {
    const Sound* sound = SoundList::getInstance()->getSoundByID(id);
    if (!sound) {
        mv::logWarn("SoundManage::playMusic: no sound %d in the catalogue", id);
        return;
    }
    // Noted before the switch and the file are checked, but after the catalogue lookup: an unknown
    // id leaves the earlier music playing and remembered.
    m_currentMusicID = id;
    if (m_isSoundOn && !sound->soundFile().empty())
        audio().playBackgroundMusic(sound->soundFile(), true);
}

void SoundManage::stopMusic() {
    // 0 and not kNoMusicAskedFor, which would make the next switch on start the default scene's
    // music.
    m_currentMusicID = 0;
    audio().stopBackgroundMusic(false);
}

void SoundManage::playSound(int id, bool keep, bool loop) {
    const Sound* sound = SoundList::getInstance()->getSoundByID(id);
    if (!sound) {
        mv::logWarn("SoundManage::playSound: no sound %d in the catalogue", id);
        return;
    }
    if (!m_isSoundOn) {
        // Nothing plays, so only the request is noted for setSoundOn.
        if (keep) {
            m_hasCurrentEffect = true;
            m_currentEffectLoops = loop;
            m_currentEffectID = id;
        }
        return;
    }
    const std::string file = sound->soundFile();
    // Handle 0 means there is nothing to stop; a record without a file gets it without asking the
    // engine.
    const unsigned int handle = file.empty() ? 0 : audio().playEffect(file, loop, 1.0f, 0.0f, 1.0f);
    if (!keep)
        return;
    m_hasCurrentEffect = true;
    m_currentEffectHandle = handle;
    m_currentEffectLoops = loop;
    m_currentEffectID = id;
    // The first handle of an id stays: later plays of the same looping id only become current.
    if (loop && handle != 0)
        m_loopingEffects.emplace(id, handle);
}

void SoundManage::stopSound() {
    if (m_isSoundOn && m_currentEffectHandle != 0)
        audio().stopEffect(m_currentEffectHandle);
    // Forgotten in either state: a screen that asks for silence must not hear the effect again at
    // the next switch on.
    m_currentEffectHandle = 0;
    m_hasCurrentEffect = false;
    audio().stopAllEffects();
}

void SoundManage::stopSound(int id) {
    if (m_isSoundOn) {
        if (auto found = m_loopingEffects.find(id); found != m_loopingEffects.end()) {
            audio().stopEffect(found->second);
            m_loopingEffects.erase(found);
        }
    }
    audio().stopAllEffects();
}

void SoundManage::stopAllSound() {
    for (const auto& [id, handle] : m_loopingEffects)
        audio().stopEffect(handle);
    m_loopingEffects.clear();
    audio().stopAllEffects();
}

void SoundManage::preLoadByScene(int scene) {
    for (const Sound* sound : SoundList::getInstance()->getSoundListByScene(scene)) {
        const std::string file = sound->soundFile();
        if (file.empty())
            continue;
        // Music and effects are loaded through different engine calls, so the record's flag
        // decides which one gets the file.
        if (sound->getIsMusic())
            audio().preloadBackgroundMusic(file);
        else
            audio().preloadEffect(file);
    }
}

void SoundManage::unLoadByScene(int scene) {
    for (const Sound* sound : SoundList::getInstance()->getSoundListByScene(scene)) {
        const std::string file = sound->soundFile();
        // Only effects are released; the scene's music stays loaded.
        if (!sound->getIsMusic() && !file.empty())
            audio().unloadEffect(file);
    }
}

void SoundManage::setBackgroundMusicVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}

float SoundManage::getBackgroundMusicVolume() const {
    return audio().getBackgroundMusicVolume();
}

void SoundManage::setEffectsVolume(float volume) {
    audio().setEffectsVolume(volume);
}

float SoundManage::getEffectsVolume() const {
    return audio().getEffectsVolume();
}
