#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// Finds assets by relative, case-sensitive names through an ordered list of search paths, and
// reads whole files. A relative search path (such as "res") is tried under every asset root in
// turn (the build tree's generated assets, then the source tree's). A name that resolves nowhere
// is logged once and reads as empty.
class FileUtils {
public:
    static FileUtils& getInstance();
    // Replaces the process's instance (tests install one that counts or fakes reads).
    static void setInstance(std::unique_ptr<FileUtils> instance);

    FileUtils();
    virtual ~FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    void setAssetRoots(std::vector<std::string> roots);
    const std::vector<std::string>& getAssetRoots() const;

    void addSearchPath(std::string_view path, bool front = false);
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& getSearchPaths() const;

    // Full path of an asset, or "" when there is none. Absolute names are taken as they are.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const;

    // Whole file by asset name (or absolute path); empty when missing or unreadable.
    std::string getStringFromFile(std::string_view name) const;
    std::vector<unsigned char> getDataFromFile(std::string_view name) const;

    // The folder for saved data (the store, pictures the game writes); created on first use.
    // Default: $XDG_DATA_HOME/marloven, else ~/.local/share/marloven.
    void setWritablePath(std::string_view folder);
    std::string getWritablePath() const;

    // Writes a whole file, creating missing parent folders; false (and a log line) on failure.
    [[nodiscard]] bool writeStringToFile(std::string_view data, const std::string& fullPath) const;

protected:
    // The one place that touches the disk for reads; a test double overrides it.
    virtual bool readFile(const std::string& fullPath, std::string& out) const;
    virtual bool fileExists(const std::string& fullPath) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace mv
