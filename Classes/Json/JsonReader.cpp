#include "Json/JsonReader.h"

#include <algorithm>

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace {

constexpr std::size_t kSmallestPoolChunk = 1024;

}  // namespace

JsonReader::~JsonReader() {
    purgeAll();
}

const rapidjson::Document* JsonReader::open(const std::string& path) {
    if (auto found = m_documents.find(path); found != m_documents.end())
        return &found->second->document;

    mv::FileUtils& files = mv::FileUtils::getInstance();
    std::string text = files.getStringFromFile(path);
    if (text.empty()) {
        // A missing file has already been reported by the file utilities.
        if (files.isFileExist(path))
            mv::logWarn("JsonReader::open: \"%s\" is empty", path.c_str());
        return nullptr;
    }

    // The values take less room than the text they were parsed from.
    const std::size_t poolChunk = std::max(kSmallestPoolChunk, text.size());
    auto cached = std::make_unique<CachedDocument>(std::move(text), poolChunk);
    rapidjson::Document& document = cached->document;
    // Iterative: a file nested deeper than the stack would hold is read like any other.
    document.ParseInsitu<rapidjson::kParseIterativeFlag>(cached->text.data());
    if (document.HasParseError()) {
        mv::logWarn("JsonReader::open: \"%s\" is not valid JSON (offset %zu: %s)", path.c_str(),
                    document.GetErrorOffset(), rapidjson::GetParseError_En(document.GetParseError()));
        return nullptr;
    }
    return &m_documents.emplace(path, std::move(cached)).first->second->document;
}

bool JsonReader::purge(const std::string& path) {
    return m_documents.erase(path) > 0;
}

void JsonReader::purgeAll() {
    m_documents.clear();
}
