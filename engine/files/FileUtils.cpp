#include "engine/files/FileUtils.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_set>

#include "engine/base/Log.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> splitRoots(std::string_view list) {
    std::vector<std::string> roots;
    while (!list.empty()) {
        const size_t colon = list.find(':');
        std::string_view part = list.substr(0, colon);
        if (!part.empty())
            roots.emplace_back(part);
        if (colon == std::string_view::npos)
            break;
        list.remove_prefix(colon + 1);
    }
    return roots;
}

std::vector<std::string> defaultAssetRoots() {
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
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && isAbsolute(xdg))
        return joinPath(xdg, "marloven");
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* entry = getpwuid(getuid()))
            home = entry->pw_dir;
    }
    if (home && *home)
        return joinPath(joinPath(home, ".local/share"), "marloven");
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
    std::string writablePath;  // empty until chosen; then ends in '/'

    mutable std::mutex mutex;  // guards the fields below
    mutable std::unordered_set<std::string> reported;
    mutable bool writableReady = false;
};

FileUtils& FileUtils::getInstance() {
    std::unique_ptr<FileUtils>& slot = instanceSlot();
    if (!slot)
        slot = std::make_unique<FileUtils>();
    return *slot;
}

void FileUtils::setInstance(std::unique_ptr<FileUtils> instance) {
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
        if (front)
            std::rotate(paths.begin(), existing, existing + 1);
        return;
    }
    paths.insert(front ? paths.begin() : paths.end(), std::move(normalized));
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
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
        std::lock_guard lock(m_impl->mutex);
        if (!m_impl->reported.insert(key).second)
            return;
    }
    logWarn("FileUtils: \"%s\" %s", key.c_str(), what);
}

std::string FileUtils::resolve(std::string_view name) const {
    if (name.empty())
        return {};
    if (isAbsolute(name)) {
        std::string path(name);
        return fileExists(path) ? path : std::string();
    }
    if (climbsOut(name))
        return {};

    // With no roots, relative search paths are relative to the current folder.
    static const std::vector<std::string> currentFolderOnly{""};
    const std::vector<std::string>& roots = m_impl->roots.empty() ? currentFolderOnly : m_impl->roots;

    for (const std::string& searchPath : m_impl->searchPaths) {
        if (isAbsolute(searchPath)) {
            std::string candidate = joinPath(searchPath, name);
            if (fileExists(candidate))
                return candidate;
            continue;
        }
        for (const std::string& root : roots) {
            std::string candidate = joinPath(joinPath(root, searchPath), name);
            if (fileExists(candidate))
                return candidate;
        }
    }
    for (const std::string& root : roots) {
        std::string candidate = joinPath(root, name);
        if (fileExists(candidate))
            return candidate;
    }
    return {};
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    std::string path = resolve(name);
    if (path.empty()) {
        if (isAbsolute(name))
            reportOnce(name, "does not exist");
        else if (climbsOut(name))
            reportOnce(name, "climbs out of its search path with \"..\"; treated as missing");
        else
            reportOnce(name, "not found in the asset search paths");
    }
    return path;
}

bool FileUtils::isFileExist(std::string_view name) const {
    return !resolve(name).empty();
}

bool FileUtils::readAsset(std::string_view name, std::string& out) const {
    out.clear();
    const std::string path = fullPathForFilename(name);
    if (path.empty())
        return false;
    if (!readFile(path, out)) {
        out.clear();
        reportOnce(name, "exists but could not be read");
        return false;
    }
    return true;
}

std::string FileUtils::getStringFromFile(std::string_view name) const {
    std::string text;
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
    m_impl->writableReady = false;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard lock(m_impl->mutex);
    if (m_impl->writablePath.empty())
        m_impl->writablePath = withTrailingSlash(defaultWritablePath());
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
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        logError("FileUtils: writing \"%s\" failed: %s", fullPath.c_str(),
                 std::strerror(written ? errno : writeErrno));
        return false;
    }
    return true;
}

bool FileUtils::readFile(const std::string& fullPath, std::string& out) const {
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file)
        return false;
    out.clear();
    char buffer[64 * 1024];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        out.append(buffer, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

bool FileUtils::fileExists(const std::string& fullPath) const {
    std::error_code error;
    return fs::is_regular_file(fullPath, error);
}

}  // namespace mv
