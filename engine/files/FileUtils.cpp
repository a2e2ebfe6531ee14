/*
 * Turns an asset name into an ordered series of full paths and takes the first one that a mounted
 * bundle or the disk can supply. forEachCandidate alone fixes that order, and both path lookup and
 * reading go through it. The mutex is taken for the writable path and the set of reported names;
 * roots, search paths and bundles are used without it, so they must be settled before other
 * threads read. Disk reads and probes go through two virtual methods, so a subclass can replace
 * them.
 */
#include "engine/files/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/files/AssetBundle.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// Empty parts are dropped: "a::b:" gives "a" and "b".
std::vector<std::string> splitRoots(std::string_view list) {
    std::vector<std::string> roots;
    while (!list.empty()) {
        const size_t colon = list.find(':');
        std::string_view part = list.substr(0, colon);
        if (!part.empty())
            roots.emplace_back(part);
        // Without this break, npos + 1 would wrap to 0, nothing would be removed and the loop
        // would never end.
        if (colon == std::string_view::npos)
            break;
        list.remove_prefix(colon + 1);
    }
    return roots;
}

std::vector<std::string> defaultAssetRoots() {
    // A variable that is set but empty still replaces the built-in list, and gives no roots.
    if (const char* env = std::getenv("MARLOVEN_ASSET_ROOTS"))
        return splitRoots(env);
#ifdef MARLOVEN_ASSET_ROOTS
    return splitRoots(MARLOVEN_ASSET_ROOTS);
#else
    return {};
#endif
}

// "res/" and "res" are the same search path.
std::string withoutTrailingSlashes(std::string_view path) {
    // Stopping at one character keeps "/" from becoming an empty path.
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return std::string(path);
}

std::string withTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

bool isAbsolute(std::string_view name) {
    return !name.empty() && name.front() == '/';
}

// True when walking the name's segments ever climbs above where it started ("../a", "a/../../b").
bool climbsOut(std::string_view name) {
    // Depth counts folders below the start. "a/../../b" goes 1, 0, -1 and is refused, while
    // "a/../b" goes 1, 0, 1 and passes. Only the text is examined, not links on disk.
    int depth = 0;
    while (!name.empty()) {
        const size_t slash = name.find('/');
        const std::string_view segment = name.substr(0, slash);
        if (segment == "..") {
            if (--depth < 0)
                return true;
        } else if (!segment.empty() && segment != ".") {
            ++depth;
        }
        if (slash == std::string_view::npos)
            break;
        name.remove_prefix(slash + 1);
    }
    return false;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // An empty folder adds no slash, which would turn a relative name into an absolute one.
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    return path;
}

// root/searchPath/name, built in one piece: every asset read builds a few of them.
std::string joinPath(std::string_view root, std::string_view searchPath, std::string_view name) {
    std::string path;
    // The extra 2 leaves room for the two slashes that may be added.
    path.reserve(root.size() + searchPath.size() + name.size() + 2);
    path += root;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += searchPath;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, as it would make the data folder depend on the current folder.
    if (xdg && isAbsolute(xdg))
        return joinPath(xdg, "marloven");
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // With HOME unset or empty, the user's entry in the password database supplies the home
        // folder.
        if (const passwd* entry = getpwuid(getuid()))
            home = entry->pw_dir;
    }
    if (home && *home)
        return joinPath(joinPath(home, ".local/share"), "marloven");
    // Last resort, relative to the current folder.
    return "marloven-data";
}

std::unique_ptr<FileUtils>& instanceSlot() {
    // Never destroyed: nodes and caches torn down at exit may still ask for it.
    static auto* slot = new std::unique_ptr<FileUtils>();
    return *slot;
}

}  // namespace

struct FileUtils::Impl {
    std::vector<std::string> roots;
    std::vector<std::string> searchPaths{"res"};
    // These own the bytes that the views in `bundled` point into. Holding them by pointer keeps
    // each bundle at its address when the vector grows, so the views stay valid.
    std::vector<std::unique_ptr<AssetBundle>> bundles;
    // Every mounted entry by the full path it stands for; the first bundle to list a path wins.
    std::unordered_map<std::string, std::string_view> bundled;
    std::string writablePath;  // empty until chosen; then ends in '/'

