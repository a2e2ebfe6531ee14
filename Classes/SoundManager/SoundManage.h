#pragma once

#include <map>

#include "Common/Qel_tpls/QelSingleton.h"
#include "engine/base/Ref.h"

// Plays the game's sounds by RES_SOUND_ID ("config/Sound.json") and keeps the one persistent sound
// switch (SAVE_ID_BOOL_IS_SOUND_ON). Music 1 is the home screen's, 2 the hall's, 3 the making
// screens'. An effect played with `keep` is remembered, so that switching sound off and on stops
// and restarts it; the music a screen asked for is remembered likewise.
class SoundManage : public qel::Singleton<SoundManage, mv::Ref> {
public:
    // Reads the switch (default on) and loads the catalogue.
    SoundManage();

    bool isSoundOn() const { return m_isSoundOn; }
    // Switching off stops the music and the remembered effect (both are kept in mind); switching on
    // starts the music of the screen being shown (or, when no screen asked for one yet, the
    // default scene's) and restarts a remembered looping effect. Setting the state it is already
    // in changes nothing. The switch is saved.
    void setSoundOn(bool on);
    // Which music switching on falls back to when no screen has asked for one: 0 music 1,
    // otherwise music 2.
    void setDefaultScene(int scene) { m_defaultScene = scene; }

    // Looping background music in place of any other. While sound is off nothing plays, but the
    // id is remembered for switching on. An id missing from the catalogue does nothing.
    void playMusic(int id);
    // Stops the music (its data stays loaded); switching on then starts no music.
    void stopMusic();

    // Plays an effect unless sound is off. With `keep` it becomes the remembered effect; with
    // `keep` and `loop` its first handle is also kept by id.
    void playSound(int id, bool keep, bool loop);
    // Stops and forgets the remembered effect, then stops every effect. Music goes on.
    void stopSound();
    // Stops the looping effect kept under the id (when sound is on), then every effect.
    void stopSound(int id);
    // Stops every kept looping effect and forgets them, then every effect.
    void stopAllSound();

    void preLoadByScene(int scene);
    void unLoadByScene(int scene);

    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const;
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

    // The music the next switch on would start, or 0 for none.
    int getCurrentMusicID() const;

private:
    static constexpr int kNoMusicAskedFor = -1;

    bool m_isSoundOn = true;
    unsigned int m_currentEffectHandle = 0;
    bool m_currentEffectLoops = false;
    int m_currentEffectID = 0;
    bool m_hasCurrentEffect = false;
    std::map<int, unsigned int> m_loopingEffects;
    int m_defaultScene = 0;
    int m_currentMusicID = kNoMusicAskedFor;
};
