/*
 * Moves the writable path to a new temporary folder and back, closing the store before each move
 * so that the next use opens it at the new place.
 */
#include "Classes/Common/support/TemporarySaveFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"

TemporarySaveFolder::TemporarySaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "marloven-save-XXXXXX").string();
    // mkdtemp fills in the X characters in place and returns null on failure, which leaves m_path
    // empty.
    if (char* made = mkdtemp(pattern.data()))
        m_path = std::string(made) + "/";
    mv::UserDefault::destroyInstance();
    mv::FileUtils::getInstance().setWritablePath(m_path);
}

TemporarySaveFolder::~TemporarySaveFolder() {
    // Closing comes first because it flushes into the folder, which must still exist.
    mv::UserDefault::destroyInstance();
    mv::FileUtils::getInstance().setWritablePath("");
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

std::string TemporarySaveFolder::storeFile() const {
    return m_path + mv::UserDefault::kFileName;
}

void TemporarySaveFolder::restart() {
    mv::UserDefault::destroyInstance();
}
