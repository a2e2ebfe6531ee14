/*
 * Keeps sprite frames in a map by name and remembers for each sheet which names it added, so that
 * removing the sheet can erase them. load does the reading: it resolves the sheet's full path,
 * finds its picture, gets the texture from TextureCache and makes frames for the entries whose
 * names are still free. Each frame holds its texture, so unused frames have to be dropped before
 * TextureCache can count their textures as unused.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/files/BraceGeometry.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace mv {
namespace {
std::string folderOf(std::string_view path) {
    // The slash is kept so that a file name can be appended directly: "imgs/ui.plist" has its
    // slash at 4 and gives "imgs/".
    size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

// The picture named by the metadata of the sheet at full path `key`, beside the sheet; "" (logged)
// when it names none.
std::string pictureNamedBy(const PlistValue& root, const std::string& key, std::string_view plist) {
    std::string named = root["metadata"]["textureFileName"].asString();
    if (named.empty()) {
        logError("SpriteFrameCache: '%.*s' names no picture", static_cast<int>(plist.size()), plist.data());
        return {};
    }
    return folderOf(key) + named;
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

std::string SpriteFrameCache::sheetKey(std::string_view plist) const {
    // fullPathForFilename logs a missing file, so existence is checked first; here a missing sheet
    // is an ordinary answer, not an error.
    if (!FileUtils::getInstance().isFileExist(plist))
        return {};
    return FileUtils::getInstance().fullPathForFilename(plist);
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist) {
    return load(plist, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist, std::string_view textureFile) {
    return load(plist, textureFile);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(std::string_view plist) const {
    std::string key = sheetKey(plist);
    return !key.empty() && m_sheets.count(key) > 0;
}

std::string SpriteFrameCache::getSheetPicture(std::string_view plist) const {
    std::string key = FileUtils::getInstance().fullPathForFilename(plist);
    if (key.empty())
        return {};  // logged by FileUtils
    return pictureNamedBy(PropertyList::loadFile(key), key, plist);
}

bool SpriteFrameCache::load(std::string_view plist, std::string_view textureOverride) {
    std::string key = FileUtils::getInstance().fullPathForFilename(plist);
    if (key.empty())
        return false;  // logged by FileUtils
    // A sheet already held succeeds at once, and textureOverride is then ignored.
    if (m_sheets.count(key))
        return true;
    PlistValue root = PropertyList::loadFile(key);
    const PlistValue& frames = root["frames"];
    if (!frames.isDict()) {
        logError("SpriteFrameCache: '%.*s' has no frame list", static_cast<int>(plist.size()), plist.data());
        return false;
    }
    std::string textureFile(textureOverride);
    // The metadata is consulted only without an override; a picture named by the caller is used as
    // given, not joined to the sheet's folder.
    if (textureFile.empty() && (textureFile = pictureNamedBy(root, key, plist)).empty())
        return false;
    Texture* texture = TextureCache::getInstance().addImage(textureFile);
    if (!texture) {
        logError("SpriteFrameCache: the picture of '%.*s' is missing", static_cast<int>(plist.size()),
                 plist.data());
        return false;
    }
    std::vector<std::string> added;
    for (const auto& [name, entry] : frames.asDict()) {
        std::optional<Rect> rect = rectFromBraceString(entry["frame"].asString());
        if (!rect) {
            // The older form of the format gives the rectangle as numbers.
            if (entry["width"].isNumber()) {
                rect = Rect{entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(),
                            entry["height"].asFloat()};
            } else {
                logWarn("SpriteFrameCache: frame '%s' of '%.*s' has no rectangle; skipped", name.c_str(),
                        static_cast<int>(plist.size()), plist.data());
                continue;
            }
        }
        // An entry with neither offset nor source size counts as untrimmed: a 32 by 48 rectangle
        // gets offset (0, 0) and original size 32 by 48.
        Vec2 offset = vec2FromBraceString(entry["offset"].asString()).value_or(Vec2{});
        Size original = sizeFromBraceString(entry["sourceSize"].asString()).value_or(rect->size);
        bool rotated = entry["rotated"].asBool(false);
        // A name already held keeps its frame and stays out of `added`, so removing this sheet
        // later does not erase a frame that another sheet brought.
        if (m_frames.count(name))
            continue;
        m_frames.emplace(name, SpriteFrame::createWithTexture(texture, *rect, rotated, offset, original));
        added.push_back(name);
    }
    m_sheets.emplace(key, std::move(added));
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view plist) {
    std::string key = sheetKey(plist);
    auto it = key.empty() ? m_sheets.end() : m_sheets.find(key);
    if (it == m_sheets.end())
        return;
    // The names live in the sheet's own entry, so the frames go first and the entry last.
    for (const std::string& name : it->second)
        m_frames.erase(name);
    m_sheets.erase(it);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    if (!frame)
        return;
    // Unlike load, this replaces a frame already held under the name; m_sheets is not touched.
    m_frames.insert_or_assign(std::string(name), RefPtr<SpriteFrame>(frame));
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    if (auto it = m_frames.find(name); it != m_frames.end())
        m_frames.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of 1 is the map's own reference.
        if (it->second->getReferenceCount() == 1) {
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
    // A sheet none of whose frames is left counts as not held, so that loading it again works.
    for (auto it = m_sheets.begin(); it != m_sheets.end();) {
        bool anyLeft = false;
        for (const std::string& name : it->second)
            anyLeft = anyLeft || m_frames.count(name) > 0;
        // A sheet that added nothing, say because other sheets had all its names, stays held; one
        // that added 3 frames goes only when all 3 names are gone from m_frames.
        it = anyLeft || it->second.empty() ? std::next(it) : m_sheets.erase(it);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_sheets.clear();
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(std::string_view name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::getPictureFrame(std::string_view file) const {
    if (file.empty())
        return nullptr;
    if (SpriteFrame* frame = findSpriteFrame(file))
        return frame;
    Texture* texture = TextureCache::getInstance().addImage(file);
    // This frame is not entered in m_frames, so each call that gets here makes a new one over the
    // cached texture.
    return texture ? SpriteFrame::createWithTexture(texture, Rect{{0, 0}, texture->getContentSize()})
                   : nullptr;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    if (SpriteFrame* frame = findSpriteFrame(name))
        return frame;
    // emplace leaves an existing entry alone and reports false, so only the first miss of a name
    // is logged.
    auto [it, first] = m_reportedMissing.emplace(std::string(name), true);
    if (first)
        logWarn("SpriteFrameCache: no sprite frame '%.*s'", static_cast<int>(name.size()), name.data());
    return nullptr;
}

}  // namespace mv
