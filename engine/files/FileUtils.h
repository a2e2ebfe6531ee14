#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// Finds assets by relative, case-sensitive names through an ordered list of search paths, and
// reads whole files. A relative search path (such as "res") is tried under every asset root in
// turn (the build tree's generated assets, then the source tree's); the roots themselves are
// searched last. An absolute search path or an absolute name is taken as it is. A name that
// resolves nowhere is logged once and reads as empty. A relative name whose ".." segments would
// climb out of its search path is refused (logged, treated as missing).
//
// The asset roots default to the build's MARLOVEN_ASSET_ROOTS (':'-separated); the environment
// variable of the same name replaces them when set. The search paths start as {"res"}.
//
// Configure it (roots, search paths, writable folder) on the main thread before loading;
// lookups and reads may then run on any thread.
class FileUtils {
public:
    static FileUtils& getInstance();
    // Replaces the process's instance (tests install one that counts or fakes reads); null puts
    // a fresh default instance back.
    static void setInstance(std::unique_ptr<FileUtils> instance);

    FileUtils();
    virtual ~FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // An empty list means the current folder is the one root.
    void setAssetRoots(std::vector<std::string> roots);
    const std::vector<std::string>& getAssetRoots() const;

    // Adding a path that is already listed moves it to the front when `front`, else keeps it
    // where it is: a path is never searched twice.
    void addSearchPath(std::string_view path, bool front = false);
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& getSearchPaths() const;

    // Full path of an asset, or "" (and the once-per-name log line) when there is none.
    // Absolute names are taken as they are. An asset served from a bundle has the path it would
    // have beside the bundle, which only this class can read.
    std::string fullPathForFilename(std::string_view name) const;
    // A quiet probe: never logs.
    bool isFileExist(std::string_view name) const;

    // Reads a bundle of assets (docs/bundle-format.md), found like any asset, and serves its
    // entries from memory from then on: an entry reads as if it were a file in the folder the
    // bundle stands in, so the search order is the same as for files (a file of that name in an
    // earlier search place still wins, and a name the bundle lacks is looked for on disk). False,
    // with a log line, when no bundle of that name is found or it is damaged; the assets are then
    // read file by file. Like the search paths, mount and unmount before loading starts.
    bool mountBundle(std::string_view bundleName);
    void unmountBundles();

    // Whole file by asset name (or absolute path); empty when missing or unreadable.
    std::string getStringFromFile(std::string_view name) const;
    std::vector<unsigned char> getDataFromFile(std::string_view name) const;

    // The folder for saved data (the store, pictures the game writes), ending in '/'; created on
    // first use. Default: $XDG_DATA_HOME/marloven, else ~/.local/share/marloven. An empty folder
    // given to setWritablePath puts the default back.
    void setWritablePath(std::string_view folder);
    std::string getWritablePath() const;

    // Writes a whole file, creating missing parent folders; false (and a log line) on failure.
    [[nodiscard]] bool writeStringToFile(std::string_view data, const std::string& fullPath) const;

protected:
    enum class ReadOutcome {
        Read,     // the whole file is in `out`
        Missing,  // no file there (nothing, or a folder): the search goes on to the next candidate
        Failed,   // a file is there but could not be read: the search stops
    };
    // The one place that touches the disk for reads, and the probe of one candidate path; a test
    // double overrides them.
    virtual ReadOutcome readFile(const std::string& fullPath, std::string& out) const;
    virtual bool fileExists(const std::string& fullPath) const;

private:
    // Calls `visit` with every full path the name may have, in search order, until it returns
    // true; true when one did.
    template <typename Visit>
    bool forEachCandidate(std::string_view name, Visit&& visit) const;
    std::string resolve(std::string_view name) const;
    // The bytes a mounted bundle holds for this full path, or null.
    const std::string_view* bundledAt(const std::string& fullPath) const;
    // The first candidate that is there, read into `out` (its full path into `found` when given);
    // logs nothing.
    ReadOutcome readFirst(std::string_view name, std::string& out, std::string* found) const;
    bool readAsset(std::string_view name, std::string& out) const;
    void reportMissing(std::string_view name) const;
    void reportOnce(std::string_view name, const char* what) const;

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace mv
