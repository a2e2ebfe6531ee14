#pragma once

#include <string>

#include <rapidjson/document.h>

// One sound of the catalogue "config/Sound.json", named by its RES_SOUND_ID.
class Sound {
public:
    explicit Sound(const rapidjson::Value& element);

    int getID() const { return m_ID; }
    const std::string& getKey() const { return m_Key; }
    const std::string& getName() const { return m_Name; }
    int getSceneID() const { return m_SceneID; }
    int getIsLoop() const { return m_IsLoop; }
    bool getIsMusic() const { return m_IsMusic; }
    const std::string& getIosFile() const { return m_IosFile; }
    // The folder of the file, with its trailing separator.
    const std::string& getAndroidFile() const { return m_AndroidFile; }
    // The file's base name, or "null" for none.
    const std::string& getMusicFile() const { return m_MusicFile; }

    // AndroidFile + MusicFile + ".ogg"; empty when MusicFile is "null".
    std::string soundFile() const;

private:
    int m_ID = 0;
    std::string m_Key;
    std::string m_Name;
    int m_SceneID = 0;
    int m_IsLoop = 0;
    bool m_IsMusic = false;
    std::string m_IosFile;
    std::string m_AndroidFile;
    std::string m_MusicFile;
};
