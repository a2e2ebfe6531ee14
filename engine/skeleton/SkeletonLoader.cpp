/*
 * Turns skeleton JSON into SkeletonData in one pass over the document. Loading reads the text and
 * the atlas, parsing builds the JSON tree, and a reader then walks it in the order bones, slots,
 * skins, animations. That order matters, because later sections name bones and slots that are
 * looked up in the lists already filled. One error string is shared by all the field readers: once
 * it is set, reading winds down, the partly built data is dropped and the message is logged with
 * the file name. Unknown regions, and animation keys for unknown bones or slots, only cause
 * warnings.
 */
#include "engine/skeleton/SkeletonLoader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/skeleton/JsonObjectReader.h"

namespace mv {

namespace {

// The newest version accepted; a file that gives no version counts as this one, and lower numbers
// pass.
constexpr int kFormatVersion = 1;

// Builds one SkeletonData from a parsed document; the first problem stops it and is kept in m_error.
class SkeletonReader {
public:
    SkeletonReader(const std::string& fileName, std::shared_ptr<const Atlas> atlas, float scale)
        : m_fileName(fileName), m_atlas(std::move(atlas)), m_scale(scale) {}

    // Returns null exactly when m_error has been set, so the caller can rely on error() having
    // text for each null result.
    std::shared_ptr<SkeletonData> read(const rapidjson::Value& document) {
        auto data = std::make_shared<SkeletonData>();
        data->fileName = m_fileName;
        // Attachments store indices into this atlas's region list, so the data shares ownership of
        // the very atlas they were resolved against.
        data->atlas = m_atlas;
        JsonObjectReader root(document, "root", m_error);
        if (root.failed())
            return nullptr;
        if (const rapidjson::Value* header = root.object("skeleton"))
            readHeader(*header);
        if (!m_error.empty())
            return nullptr;

        const rapidjson::Value* bones = root.array("bones");
        // No array and no error means the member is absent. If an error is already set, it is the
        // better message and stays.
        if (!bones && m_error.empty())
            root.fail("\"bones\" is missing");
        if (bones)
            readBones(*bones, *data);
        if (const rapidjson::Value* slots = root.array("slots"); slots && m_error.empty())
            readSlots(*slots, *data);
        if (const rapidjson::Value* skins = root.array("skins"); skins && m_error.empty())
            readSkins(*skins, *data);
        if (const rapidjson::Value* animations = root.object("animations"); animations && m_error.empty()) {
            // m_error is part of the loop condition, so no further animation is read after a
            // failure.
            for (auto it = animations->MemberBegin(); it != animations->MemberEnd() && m_error.empty();
                 ++it) {
                // Passing the length keeps names whole even if they contain a NUL character, which
                // JSON allows as an escape.
                readAnimation(std::string(it->name.GetString(), it->name.GetStringLength()), it->value,
                              *data);
            }
        }
        if (!m_error.empty())
            return nullptr;
        return data;
    }

    const std::string& error() const { return m_error; }

private:
    void readHeader(const rapidjson::Value& value) {
        JsonObjectReader header(value, "\"skeleton\"", m_error);
        std::string format = header.text("format", "marloven-skeleton");
        int version = header.integer("version", kFormatVersion);
        if (format != "marloven-skeleton")
            header.fail("format \"" + format + "\" is not \"marloven-skeleton\"");
        if (version > kFormatVersion)
            header.fail("version " + std::to_string(version) + " is newer than 1");
    }

    // Parents must come before their children. A parent's index is therefore lower than its
    // child's, which rules out cycles and a bone being its own parent.
    void readBones(const rapidjson::Value& array, SkeletonData& data) {
        for (const rapidjson::Value& value : array.GetArray()) {
            // The list size doubles as the array position in messages, because each element is
            // either appended or ends the load.
            JsonObjectReader fields(value, "bone " + std::to_string(data.bones.size()), m_error);
            BoneData bone;
            bone.name = fields.requiredText("name");
            if (std::optional<std::string> parent = fields.optionalText("parent")) {
                // Searches only the bones appended so far: with "arm" listed before "body", an arm
                // whose parent is "body" fails here.
                bone.parent = data.findBone(*parent);
                if (bone.parent < 0)
                    fields.fail("parent \"" + *parent + "\" is not a bone listed before it");
            }
            // The data scale applies to distances only. At scale 0.5 an x of 40 becomes 20, while
            // rotation and the scale factors stay as written, since scaling those too would shrink
            // children twice.
            bone.x = fields.number("x", 0) * m_scale;
            bone.y = fields.number("y", 0) * m_scale;
            bone.rotation = fields.number("rotation", 0);
            bone.scaleX = fields.number("scaleX", 1);
            bone.scaleY = fields.number("scaleY", 1);
            fields.number("length", 0);
            if (!m_error.empty())
                return;
            // Checked before the append, or the bone would find itself. Lookups by name rely on
            // names being unique.
            if (data.findBone(bone.name) >= 0)
                return fields.fail("name \"" + bone.name + "\" is used twice");
            data.bones.push_back(std::move(bone));
        }
    }