    mutable std::mutex mutex;  // guards the fields below
    // Keyed by name alone and not cleared, so a name is logged once per instance whatever the
    // reason.
    mutable std::unordered_set<std::string> reported;
    // Set only once the folder has been created or found; a failure leaves it false and the next
    // call tries again.
    mutable bool writableReady = false;
};

// The slot is filled on first use without a lock, so the first call belongs with the setup, before
// other threads start.
FileUtils& FileUtils::getInstance() {
    std::unique_ptr<FileUtils>& slot = instanceSlot();
    if (!slot)
        slot = std::make_unique<FileUtils>();
    return *slot;
}

void FileUtils::setInstance(std::unique_ptr<FileUtils> instance) {
    // The old instance is destroyed here, so references taken from getInstance() earlier must no
    // longer be used. After null, the next getInstance() makes the fresh one.
    instanceSlot() = std::move(instance);
}

FileUtils::FileUtils() : m_impl(std::make_unique<Impl>()) {
    setAssetRoots(defaultAssetRoots());
}

FileUtils::~FileUtils() = default;

void FileUtils::setAssetRoots(std::vector<std::string> roots) {
    roots.erase(std::remove(roots.begin(), roots.end(), std::string()), roots.end());
    for (std::string& root : roots)
        root = withoutTrailingSlashes(root);
    m_impl->roots = std::move(roots);
}

const std::vector<std::string>& FileUtils::getAssetRoots() const {
    return m_impl->roots;
}

void FileUtils::addSearchPath(std::string_view path, bool front) {
    std::string normalized = withoutTrailingSlashes(path);
    if (normalized.empty())
        return;
    std::vector<std::string>& paths = m_impl->searchPaths;
    auto existing = std::find(paths.begin(), paths.end(), normalized);
    if (existing != paths.end()) {
        // Moves the one entry and keeps the order of the rest: "c" in a, b, c gives c, a, b.
        if (front)
            std::rotate(paths.begin(), existing, existing + 1);
        return;
    }
    paths.insert(front ? paths.begin() : paths.end(), std::move(normalized));
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    // The default "res" goes too, so list it if it is still wanted. Adding the paths one by one
    // drops blanks and repeats: "res/" and "res" end up as one entry.
    m_impl->searchPaths.clear();
    for (const std::string& path : paths)
        addSearchPath(path);
}

const std::vector<std::string>& FileUtils::getSearchPaths() const {
    return m_impl->searchPaths;
}

void FileUtils::reportOnce(std::string_view name, const char* what) const {
    std::string key(name);
    {
        // The lock covers only the set and is released before the logging call.
        std::lock_guard lock(m_impl->mutex);
        if (!m_impl->reported.insert(key).second)
            return;
    }
    logWarn("FileUtils: \"%s\" %s", key.c_str(), what);
}

// Search paths form the outer loop, so an earlier search path under the last root beats a later
// search path under the first. With roots "build" and "src", search path "res" and name "a.png",
// the order is build/res/a.png, src/res/a.png, build/a.png, src/a.png.
template <typename Visit>
bool FileUtils::forEachCandidate(std::string_view name, Visit&& visit) const {
    if (name.empty())
        return false;
    // An absolute name has this one candidate, and its ".." segments are not checked.
    if (isAbsolute(name))
        return visit(std::string(name));
    if (climbsOut(name))
        return false;

    // With no roots, relative search paths are relative to the current folder.
    static const std::vector<std::string> currentFolderOnly{""};
    const std::vector<std::string>& roots = m_impl->roots.empty() ? currentFolderOnly : m_impl->roots;

    for (const std::string& searchPath : m_impl->searchPaths) {
        if (isAbsolute(searchPath)) {
            if (visit(joinPath(searchPath, name)))
                return true;
            continue;
        }
        for (const std::string& root : roots) {
            if (visit(joinPath(root, searchPath, name)))
                return true;
        }
    }
    for (const std::string& root : roots) {
        if (visit(joinPath(root, name)))
            return true;
    }
    return false;
}

