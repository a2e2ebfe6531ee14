#pragma once

#include <string>

// A fresh writable folder for one test: the saved store lives in it while the object exists, and
// the folder is deleted afterwards. The store is reopened from the folder's file on first use.
class TemporarySaveFolder {
public:
    TemporarySaveFolder();
    ~TemporarySaveFolder();
    TemporarySaveFolder(const TemporarySaveFolder&) = delete;
    TemporarySaveFolder& operator=(const TemporarySaveFolder&) = delete;

    const std::string& path() const { return m_path; }
    // The store's file inside the folder.
    std::string storeFile() const;
    // Forgets the open store (flushing it) so that the next use reads the file again, as a new
    // run of the game would.
    static void restart();

private:
    std::string m_path;
};
