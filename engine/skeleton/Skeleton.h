#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/skeleton/SkeletonData.h"

namespace mv {

// The current pose of one bone.
struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    AffineTransform world;  // bone space to skeleton space, valid after updateWorldTransform()
};

// The current state of one slot.
struct Slot {
    const SlotData* data = nullptr;
    Color4F color;
    const RegionAttachment* attachment = nullptr;
};

// One posable instance of skeleton data: bones, slots and the chosen skin. Animations write the
// local pose; updateWorldTransform() turns it into skeleton-space transforms.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *m_data; }
    const std::shared_ptr<const SkeletonData>& getSharedData() const { return m_data; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    void updateWorldTransform();

    std::vector<Bone>& getBones() { return m_bones; }
    const std::vector<Bone>& getBones() const { return m_bones; }
    std::vector<Slot>& getSlots() { return m_slots; }
    const std::vector<Slot>& getSlots() const { return m_slots; }

    // The chosen skin first, then the default skin. Null when neither has it.
    const RegionAttachment* findAttachment(int slot, std::string_view name) const;
    // Shows `name` in the slot (empty: nothing); false when the skins lack it (slot unchanged).
    bool setAttachment(int slot, std::string_view name);

    // Chooses a skin by name; slots showing an attachment of the same name pick the new skin's
    // version. False when there is no such skin (nothing changes).
    bool setSkin(std::string_view name);
    const Skin* getSkin() const { return m_skin; }

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    const Skin* m_skin = nullptr;
};

}  // namespace mv
