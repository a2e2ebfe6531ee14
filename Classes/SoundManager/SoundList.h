#pragma once

#include <vector>

#include <rapidjson/document.h>

#include "Json/RecordTable.h"
#include "SoundManager/Sound.h"
#include "engine/base/Ref.h"

// The sound catalogue "config/Sound.json", in file order.
class SoundList : public mv::Ref {
public:
    // Built at the first call from ConfigDataCenter::sound() and kept for the whole run.
    static SoundList* getInstance();

    // A catalogue of its own (tests); a null document or one whose root is not an array is empty.
    explicit SoundList(const rapidjson::Document* catalogue);

    // The first record with that SoundID in file order, or null.
    const Sound* getSoundByID(int id) const;
    std::vector<const Sound*> getSoundListByScene(int scene) const;
    const std::vector<const Sound*>& getAllSounds() const { return m_sounds.records(); }

private:
    RecordTable<Sound> m_sounds;
};
