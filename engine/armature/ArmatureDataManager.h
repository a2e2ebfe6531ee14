#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace mv {

// The armatures of every registered armature file, by armature name. Armatures made earlier keep
// their data when its file is removed.
class ArmatureDataManager {
public:
    static ArmatureDataManager& getInstance();

    ArmatureDataManager() = default;
    ArmatureDataManager(const ArmatureDataManager&) = delete;
    ArmatureDataManager& operator=(const ArmatureDataManager&) = delete;

    // Reads the file and registers its armatures, and adds the sprite sheets it names to the
    // sprite-frame cache. Registering a file again changes nothing and answers true. False, with a
    // log line naming the file, when it is missing or malformed. An armature name that an earlier
    // file already registered keeps the earlier one (logged).
    [[nodiscard]] bool addArmatureFileInfo(const std::string& fileName);
    // Forgets the file's armatures; a file that is not registered is ignored.
    void removeArmatureFileInfo(const std::string& fileName);
    // Forgets every file (between tests and at exit).
    void removeAll();

    bool isFileRegistered(const std::string& fileName) const { return m_files.count(fileName) != 0; }
    // Null when no registered file has the armature.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;

private:
    struct RegisteredFile {
        std::vector<std::string> armatureNames;  // the names this file won
        std::vector<std::string> spriteSheets;
    };

    std::map<std::string, RegisteredFile> m_files;
    std::map<std::string, std::shared_ptr<const ArmatureData>> m_armatures;
};

}  // namespace mv
