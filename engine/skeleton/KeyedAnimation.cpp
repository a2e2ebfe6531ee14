/*
 * Samples keyed timelines at one moment and writes the result into a skeleton's bones and slots.
 * For each timeline the code finds the key at or before the time, works out how far it is towards
 * the next key and blends the two. Before the first key the first bone or colour value holds, and
 * after the last key the last one does. Only local bone values are written, so world transforms
 * stay as they were until Skeleton::updateWorldTransform() runs.
 */
#include "engine/skeleton/KeyedAnimation.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace mv {

namespace {

// Index of the last key at or before `time`; -1 when `time` is before the first key.
template <typename Key>
int keyAtOrBefore(const std::vector<Key>& keys, float time) {
    // upper_bound steps past keys of equal time, so the last of them wins: keys at 0, 1, 1, 2 and
    // time 1 give position 3, hence index 2.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

// The fraction of the way from key `index` to the next one, by the key's curve; 0 on the last key.
template <typename Key>
float progress(const std::vector<Key>& keys, int index, float time) {
    if (index < 0 || static_cast<size_t>(index) + 1 >= keys.size())
        return 0;
    const Key& from = keys[static_cast<size_t>(index)];
    if (from.curve == CurveType::Stepped)
        return 0;
    float span = keys[static_cast<size_t>(index) + 1].time - from.time;
    // Keys at 1 and 3 with time 1.5 give 0.25. Before the first key the difference is negative and
    // clamps to 0; a zero span gives 0 instead of a division by zero.
    return span > 0 ? std::clamp((time - from.time) / span, 0.0f, 1.0f) : 0;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Needs at least one key, which apply() checks before calling.
float rotationAt(const std::vector<RotateKey>& keys, float time) {
    int index = std::max(keyAtOrBefore(keys, time), 0);
    float t = progress(keys, index, time);
    const RotateKey& from = keys[static_cast<size_t>(index)];
    // This also covers the last key, where index + 1 would lie past the end.
    if (t == 0)
        return from.angle;
    return lerp(from.angle, keys[static_cast<size_t>(index) + 1].angle, t);
}

Vec2 vectorAt(const std::vector<VectorKey>& keys, float time) {
    int index = std::max(keyAtOrBefore(keys, time), 0);
    float t = progress(keys, index, time);
    const VectorKey& from = keys[static_cast<size_t>(index)];
    if (t == 0)
        return {from.x, from.y};
    const VectorKey& to = keys[static_cast<size_t>(index) + 1];
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

Color4F colorAt(const std::vector<ColorKey>& keys, float time) {
    int index = std::max(keyAtOrBefore(keys, time), 0);
    float t = progress(keys, index, time);
    const Color4F& from = keys[static_cast<size_t>(index)].color;
    if (t == 0)
        return from;
    const Color4F& to = keys[static_cast<size_t>(index) + 1].color;
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

}  // namespace

// The animation must belong to the skeleton's own data, because its bone and slot indexes go
// straight into the skeleton's vectors.
void KeyedAnimation::apply(Skeleton& skeleton, float time) const {
    std::vector<Bone>& bones = skeleton.getBones();
    for (const BoneTimelines& timelines : this->bones) {
        Bone& bone = bones[static_cast<size_t>(timelines.bone)];
        // Values are rebuilt from the setup pose, not added to the current one, so applying a time
        // twice gives the same pose: setup 30 and key 15 give 45 both times.
        if (!timelines.rotate.empty())
            bone.rotation = bone.data->rotation + rotationAt(timelines.rotate, time);
        if (!timelines.translate.empty()) {
            Vec2 offset = vectorAt(timelines.translate, time);
            bone.x = bone.data->x + offset.x;
            bone.y = bone.data->y + offset.y;
        }
        if (!timelines.scale.empty()) {
            Vec2 factor = vectorAt(timelines.scale, time);
            bone.scaleX = bone.data->scaleX * factor.x;
            bone.scaleY = bone.data->scaleY * factor.y;
        }
    }
    std::vector<Slot>& slots = skeleton.getSlots();
    for (const SlotTimelines& timelines : this->slots) {
        Slot& slot = slots[static_cast<size_t>(timelines.slot)];
        if (!timelines.color.empty())
            slot.color = colorAt(timelines.color, time);
        // Attachments switch at their key without blending. Before the first key, or with no keys,
        // this is -1 and the slot keeps what it shows.
        int key = keyAtOrBefore(timelines.attachment, time);
        if (key >= 0) {
            const std::optional<std::string>& name = timelines.attachment[static_cast<size_t>(key)].name;
            if (!name) {
                slot.attachment = nullptr;
            } else if (!slot.attachment || slot.attachment->name != *name) {
                slot.attachment = skeleton.findAttachment(timelines.slot, *name);
            }
        }
    }
}

}  // namespace mv