    // Needs the bones already read. A slot's position in this list is the index that skins and
    // animations use for it.
    void readSlots(const rapidjson::Value& array, SkeletonData& data) {
        for (const rapidjson::Value& value : array.GetArray()) {
            JsonObjectReader fields(value, "slot " + std::to_string(data.slots.size()), m_error);
            SlotData slot;
            slot.name = fields.requiredText("name");
            std::string bone = fields.requiredText("bone");
            slot.attachment = fields.optionalText("attachment").value_or("");
            slot.color = fields.color("color", Color4F{});
            // Field errors are handled before the lookups, so a missing name is not reported as an
            // unknown bone or a duplicate.
            if (!m_error.empty())
                return;
            slot.bone = data.findBone(bone);
            if (slot.bone < 0)
                return fields.fail("bone \"" + bone + "\" does not exist");
            if (data.findSlot(slot.name) >= 0)
                return fields.fail("name \"" + slot.name + "\" is used twice");
            data.slots.push_back(std::move(slot));
        }
    }

    void readSkins(const rapidjson::Value& array, SkeletonData& data) {
        for (const rapidjson::Value& value : array.GetArray()) {
            JsonObjectReader fields(value, "skin " + std::to_string(data.skins.size()), m_error);
            Skin skin;
            skin.name = fields.requiredText("name");
            // One entry per slot, in slot order, so a slot index can be used directly on this
            // vector. This is why slots must be read before skins.
            skin.attachments.resize(data.slots.size());
            const rapidjson::Value* slots = fields.object("attachments");
            if (!m_error.empty())
                return;
            if (data.findSkin(skin.name) >= 0)
                return fields.fail("name \"" + skin.name + "\" is used twice");
            // "attachments" may be absent. The null test comes first in the condition, so
            // MemberEnd is not called through a null pointer, and a skin without attachments is
            // still added.
            for (auto slot = slots ? slots->MemberBegin() : rapidjson::Value::ConstMemberIterator();
                 slots && slot != slots->MemberEnd(); ++slot) {
                std::string slotName(slot->name.GetString(), slot->name.GetStringLength());
                int slotIndex = data.findSlot(slotName);
                if (slotIndex < 0) {
                    return fields.fail("slot \"" + slotName + "\" does not exist");
                }
                if (!slot->value.IsObject())
                    return fields.fail("slot \"" + slotName + "\" is not an object");
                for (auto it = slot->value.MemberBegin(); it != slot->value.MemberEnd(); ++it) {
                    RegionAttachment attachment =
                        readAttachment(std::string(it->name.GetString(), it->name.GetStringLength()),
                                       it->value, "skin \"" + skin.name + "\" slot \"" + slotName + "\"");
                    if (!m_error.empty())
                        return;
                    // Emplacing does not overwrite: if the JSON repeats an attachment name within
                    // a slot, the first one stays.
                    skin.attachments[static_cast<size_t>(slotIndex)].emplace(attachment.name,
                                                                             std::move(attachment));
                }
            }
            // The size before the append is the index this skin is about to get: for the third
            // skin it is 2.
            if (skin.name == "default")
                data.defaultSkin = static_cast<int>(data.skins.size());
            data.skins.push_back(std::move(skin));
        }
    }

    // Resolves the picture name to an atlas region once, at load time, so that drawing can index
    // the region list without searching by name.
    RegionAttachment readAttachment(std::string name, const rapidjson::Value& value,
                                    const std::string& where) {
        JsonObjectReader fields(value, where + " attachment \"" + name + "\"", m_error);
        RegionAttachment attachment;
        attachment.name = std::move(name);
        // Without "region", the attachment's own name serves as the picture name.
        attachment.picture = fields.text("region", attachment.name);
        attachment.x = fields.number("x", 0) * m_scale;
        attachment.y = fields.number("y", 0) * m_scale;
        attachment.rotation = fields.number("rotation", 0);
        attachment.scaleX = fields.number("scaleX", 1);
        attachment.scaleY = fields.number("scaleY", 1);
        attachment.color = fields.color("color", Color4F{});
        Size original;
        if (m_atlas) {
            attachment.region = m_atlas->findRegion(attachment.picture);
            // A missing region is not an error: the negative index stays and the drawing code
            // skips the attachment. The set's insert reports true only for a new name, so a
            // picture used by several attachments is warned about once per load.
            if (attachment.region >= 0) {
                original = m_atlas->getRegions()[static_cast<size_t>(attachment.region)].originalSize;
            } else if (m_missingRegions.insert(attachment.picture).second) {
                logWarn("skeleton \"%s\": region \"%s\" is not in the atlas; it draws nothing",
                        m_fileName.c_str(), attachment.picture.c_str());
            }
        }
        // Sizes left out of the file come from the atlas and are scaled like given ones: an
        // original width of 200 at scale 0.5 gives 100.
        attachment.width = fields.number("width", original.width) * m_scale;
        attachment.height = fields.number("height", original.height) * m_scale;
        return attachment;
    }

