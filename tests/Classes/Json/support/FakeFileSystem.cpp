/*
 * Serves assets from a map in memory and counts the reads of each name. Tests use relative names
 * such as config/Item.json, while FileUtils asks by full path, so lookups strip the prefix first.
 * Installing and uninstalling swap the process-wide instance and purge the JSON cache, so parsed
 * documents don't carry over.
 */
#include "Classes/Json/support/FakeFileSystem.h"

#include <memory>

#include "Json/JsonReader.h"

namespace {

// Comes to /fake/res/ and must agree with the root and search path set in the constructor, or no
// lookup would match.
const std::string kPrefix = std::string(FakeFileSystem::kRoot) + "/res/";

}  // namespace

FakeFileSystem::FakeFileSystem() {
    setAssetRoots({kRoot});
    setSearchPaths({"res"});
}

FakeFileSystem& FakeFileSystem::install() {
    auto fake = std::make_unique<FakeFileSystem>();
    // Taken before the move, which leaves the local pointer empty.
    FakeFileSystem& ref = *fake;
    mv::FileUtils::setInstance(std::move(fake));
    JsonReader::instance()->purgeAll();
    return ref;
}

void FakeFileSystem::uninstall() {
    JsonReader::instance()->purgeAll();
    mv::FileUtils::setInstance(std::make_unique<mv::FileUtils>());
}

int FakeFileSystem::readCount(const std::string& name) const {
    auto found = m_reads.find(name);
    return found == m_reads.end() ? 0 : found->second;
}

const std::string* FakeFileSystem::find(const std::string& fullPath) const {
    // A path outside the fake tree counts as absent and never falls through to the disk.
    if (fullPath.compare(0, kPrefix.size(), kPrefix) != 0)
        return nullptr;
    auto found = m_files.find(fullPath.substr(kPrefix.size()));
    return found == m_files.end() ? nullptr : &found->second;
}

mv::FileUtils::ReadOutcome FakeFileSystem::readFile(const std::string& fullPath, std::string& out) const {
    const std::string* text = find(fullPath);
    if (!text)
        return ReadOutcome::Missing;
    // Misses have already returned, so they aren't counted; fileExists doesn't count either.
    ++m_reads[fullPath.substr(kPrefix.size())];
    out = *text;
    return ReadOutcome::Read;
}

bool FakeFileSystem::fileExists(const std::string& fullPath) const {
    return find(fullPath) != nullptr;
}
