/*
 * Loads the sound records once and answers lookups by id or scene with a scan in file order,
 * handing out pointers to the list's own records.
 */
#include "SoundManager/SoundList.h"

#include "Json/ConfigDataCenter.h"

namespace {

SoundList* s_instance = nullptr;

}  // namespace

SoundList* SoundList::getInstance() {
    if (!s_instance)
        s_instance = new SoundList(ConfigDataCenter::instance()->sound());
    return s_instance;
}

SoundList::SoundList(const rapidjson::Document* catalogue) {
    m_sounds.load(catalogue, "Sound");
}

const Sound* SoundList::getSoundByID(int id) const {
    return m_sounds.findFirst([id](const Sound& sound) { return sound.getID() == id; });
}

// Every match is included, in file order; a scene without sounds gives an empty vector.
std::vector<const Sound*> SoundList::getSoundListByScene(int scene) const {
    std::vector<const Sound*> group;
    for (const Sound* sound : m_sounds.records()) {
        if (sound->getSceneID() == scene)
            group.push_back(sound);
    }
    return group;
}