    // An absent curve means linear. After an unknown one the returned value does not matter,
    // because the error discards the whole result.
    static CurveType readCurve(JsonObjectReader& fields) {
        std::string curve = fields.text("curve", "linear");
        if (curve == "stepped")
            return CurveType::Stepped;
        if (curve != "linear")
            fields.fail("curve \"" + curve + "\" is not \"linear\" or \"stepped\"");
        return CurveType::Linear;
    }

    // Also raises `duration` to the latest time seen. Being a maximum, it works for keys in any
    // order: times 0.5, 2 and 1 leave it at 2.
    float readTime(JsonObjectReader& fields, float& duration) {
        float time = fields.number("time", 0);
        if (time < 0)
            fields.fail("has a negative time");
        duration = std::max(duration, time);
        return time;
    }

    // The sort is stable, so keys with equal times keep their file order; two events at 1.0 stay
    // in the order they were written.
    template <typename Key>
    static void sortByTime(std::vector<Key>& keys) {
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    // Calls readKey(fields) for each key object of the array member `key`.
    template <typename ReadKey>
    void forEachKey(JsonObjectReader& owner, const char* key, const std::string& where, ReadKey readKey) {
        // Null covers both an absent timeline, which is allowed, and a failed read, which the
        // callers notice through m_error.
        const rapidjson::Value* keys = owner.array(key);
        if (!keys)
            return;
        for (const rapidjson::Value& value : keys->GetArray()) {
            JsonObjectReader fields(value, where + " " + key, m_error);
            readKey(fields);
            // Tested after readKey, so a bad key may already be in its list; that is harmless
            // because a failed load returns no data.
            if (!m_error.empty())
                return;
        }
    }

    // Collects the timelines into a local animation and appends it only at the end, when no error
    // is set and the name is new.
    void readAnimation(std::string name, const rapidjson::Value& value, SkeletonData& data) {
        std::string where = "animation \"" + name + "\"";
        JsonObjectReader fields(value, where, m_error);
        KeyedAnimation animation;
        animation.name = std::move(name);
        float duration = 0;

        if (const rapidjson::Value* bones = fields.object("bones")) {
            for (auto it = bones->MemberBegin(); it != bones->MemberEnd() && m_error.empty(); ++it) {
                std::string boneName(it->name.GetString(), it->name.GetStringLength());
                std::string boneWhere = where + " bone \"" + boneName + "\"";
                JsonObjectReader timelines(it->value, boneWhere, m_error);
                BoneTimelines bone;
                bone.bone = data.findBone(boneName);
                forEachKey(timelines, "rotate", boneWhere, [&](JsonObjectReader& key) {
                    // Braced initialisers are evaluated left to right, so the time is read first,
                    // then the angle, then the curve.
                    bone.rotate.push_back({readTime(key, duration), key.number("angle", 0), readCurve(key)});
                });
                forEachKey(timelines, "translate", boneWhere, [&](JsonObjectReader& key) {
                    float time = readTime(key, duration);
                    bone.translate.push_back(
                        {time, key.number("x", 0) * m_scale, key.number("y", 0) * m_scale, readCurve(key)});
                });
                forEachKey(timelines, "scale", boneWhere, [&](JsonObjectReader& key) {
                    float time = readTime(key, duration);
                    // Scale keys are factors: they default to 1 and, unlike the translate keys
                    // above, are not multiplied by the data scale.
                    bone.scale.push_back({time, key.number("x", 1), key.number("y", 1), readCurve(key)});
                });
                // Tested only after the keys are read. Malformed keys of an unknown bone therefore
                // still fail the load, and their times still count towards the duration.
                if (bone.bone < 0) {
                    logWarn("skeleton \"%s\": %s does not exist; its keys are ignored", m_fileName.c_str(),
                            boneWhere.c_str());
                    continue;
                }
                sortByTime(bone.rotate);
                sortByTime(bone.translate);
                sortByTime(bone.scale);
                animation.bones.push_back(std::move(bone));
            }
        }
        if (const rapidjson::Value* slots = fields.object("slots")) {
            for (auto it = slots->MemberBegin(); it != slots->MemberEnd() && m_error.empty(); ++it) {
                std::string slotName(it->name.GetString(), it->name.GetStringLength());
                std::string slotWhere = where + " slot \"" + slotName + "\"";
                JsonObjectReader timelines(it->value, slotWhere, m_error);
                SlotTimelines slot;
                slot.slot = data.findSlot(slotName);
                forEachKey(timelines, "attachment", slotWhere, [&](JsonObjectReader& key) {
                    float time = readTime(key, duration);
                    // The name stays optional here, so a key without a name remains distinct from
                    // one that gives a name.
                    slot.attachment.push_back({time, key.optionalText("name")});
                });
                forEachKey(timelines, "color", slotWhere, [&](JsonObjectReader& key) {
                    float time = readTime(key, duration);
                    slot.color.push_back({time, key.color("color", Color4F{}), readCurve(key)});
                });
                // Same order as for bones: keys of an unknown slot are still checked and timed
                // before they are dropped.
                if (slot.slot < 0) {
                    logWarn("skeleton \"%s\": %s does not exist; its keys are ignored", m_fileName.c_str(),
                            slotWhere.c_str());
                    continue;
                }
                sortByTime(slot.attachment);
                sortByTime(slot.color);
                animation.slots.push_back(std::move(slot));
            }
        }
        forEachKey(fields, "events", where, [&](JsonObjectReader& key) {
            SkeletonEvent event;
            event.time = readTime(key, duration);
            event.name = key.requiredText("name");
            event.intValue = key.integer("int", 0);
            event.floatValue = key.number("float", 0);
            event.stringValue = key.text("string");
            animation.events.push_back(std::move(event));
        });
        sortByTime(animation.events);
        float given = fields.number("duration", 0);
        if (given < 0)
            fields.fail("has a negative duration");
        // A given duration can lengthen the animation but not cut off keys: with the last key at
        // 1.5, a given 2 yields 2 and a given 1 yields 1.5.
        animation.duration = std::max(duration, given);
        if (!m_error.empty())
            return;
        // RapidJSON keeps repeated members of an object, so the same animation name can turn up
        // twice and has to be refused here.
        if (data.findAnimation(animation.name))
            return fields.fail("is listed twice");
        data.animations.push_back(std::move(animation));
    }

    // A reference, not a copy: the string must outlive the reader. The reader lives only inside
    // parse, whose caller holds the string.
    const std::string& m_fileName;
    std::shared_ptr<const Atlas> m_atlas;
    float m_scale;
    // Each JsonObjectReader is handed this same string, so a failure at any depth is visible here;
    // non-empty means stop.
    std::string m_error;
    std::set<std::string> m_missingRegions;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLoader::load(const std::string& jsonFile,
                                                         const std::string& atlasFile, float scale) {
    // A missing file and an empty one both arrive as empty text and are treated alike.
    std::string text = FileUtils::getInstance().getStringFromFile(jsonFile);
    if (text.empty()) {
        logError("skeleton \"%s\": missing or empty", jsonFile.c_str());
        return nullptr;
    }
    std::shared_ptr<const Atlas> atlas = Atlas::load(atlasFile);
    // Stricter than parse, which accepts a null atlas: loading from files requires one.
    if (!atlas) {
        logError("skeleton \"%s\": its atlas \"%s\" could not be read", jsonFile.c_str(), atlasFile.c_str());
        return nullptr;
    }
    return parse(text, jsonFile, std::move(atlas), scale);
}

std::shared_ptr<const SkeletonData> SkeletonLoader::parse(std::string_view json, const std::string& fileName,
                                                          std::shared_ptr<const Atlas> atlas, float scale) {
    rapidjson::Document document;
    // Parsing by pointer and length matters because a string_view need not end in a NUL character.
    document.Parse(json.data(), json.size());
    if (document.HasParseError()) {
        logError("skeleton \"%s\": not JSON (%s at offset %zu)", fileName.c_str(),
                 rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
        return nullptr;
    }
    // The reader takes over the atlas pointer but only refers to the file name and the document,
    // both of which live until this function returns.
    SkeletonReader reader(fileName, std::move(atlas), scale);
    std::shared_ptr<SkeletonData> data = reader.read(document);
    if (!data) {
        logError("skeleton \"%s\": %s", fileName.c_str(), reader.error().c_str());
        return nullptr;
    }
    return data;
}

}  // namespace mv
