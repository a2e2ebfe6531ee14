/*
 * Looks up the named parts of skeleton data: bones, slots, skins and animations by a linear
 * search, attachments by slot index and then by hash map. Returned pointers lead into the data's
 * own containers, so they hold only while the data lives unchanged.
 */
#include "engine/skeleton/SkeletonData.h"

namespace mv {

namespace {

template <typename Item>
int findByName(const std::vector<Item>& items, std::string_view name) {
    // The first match wins when a name occurs twice.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

const RegionAttachment* Skin::find(int slot, std::string_view name) const {
    if (slot < 0 || static_cast<size_t>(slot) >= attachments.size())
        return nullptr;
    const auto& bySlot = attachments[static_cast<size_t>(slot)];
    // The map is keyed by std::string, so the view is copied into one for the search.
    auto it = bySlot.find(std::string(name));
    return it == bySlot.end() ? nullptr : &it->second;
}

int SkeletonData::findBone(std::string_view name) const {
    return findByName(bones, name);
}
int SkeletonData::findSlot(std::string_view name) const {
    return findByName(slots, name);
}
int SkeletonData::findSkin(std::string_view name) const {
    return findByName(skins, name);
}

const KeyedAnimation* SkeletonData::findAnimation(std::string_view name) const {
    int index = findByName(animations, name);
    return index < 0 ? nullptr : &animations[static_cast<size_t>(index)];
}

}  // namespace mv
