#include "engine/skeleton/Atlas.h"

#include <filesystem>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/skeleton/JsonObjectReader.h"

namespace mv {

namespace {

std::string folderOf(const std::string& fileName) {
    size_t slash = fileName.find_last_of('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

}  // namespace

std::shared_ptr<Atlas> Atlas::load(const std::string& atlasFile) {
    std::string text = FileUtils::getInstance().getStringFromFile(atlasFile);
    if (text.empty()) {
        logError("atlas \"%s\": missing or empty", atlasFile.c_str());
        return nullptr;
    }
    return parse(text, atlasFile);
}

std::shared_ptr<Atlas> Atlas::parse(std::string_view text, const std::string& fileName) {
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) {
        logError("atlas \"%s\": not JSON (%s at offset %zu)", fileName.c_str(),
                 rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
        return nullptr;
    }

    std::string error;
    auto atlas = std::make_shared<Atlas>();
    JsonObjectReader root(document, "root", error);
    std::string page = root.requiredText("page");
    // Skeletons that share a page name it relative to their own folders ("../home.png"): one name
    // for it, so that the texture cache holds it once.
    if (!page.empty())
        atlas->m_pagePath =
            page.front() == '/'
                ? page
                : std::filesystem::path(folderOf(fileName) + page).lexically_normal().generic_string();
    if (const rapidjson::Value* size = root.array("size")) {
        if (size->Size() == 2 && (*size)[0].IsNumber() && (*size)[1].IsNumber()) {
            atlas->m_pageSize = {(*size)[0].GetFloat(), (*size)[1].GetFloat()};
        } else {
            root.fail("\"size\" is not [width, height]");
        }
    }
    const rapidjson::Value* regions = root.object("regions");
    if (!regions && !root.failed())
        root.fail("\"regions\" is missing");
    if (regions) {
        for (auto it = regions->MemberBegin(); it != regions->MemberEnd() && error.empty(); ++it) {
            AtlasRegion region;
            region.name.assign(it->name.GetString(), it->name.GetStringLength());
            JsonObjectReader fields(it->value, "region \"" + region.name + "\"", error);
            if (!fields.has("w") || !fields.has("h"))
                fields.fail("needs \"w\" and \"h\"");
            region.rect = {fields.number("x", 0), fields.number("y", 0), fields.number("w", 0),
                           fields.number("h", 0)};
            if (region.rect.size.width < 0 || region.rect.size.height < 0)
                fields.fail("has a negative size");
            region.offset = {fields.number("offsetX", 0), fields.number("offsetY", 0)};
            region.originalSize = {fields.number("originalW", region.rect.size.width),
                                   fields.number("originalH", region.rect.size.height)};
            if (atlas->m_byName.count(region.name))
                fields.fail("is listed twice");
            atlas->m_byName.emplace(region.name, static_cast<int>(atlas->m_regions.size()));
            atlas->m_regions.push_back(std::move(region));
        }
    }
    if (!error.empty()) {
        logError("atlas \"%s\": %s", fileName.c_str(), error.c_str());
        return nullptr;
    }
    return atlas;
}

int Atlas::findRegion(std::string_view name) const {
    auto it = m_byName.find(std::string(name));
    return it == m_byName.end() ? -1 : it->second;
}

}  // namespace mv
