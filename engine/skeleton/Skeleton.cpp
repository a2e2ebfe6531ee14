/*
 * Keeps one pose over shared skeleton data: it resets the pose to the setup values, turns local
 * bone values into skeleton-space transforms and resolves attachment names through skins. Bones
 * and slots point into the shared data, which the skeleton's shared pointer keeps alive. Which
 * attachment a name means depends on the chosen skin, so both a slot reset and a skin change look
 * names up again.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <utility>

namespace mv {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    // Bones and slots keep the order of the data, so an index found in the data also fits these
    // vectors.
    m_bones.resize(m_data->bones.size());
    for (size_t i = 0; i < m_bones.size(); ++i)
        m_bones[i].data = &m_data->bones[i];
    m_slots.resize(m_data->slots.size());
    for (size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i].data = &m_data->slots[i];
    setToSetupPose();
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : m_bones) {
        bone.x = bone.data->x;
        bone.y = bone.data->y;
        bone.rotation = bone.data->rotation;
        bone.scaleX = bone.data->scaleX;
        bone.scaleY = bone.data->scaleY;
    }
    // Without this, world positions read straight after a reset would still be those of the old
    // pose.
    updateWorldTransform();
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        slot.color = slot.data->color;
        slot.attachment = slot.data->attachment.empty()
                              ? nullptr
                              : findAttachment(static_cast<int>(i), slot.data->attachment);
    }
}

void Skeleton::updateWorldTransform() {
    // One forward pass is enough because a parent comes before its children, so its world
    // transform is already up to date here.
    for (Bone& bone : m_bones) {
        float radians = degreesToRadians(bone.rotation);
        float cosine = std::cos(radians);
        float sine = std::sin(radians);
        // The first pair is the bone's x axis and the second its y axis: rotation 90 with scaleX 2
        // gives (0, 2), an x axis pointing up at double length.
        AffineTransform local{cosine * bone.scaleX,
                              sine * bone.scaleX,
                              -sine * bone.scaleY,
                              cosine * bone.scaleY,
                              bone.x,
                              bone.y};
        int parent = bone.data->parent;
        bone.world = parent < 0 ? local : m_bones[static_cast<size_t>(parent)].world.after(local);
    }
}

const RegionAttachment* Skeleton::findAttachment(int slot, std::string_view name) const {
    if (m_skin) {
        if (const RegionAttachment* found = m_skin->find(slot, name))
            return found;
    }
    if (m_data->defaultSkin >= 0) {
        const Skin& fallback = m_data->skins[static_cast<size_t>(m_data->defaultSkin)];
        // When the default skin is also the chosen one, it has just been searched.
        if (&fallback != m_skin)
            return fallback.find(slot, name);
    }
    return nullptr;
}

bool Skeleton::setAttachment(int slot, std::string_view name) {
    if (slot < 0 || static_cast<size_t>(slot) >= m_slots.size())
        return false;
    if (name.empty()) {
        m_slots[static_cast<size_t>(slot)].attachment = nullptr;
        return true;
    }
    const RegionAttachment* attachment = findAttachment(slot, name);
    if (!attachment)
        return false;
    m_slots[static_cast<size_t>(slot)].attachment = attachment;
    return true;
}

bool Skeleton::setSkin(std::string_view name) {
    int index = m_data->findSkin(name);
    if (index < 0)
        return false;
    // Read before m_skin is overwritten. Only the step from no skin to a first one fills empty
    // slots; later changes leave an emptied slot empty.
    bool firstSkin = m_skin == nullptr;
    m_skin = &m_data->skins[static_cast<size_t>(index)];
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        int slotIndex = static_cast<int>(i);
        if (slot.attachment) {
            // If neither the new skin nor the default one has the name, the slot keeps the old
            // skin's attachment, which still lives in m_data.
            if (const RegionAttachment* swapped = findAttachment(slotIndex, slot.attachment->name)) {
                slot.attachment = swapped;
            }
        } else if (firstSkin && !slot.data->attachment.empty()) {
            // A setup attachment that only a named skin has shows once that skin is chosen.
            slot.attachment = findAttachment(slotIndex, slot.data->attachment);
        }
    }
    return true;
}

}  // namespace mv
