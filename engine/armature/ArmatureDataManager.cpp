/*
 * Keeps two maps in step: armature data by name, and for each file the names and sprite sheets it
 * brought in. Adding a file fills both, and removing it uses the file's record to undo just that.
 * Lookups hand out shared pointers, so data in use outlives its removal from the map.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/armature/ArmatureFileReader.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonDrawing.h"

namespace mv {

ArmatureDataManager& ArmatureDataManager::getInstance() {
    static ArmatureDataManager instance;
    return instance;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& fileName) {
    if (isFileRegistered(fileName))
        return true;
    // Loaded in full before any map changes, so a failed file leaves no trace.
    std::optional<ArmatureFile> file = ArmatureFileReader::load(fileName);
    if (!file)
        return false;
    RegisteredFile registered;
    for (auto& armature : file->armatures) {
        auto [it, added] = m_armatures.emplace(armature->name, armature);
        if (!added) {
            logWarn("armature file \"%s\": armature \"%s\" is already registered by \"%s\"; that one is kept",
                    fileName.c_str(), armature->name.c_str(), it->second->fileName.c_str());
            continue;
        }
        // Only names this file won are recorded; otherwise removing it would erase another file's
        // armature. A losing file does not take the name over when the winner is removed.
        registered.armatureNames.push_back(armature->name);
    }
    registered.spriteSheets = file->spriteSheets;
    for (const std::string& sheet : registered.spriteSheets)
        addSpriteSheet(sheet);
    m_files.emplace(fileName, std::move(registered));
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& fileName) {
    auto it = m_files.find(fileName);
    if (it == m_files.end())
        return;
    for (const std::string& name : it->second.armatureNames)
        m_armatures.erase(name);
    for (const std::string& sheet : it->second.spriteSheets)
        removeSpriteSheet(sheet);
    // Must stay last: removeAll() passes a reference to this entry's own key as fileName, and it
    // dangles after the erase.
    m_files.erase(it);
}

void ArmatureDataManager::removeAll() {
    while (!m_files.empty())
        removeArmatureFileInfo(m_files.begin()->first);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = m_armatures.find(name);
    return it == m_armatures.end() ? nullptr : it->second;
}

}  // namespace mv