// The pointer leads into the map. It survives further mounts, since rehashing does not move
// elements, but not unmountBundles().
const std::string_view* FileUtils::bundledAt(const std::string& fullPath) const {
    if (m_impl->bundled.empty())
        return nullptr;
    auto found = m_impl->bundled.find(fullPath);
    return found == m_impl->bundled.end() ? nullptr : &found->second;
}

bool FileUtils::mountBundle(std::string_view bundleName) {
    std::string bytes;
    std::string found;
    const ReadOutcome outcome = readFirst(bundleName, bytes, &found);
    if (outcome != ReadOutcome::Read) {
        logInfo("FileUtils: no bundle \"%.*s\" %s; its assets are read file by file",
                static_cast<int>(bundleName.size()), bundleName.data(),
                outcome == ReadOutcome::Missing ? "in the search paths" : "could be read");
        return false;
    }
    // Each candidate ends with the name exactly as given, so cutting off that length leaves what
    // stood before it: "src/res/a.bundle" found for "a.bundle" gives "src/res/".
    const std::string place = found.substr(0, found.size() - bundleName.size());
    std::string error;
    std::unique_ptr<AssetBundle> bundle = AssetBundle::fromBytes(std::move(bytes), error);
    if (!bundle) {
        logError("FileUtils: the bundle \"%s\" %s; its assets are read file by file", found.c_str(),
                 error.c_str());
        return false;
    }
    for (const AssetBundle::Entry& entry : bundle->entries())
        m_impl->bundled.emplace(joinPath(place, entry.name), entry.bytes);
    // Moving the pointer leaves the bundle itself in place, so the views just stored remain good.
    m_impl->bundles.push_back(std::move(bundle));
    return true;
}

void FileUtils::unmountBundles() {
    // The views go first, so that none is left pointing at freed bytes.
    m_impl->bundled.clear();
    m_impl->bundles.clear();
}

std::string FileUtils::resolve(std::string_view name) const {
    std::string found;
    forEachCandidate(name, [this, &found](std::string candidate) {
        // The bundles are asked first: an entry there needs no file on disk, and a hit saves the
        // probe.
        if (!bundledAt(candidate) && !fileExists(candidate))
            return false;
        found = std::move(candidate);
        return true;
    });
    return found;
}

void FileUtils::reportMissing(std::string_view name) const {
    // These tests mirror the early exits of forEachCandidate, so the message names the reason the
    // lookup ended.
    if (isAbsolute(name))
        reportOnce(name, "does not exist");
    else if (climbsOut(name))
        reportOnce(name, "climbs out of its search path with \"..\"; treated as missing");
    else
        reportOnce(name, "not found in the asset search paths");
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    std::string path = resolve(name);
    if (path.empty())
        reportMissing(name);
    return path;
}

bool FileUtils::isFileExist(std::string_view name) const {
    return !resolve(name).empty();
}

// Returns the outcome of the last candidate tried. It stays Missing when the name is empty or
// refused, as the visitor is then never called.
FileUtils::ReadOutcome FileUtils::readFirst(std::string_view name, std::string& out,
                                            std::string* found) const {
    out.clear();
    // Each candidate is read straight away rather than probed first: a lookup then costs one
    // failed open per earlier candidate, where probing cost a stat for every candidate and the
    // file behind them.
    ReadOutcome outcome = ReadOutcome::Missing;
    forEachCandidate(name, [this, &out, &outcome, found](const std::string& candidate) {
        if (const std::string_view* bundled = bundledAt(candidate)) {
            out.assign(*bundled);
            outcome = ReadOutcome::Read;
        } else {
            outcome = readFile(candidate, out);
        }
        // Only Missing moves on. A file that is there but unreadable ends the search, so a later
        // file of the same name does not silently stand in for it.
        if (outcome == ReadOutcome::Missing)
            return false;
        if (found)
            *found = candidate;
        return true;
    });
    return outcome;
}

bool FileUtils::readAsset(std::string_view name, std::string& out) const {
    const ReadOutcome outcome = readFirst(name, out, nullptr);
    switch (outcome) {
        case ReadOutcome::Read:
            return true;
        case ReadOutcome::Failed:
            // A failed read can leave a partly filled buffer behind, and callers are promised an
            // empty one.
            out.clear();
            reportOnce(name, "exists but could not be read");
            return false;
        case ReadOutcome::Missing:
            break;
    }
    out.clear();
    reportMissing(name);
    return false;
}

