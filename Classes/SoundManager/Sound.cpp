/*
 * Fills one catalogue record from its JSON element and builds the path of its sound file.
 */
#include "SoundManager/Sound.h"

#include "Json/RecordReader.h"

Sound::Sound(const rapidjson::Value& element) {
    RecordReader reader(element, "Sound");
    m_ID = reader.readInt("SoundID");
    m_Key = reader.readText("SoundKey");
    m_Name = reader.readText("SoundName");
    m_SceneID = reader.readInt("SceneID");
    m_IsLoop = reader.readInt("IsLoop");
    m_IsMusic = reader.readFlag("IsMusic");
    m_IosFile = reader.readText("IosFile");
    m_AndroidFile = reader.readText("AndroidFile");
    m_MusicFile = reader.readText("MusicFile");
}

std::string Sound::soundFile() const {
    // The text "null" marks a record without a file; folder "a/" and name "b" give "a/b.ogg".
    if (m_MusicFile == "null")
        return {};
    return m_AndroidFile + m_MusicFile + ".ogg";
}
