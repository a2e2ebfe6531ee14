#include "Json/JsonReader.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace {

constexpr std::size_t kSmallestPoolChunk = 1024;
// Far deeper than any table nests (two levels); a deeper file is parsed again without recursion.
constexpr unsigned kRecursionLimit = 512;

// Hands the reader's events on to the document being built, and stops the parse (as a handler
// error) where it would nest deeper than the recursion limit.
class DepthGuard {
public:
    explicit DepthGuard(rapidjson::Document& document) : m_document(document) {}
    bool tooDeep() const { return m_tooDeep; }

    bool Null() { return m_document.Null(); }
    bool Bool(bool value) { return m_document.Bool(value); }
    bool Int(int value) { return m_document.Int(value); }
    bool Uint(unsigned value) { return m_document.Uint(value); }
    bool Int64(int64_t value) { return m_document.Int64(value); }
    bool Uint64(uint64_t value) { return m_document.Uint64(value); }
    bool Double(double value) { return m_document.Double(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return m_document.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return m_document.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        return m_document.Key(text, length, copy);
    }
    bool StartObject() { return enter() && m_document.StartObject(); }
    bool EndObject(rapidjson::SizeType members) {
        --m_depth;
        return m_document.EndObject(members);
    }
    bool StartArray() { return enter() && m_document.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) {
        --m_depth;
        return m_document.EndArray(elements);
    }

private:
    bool enter() {
        if (++m_depth <= kRecursionLimit)
            return true;
        m_tooDeep = true;
        return false;
    }

    rapidjson::Document& m_document;
    unsigned m_depth = 0;
    bool m_tooDeep = false;
};

}  // namespace

JsonReader::~JsonReader() {
    purgeAll();
}

JsonReader::CachedDocument::CachedDocument(std::string source)
    // The values take less room than the text they were parsed from.
    : text(std::move(source)), pool(std::max(kSmallestPoolChunk, text.size())), document(&pool) {}

rapidjson::ParseResult JsonReader::CachedDocument::parse(bool& tooDeep) {
    // In place (the strings stay in the text) and recursive: a fifth faster than the iterative
    // parser, which only a file nested past the recursion limit needs.
    rapidjson::ParseResult result;
    auto generate = [this, &result, &tooDeep](rapidjson::Document& handler) {
        DepthGuard guard(handler);
        rapidjson::InsituStringStream stream(text.data());
        rapidjson::Reader reader;
        result = reader.Parse<rapidjson::kParseInsituFlag>(stream, guard);
        tooDeep = guard.tooDeep();
        return !result.IsError();
    };
    document.Populate(generate);
    return result;
}

rapidjson::ParseResult JsonReader::CachedDocument::parseWithoutRecursion() {
    document.ParseInsitu<rapidjson::kParseIterativeFlag>(text.data());
    return {document.GetParseError(), document.GetErrorOffset()};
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

    auto cached = std::make_unique<CachedDocument>(std::move(text));
    bool tooDeep = false;
    rapidjson::ParseResult result = cached->parse(tooDeep);
    if (tooDeep) {
        // The parse has already changed the text in place: read it again for the second one.
        cached = std::make_unique<CachedDocument>(files.getStringFromFile(path));
        result = cached->parseWithoutRecursion();
    }
    if (result.IsError()) {
        mv::logWarn("JsonReader::open: \"%s\" is not valid JSON (offset %zu: %s)", path.c_str(),
                    result.Offset(), rapidjson::GetParseError_En(result.Code()));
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
