#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace mv {

// Sprite frames by name, filled from sprite sheets: a property list with "frames" and "metadata"
// beside one PNG (metadata "textureFileName", relative to the sheet's folder). A sheet already held
// is not read again; removing a sheet removes the frames it added. When two sheets name the same
// frame, the first one loaded keeps it.
//
// A sheet may also hold pictures that layouts and code name by their files: such a frame is named
// by the picture's path ("imgs/ui/btn_back.png"), and getPictureFrame is the one place a picture
// file becomes a texture and a rectangle, so the pictures of a screen whose sheet is loaded share
// its page (a few draw calls instead of one a picture) while its callers stay as they are.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    SpriteFrameCache() = default;
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // False (logged) when the sheet or its picture is missing or broken; frames of a sheet whose
    // picture is missing are not added.
    bool addSpriteFramesWithFile(std::string_view plist);
    // The same with the picture named by the caller instead of the sheet's metadata.
    bool addSpriteFramesWithFile(std::string_view plist, std::string_view textureFile);
    bool isSpriteFramesWithFileLoaded(std::string_view plist) const;
    // The full path of the picture a sheet names, read from its property list without loading the
    // sheet (so a loading screen can decode the page ahead); "" and a log line when it names none.
    std::string getSheetPicture(std::string_view plist) const;
    void removeSpriteFramesFromFile(std::string_view plist);

    void addSpriteFrame(SpriteFrame* frame, std::string_view name);
    void removeSpriteFrameByName(std::string_view name);
    // Drops frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    // Null, and one log line per missing name, when there is no such frame.
    SpriteFrame* getSpriteFrameByName(std::string_view name) const;
    // The same, without a log line.
    SpriteFrame* findSpriteFrame(std::string_view name) const;
    size_t getSpriteFrameCount() const { return m_frames.size(); }

    // The picture of a file: the frame named by its path when a loaded sheet holds it, else the
    // whole file's texture (a new auto-released frame). Null when neither exists (the texture cache
    // has logged the name).
    SpriteFrame* getPictureFrame(std::string_view file) const;

private:
    bool load(std::string_view plist, std::string_view textureOverride);
    std::string sheetKey(std::string_view plist) const;

    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> m_frames;
    // Full path of each sheet held -> the frame names it added.
    std::map<std::string, std::vector<std::string>, std::less<>> m_sheets;
    mutable std::map<std::string, bool, std::less<>> m_reportedMissing;
};

}  // namespace mv
