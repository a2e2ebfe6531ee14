#include "Json/JsonReader.h"

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

JsonReader::~JsonReader() {
    purgeAll();
}

const rapidjson::Document* JsonReader::open(const std::string& path) {
    if (auto found = m_documents.find(path); found != m_documents.end())
        return found->second.get();

    mv::FileUtils& files = mv::FileUtils::getInstance();
    const std::string text = files.getStringFromFile(path);
    if (text.empty()) {
        // A missing file has already been reported by the file utilities.
        if (files.isFileExist(path))
            mv::logWarn("JsonReader::open: \"%s\" is empty", path.c_str());
        return nullptr;
    }

    auto document = std::make_unique<rapidjson::Document>();
    document->Parse(text.data(), text.size());
    if (document->HasParseError()) {
        mv::logWarn("JsonReader::open: \"%s\" is not valid JSON (offset %zu: %s)", path.c_str(),
                    document->GetErrorOffset(), rapidjson::GetParseError_En(document->GetParseError()));
        return nullptr;
    }
    return m_documents.emplace(path, std::move(document)).first->second.get();
}

bool JsonReader::purge(const std::string& path) {
    return m_documents.erase(path) > 0;
}

void JsonReader::purgeAll() {
    m_documents.clear();
}
