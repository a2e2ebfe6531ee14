/*
 * Turns layout names into cached descriptions, and those into nodes or timelines. createNode() and
 * createTimeline() both go through loadData(), which resolves the name and parses the file only
 * when the cache has no entry for it.
 */
#include "engine/layout/LayoutReader.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutParser.h"
#include "engine/timeline/Timeline.h"

namespace mv {
namespace {
constexpr std::string_view kDesignedSuffix = ".csb";
constexpr std::string_view kOurSuffix = ".json";

// By layout file name; null for a file that is missing or broken (so that it is reported once).
std::map<std::string, std::shared_ptr<const LayoutData>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const LayoutData>, std::less<>> files;
    return files;
}
}  // namespace

std::string LayoutReader::resolvePath(std::string_view name) {
    // The strict comparison leaves a name that is only the suffix unchanged; "ui/A.csb" becomes
    // "ui/A.json".
    if (name.size() > kDesignedSuffix.size() && name.ends_with(kDesignedSuffix)) {
        std::string path(name.substr(0, name.size() - kDesignedSuffix.size()));
        path += kOurSuffix;
        return path;
    }
    return std::string(name);
}

std::shared_ptr<const LayoutData> LayoutReader::loadData(std::string_view name) {
    const std::string path = resolvePath(name);
    auto& files = cache();
    // The key is the resolved path, so "ui/A.csb" and "ui/A.json" share one entry. A stored null
    // counts as found too, and a failed file is not tried again until purgeCache().
    if (auto it = files.find(path); it != files.end())
        return it->second;
    std::shared_ptr<const LayoutData> data;
    FileUtils& fileUtils = FileUtils::getInstance();
    if (!fileUtils.isFileExist(path)) {
        logWarn("layout %s: no such file (asked for as \"%.*s\"); nothing is shown", path.c_str(),
                static_cast<int>(name.size()), name.data());
    } else {
        data = LayoutParser::parse(fileUtils.getStringFromFile(path), path);
    }
    files.emplace(path, data);
    return data;
}

Node* LayoutReader::createNode(std::string_view name) {
    std::shared_ptr<const LayoutData> data = loadData(name);
    return data ? LayoutBuilder::build(*data) : nullptr;
}

Timeline* LayoutReader::createTimeline(std::string_view name) {
    std::shared_ptr<const LayoutData> data = loadData(name);
    return data ? Timeline::create(data->timeline) : nullptr;
}

// Descriptions that callers still hold outlive this, as the cache owns only its own shared
// reference.
void LayoutReader::purgeCache() {
    cache().clear();
}

}  // namespace mv