std::string FileUtils::getStringFromFile(std::string_view name) const {
    std::string text;
    // The result can be ignored because a failure leaves `text` empty; the caller cannot tell that
    // from an empty file.
    readAsset(name, text);
    return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(std::string_view name) const {
    std::string bytes;
    if (!readAsset(name, bytes))
        return {};
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

void FileUtils::setWritablePath(std::string_view folder) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->writablePath = folder.empty() ? std::string() : withTrailingSlash(std::string(folder));
    // Makes the next getWritablePath() create the new folder.
    m_impl->writableReady = false;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard lock(m_impl->mutex);
    if (m_impl->writablePath.empty())
        m_impl->writablePath = withTrailingSlash(defaultWritablePath());
    // Runs under the lock, so concurrent first callers wait until the folder has been dealt with.
    // The path is returned even when creating it failed.
    if (!m_impl->writableReady) {
        std::error_code error;
        fs::create_directories(m_impl->writablePath, error);
        if (error) {
            logError("FileUtils: cannot create the data folder \"%s\": %s", m_impl->writablePath.c_str(),
                     error.message().c_str());
        } else {
            m_impl->writableReady = true;
        }
    }
    return m_impl->writablePath;
}

bool FileUtils::writeStringToFile(std::string_view data, const std::string& fullPath) const {
    const fs::path parent = fs::path(fullPath).parent_path();
    // A bare file name has no parent, and create_directories would report an error for an empty
    // path.
    if (!parent.empty()) {
        std::error_code error;
        fs::create_directories(parent, error);
        if (error) {
            logError("FileUtils: cannot create the folder of \"%s\": %s", fullPath.c_str(),
                     error.message().c_str());
            return false;
        }
    }
    std::FILE* file = std::fopen(fullPath.c_str(), "wb");
    if (!file) {
        logError("FileUtils: cannot open \"%s\" for writing: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // Kept because fclose may change errno before the message is built.
    const int writeErrno = errno;
    // fclose flushes what is still buffered, so a full disk may show up only here; both results
    // must hold for success.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        logError("FileUtils: writing \"%s\" failed: %s", fullPath.c_str(),
                 std::strerror(written ? errno : writeErrno));
        return false;
    }
    return true;
}

FileUtils::ReadOutcome FileUtils::readFile(const std::string& fullPath, std::string& out) const {
    // Non-blocking, so that a pipe found where a file was expected is passed over, not waited on.
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return ReadOutcome::Missing;
        // Refused for another reason: a file that is there is unreadable, anything else missing.
        return fileExists(fullPath) ? ReadOutcome::Failed : ReadOutcome::Missing;
    }
    struct stat info {};
    // Opening a folder or a pipe for reading can succeed, so the type is checked on the open
    // descriptor, which is sure to be the file that will be read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadOutcome::Missing;
    }
    // One read of the size the file has, plus a byte to notice one that grew since; a short read
    // of a regular file is its end.
    std::size_t size = 0;
    // For 100 bytes, 101 are asked for; getting 100 ends the loop at once. If 101 arrive the file
    // has grown, and the buffer doubles to 202 for another read.
    std::size_t wanted = static_cast<std::size_t>(info.st_size) + 1;
    bool failed = false;
    out.resize(wanted);
    while (true) {
        const ssize_t count = ::read(fd, out.data() + size, wanted - size);
        if (count < 0) {
            // A signal interrupted the call before any byte was read, so it is simply repeated.
            if (errno == EINTR)
                continue;
            failed = true;
            break;
        }
        size += static_cast<std::size_t>(count);
        if (size < wanted)
            break;
        wanted = size * 2;
        out.resize(wanted);
    }
    ::close(fd);
    if (failed)
        return ReadOutcome::Failed;
    // Cuts off the unused tail; an empty file ends as an empty string and still counts as Read.
    out.resize(size);
    return ReadOutcome::Read;
}

bool FileUtils::fileExists(const std::string& fullPath) const {
    struct stat info {};
    // stat follows links, so a link to a regular file counts, while a folder does not.
    return ::stat(fullPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace mv
