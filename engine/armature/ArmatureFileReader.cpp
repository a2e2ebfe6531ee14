/*
 * Turns the JSON text of an armature file into skeleton data that the skeleton runtime can play.
 * load() fetches the text and parse() checks the header, then an ArmatureReader handles each
 * armature: bones first, then movements and their keys, with frames converted to seconds. All
 * steps share one error string; once it is set the readers back out, and parse() logs it and
 * returns nothing, so a file is accepted whole or not at all.
 */
#include "engine/armature/ArmatureFileReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/skeleton/JsonObjectReader.h"

namespace mv {

namespace {

// The highest version accepted, and the one assumed when a file names none. Lower numbers pass
// too.
constexpr int kFormatVersion = 1;

// Keeps the trailing slash so a file name can be appended directly: "a/b/c.json" gives "a/b/", and
// "c.json" gives an empty string.
std::string folderOf(const std::string& fileName) {
    size_t slash = fileName.find_last_of('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

// Turns one armature object into skeleton data plus its movement list.
class ArmatureReader {
public:
    // Keeps references to the file name and the error string, so both must outlive the reader. The
    // frame rate must be above 0, because key times and durations are divided by it.
    ArmatureReader(const std::string& fileName, float frameRate, std::string& error)
        : m_fileName(fileName), m_frameRate(frameRate), m_error(error) {}

    // Returns null only with m_error set. The index serves messages until the name is known.
    std::shared_ptr<const ArmatureData> read(const rapidjson::Value& value, size_t index) {
        JsonObjectReader fields(value, "armature " + std::to_string(index), m_error);
        auto armature = std::make_shared<ArmatureData>();
        armature->name = fields.requiredText("name");
        armature->fileName = m_fileName;
        armature->frameRate = m_frameRate;
        auto skeleton = std::make_shared<SkeletonData>();
        skeleton->fileName = m_fileName;
        m_where = "armature \"" + armature->name + "\"";

        const rapidjson::Value* bones = fields.array("bones");
        // Adds its own message only if array() has not already reported a problem.
        if (!bones && m_error.empty())
            fields.fail("\"bones\" is missing");
        if (!m_error.empty())
            return nullptr;
        // One skin collects the pictures of all bones. Movement keys can still add to it, so it is
        // moved into the skeleton only after the movements are read.
        Skin skin;
        skin.name = "default";
        for (const rapidjson::Value& bone : bones->GetArray()) {
            readBone(bone, *skeleton, skin);
            if (!m_error.empty())
                return nullptr;
        }
        if (const rapidjson::Value* movements = fields.array("movements")) {
            for (const rapidjson::Value& movement : movements->GetArray()) {
                readMovement(movement, *skeleton, skin, *armature);
                if (!m_error.empty())
                    return nullptr;
            }
        }
        // Catches an error raised while fetching "movements" itself, when the loop above never
        // ran.
        if (!m_error.empty())
            return nullptr;
        skeleton->defaultSkin = 0;
        skeleton->skins.push_back(std::move(skin));
        armature->skeleton = std::move(skeleton);
        return armature;
    }

private:
    // Adds one bone, one slot and one skin entry together, so all three share an index.
    // readBoneKeys() relies on this when it uses a bone index as a slot index.
    void readBone(const rapidjson::Value& value, SkeletonData& skeleton, Skin& skin) {
        JsonObjectReader fields(value, m_where + " bone " + std::to_string(skeleton.bones.size()), m_error);
        BoneData bone;
        bone.name = fields.requiredText("name");
        if (std::optional<std::string> parent = fields.optionalText("parent")) {
            // Searches only the bones added so far, so a parent has a lower index than its
            // children, and a bone can't be its own parent.
            bone.parent = skeleton.findBone(*parent);
            if (bone.parent < 0)
                fields.fail("parent \"" + *parent + "\" is not a bone listed before it");
        }
        bone.x = fields.number("x", 0);
        bone.y = fields.number("y", 0);
        bone.rotation = fields.number("rotation", 0);
        bone.scaleX = fields.number("scaleX", 1);
        bone.scaleY = fields.number("scaleY", 1);
        SlotData slot;
        slot.name = bone.name;
        slot.bone = static_cast<int>(skeleton.bones.size());
        slot.attachment = fields.optionalText("display").value_or("");
        slot.color = fields.color("color", Color4F{});
        if (!m_error.empty())
            return;
        // Movements refer to bones by name, so a second bone of the same name could not be told
        // apart.
        if (skeleton.findBone(bone.name) >= 0)
            return fields.fail("name \"" + bone.name + "\" is used twice");
        skeleton.bones.push_back(std::move(bone));
        // The entry must exist before addPicture() indexes it. It is added even for a bone without
        // a picture, to keep the indexes aligned.
        skin.attachments.emplace_back();
        if (!slot.attachment.empty())
            addPicture(skin, slot.bone, slot.attachment);
        skeleton.slots.push_back(std::move(slot));
    }

    // Makes a sprite frame available to a slot, once per frame name, however many keys show it.
    // The slot's entry in the skin must already exist.
    static void addPicture(Skin& skin, int slot, const std::string& frameName) {
        auto& bySlot = skin.attachments[static_cast<size_t>(slot)];
        if (bySlot.count(frameName))
            return;
        RegionAttachment attachment;
        attachment.name = frameName;
        attachment.source = PictureSource::SpriteFrame;
        attachment.picture = frameName;
        bySlot.emplace(frameName, std::move(attachment));
    }

    // Reads a movement's settings and keys, and appends the movement and its animation only when
    // everything is valid.
    void readMovement(const rapidjson::Value& value, SkeletonData& skeleton, Skin& skin,
                      ArmatureData& armature) {
        JsonObjectReader fields(value, m_where + " movement " + std::to_string(armature.movements.size()),
                                m_error);
        MovementData movement;
        movement.name = fields.requiredText("name");
        movement.loop = fields.flag("loop", false);
        KeyedAnimation animation;
        animation.name = movement.name;
        float lastFrame = 0;
        if (const rapidjson::Value* bones = fields.object("bones")) {
            // The condition also ends the loop at the first error that readBoneKeys() leaves
            // behind.
            for (auto it = bones->MemberBegin(); it != bones->MemberEnd() && m_error.empty(); ++it) {
                std::string boneName(it->name.GetString(), it->name.GetStringLength());
                int bone = skeleton.findBone(boneName);
                if (bone < 0) {
                    fields.fail("bone \"" + boneName + "\" does not exist");
                    break;
                }
                if (!it->value.IsArray()) {
                    fields.fail("keys of bone \"" + boneName + "\" are not an array");
                    break;
                }
                readBoneKeys(it->value, bone, skeleton, skin, animation, lastFrame);
            }
        }
        // Read after the keys because the last keyed frame is the default: keys at frames 0, 10
        // and 20 give 20 frames. A duration in the file takes precedence, even when it is shorter
        // than that.
        movement.durationFrames = fields.number("duration", lastFrame);
        if (movement.durationFrames < 0)
            fields.fail("has a negative duration");
        if (!m_error.empty())
            return;
        // findMovement() returns the first match, so a second movement of this name could not be
        // played by name.
        if (armature.findMovement(movement.name) >= 0)
            return fields.fail("name \"" + movement.name + "\" is used twice");
        // Frames become seconds here: 12 frames at a rate of 24 last 0.5 s.
        animation.duration = movement.durationFrames / m_frameRate;
        // Taken before the push, so it is the index the animation is about to get.
        movement.animation = static_cast<int>(skeleton.animations.size());
        skeleton.animations.push_back(std::move(animation));
        armature.movements.push_back(std::move(movement));
    }

    // Splits each key into rotation, translation, scale, colour and picture timelines for one
    // bone, and raises lastFrame to the highest frame seen. A value left out of a key takes its
    // default, not the value of the key before it.
    void readBoneKeys(const rapidjson::Value& keys, int bone, const SkeletonData& skeleton, Skin& skin,
                      KeyedAnimation& animation, float& lastFrame) {
        BoneTimelines transform;
        transform.bone = bone;
        SlotTimelines pictures;
        pictures.slot = bone;
        bool anyColour = false;
        const Color4F setupColour = skeleton.slots[static_cast<size_t>(bone)].color;
        for (const rapidjson::Value& value : keys.GetArray()) {
            JsonObjectReader key(
                value, m_where + " key of bone \"" + skeleton.bones[static_cast<size_t>(bone)].name + "\"",
                m_error);
            float frame = key.number("frame", 0);
            if (frame < 0)
                key.fail("has a negative frame");
            // A maximum, not the last value, since keys may be listed in any order and lastFrame
            // spans all bones of the movement.
            lastFrame = std::max(lastFrame, frame);
            float time = frame / m_frameRate;
            // A key with "tween" false holds its values until the next key instead of blending
            // towards it.
            CurveType curve = key.flag("tween", true) ? CurveType::Linear : CurveType::Stepped;
            transform.rotate.push_back({time, key.number("rotation", 0), curve});
            transform.translate.push_back({time, key.number("x", 0), key.number("y", 0), curve});
            transform.scale.push_back({time, key.number("scaleX", 1), key.number("scaleY", 1), curve});
            anyColour = anyColour || key.has("color");
            // Each key adds a colour, with the slot's setup colour filling in where none is given.
            // The list is dropped below if no key had one.
            pictures.color.push_back({time, key.color("color", setupColour), curve});
            if (key.has("display")) {
                std::optional<std::string> display = key.optionalText("display");
                if (display)
                    addPicture(skin, bone, *display);
                // Added even when display is empty, so a key that has the member but names no
                // picture still differs from one without it.
                pictures.attachment.push_back({time, display});
            }
            if (!m_error.empty())
                return;
        }
        // The sorts put the keys in time order. Being stable, they leave keys on the same frame in
        // file order.
        auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
        std::stable_sort(transform.rotate.begin(), transform.rotate.end(), byTime);
        std::stable_sort(transform.translate.begin(), transform.translate.end(), byTime);
        std::stable_sort(transform.scale.begin(), transform.scale.end(), byTime);
        std::stable_sort(pictures.attachment.begin(), pictures.attachment.end(), byTime);
        std::stable_sort(pictures.color.begin(), pictures.color.end(), byTime);
        if (!anyColour)
            pictures.color.clear();
        animation.bones.push_back(std::move(transform));
        // A bone whose keys change neither colour nor picture gets no slot timeline, so its slot
        // stays as the setup pose has it.
        if (!pictures.color.empty() || !pictures.attachment.empty())
            animation.slots.push_back(std::move(pictures));
    }

    const std::string& m_fileName;
    float m_frameRate;
    std::string& m_error;
    std::string m_where;
};

}  // namespace

std::optional<ArmatureFile> ArmatureFileReader::load(const std::string& fileName) {
    std::string text = FileUtils::getInstance().getStringFromFile(fileName);
    // An empty file and a failed read look the same here, so they share one message.
    if (text.empty()) {
        logError("armature file \"%s\": missing or empty", fileName.c_str());
        return std::nullopt;
    }
    return parse(text, fileName);
}

// Works on text alone; fileName is used for messages, for the armature data and for finding the
// sprite sheets' folder.
std::optional<ArmatureFile> ArmatureFileReader::parse(std::string_view text, const std::string& fileName) {
    rapidjson::Document document;
    // The length is passed because a string_view need not end in a null character.
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) {
        logError("armature file \"%s\": not JSON (%s at offset %zu)", fileName.c_str(),
                 rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
        return std::nullopt;
    }
    std::string error;
    ArmatureFile file;
    JsonObjectReader root(document, "root", error);
    // The default equals the expected value, so a file without "format" is accepted.
    std::string format = root.text("format", "marloven-armature");
    int version = root.integer("version", kFormatVersion);
    if (format != "marloven-armature")
        root.fail("format \"" + format + "\" is not \"marloven-armature\"");
    if (version > kFormatVersion)
        root.fail("version " + std::to_string(version) + " is newer than 1");
    float frameRate = root.number("frameRate", 24);
    if (frameRate <= 0)
        root.fail("\"frameRate\" must be above 0");
    if (const rapidjson::Value* sheets = root.array("spriteSheets")) {
        for (const rapidjson::Value& sheet : sheets->GetArray()) {
            if (!sheet.IsString()) {
                root.fail("\"spriteSheets\" holds something other than a file name");
                break;
            }
            // Sheets are named relative to the armature file: "hero.plist" listed in
            // "ui/hero.json" becomes "ui/hero.plist".
            file.spriteSheets.push_back(folderOf(fileName) + sheet.GetString());
        }
    }
    const rapidjson::Value* armatures = root.array("armatures");
    if (!armatures && error.empty())
        root.fail("\"armatures\" is missing");
    // Skipped after any header error, so the reader never gets a frame rate of 0 or less.
    if (armatures && error.empty()) {
        std::set<std::string> names;
        ArmatureReader reader(fileName, frameRate, error);
        for (const rapidjson::Value& value : armatures->GetArray()) {
            std::shared_ptr<const ArmatureData> armature = reader.read(value, file.armatures.size());
            if (!armature)
                break;
            // A name repeated inside one file rejects the file, whereas a clash between files is
            // only logged by ArmatureDataManager.
            if (!names.insert(armature->name).second) {
                error = "armature \"" + armature->name + "\" is listed twice";
                break;
            }
            file.armatures.push_back(std::move(armature));
        }
    }
    // The common exit for problems found after the JSON was parsed; armatures already read are
    // discarded with the file.
    if (!error.empty()) {
        logError("armature file \"%s\": %s", fileName.c_str(), error.c_str());
        return std::nullopt;
    }
    return file;
}

}  // namespace mv
