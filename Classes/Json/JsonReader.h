#pragma once

#include <map>
#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "Common/Qel_tpls/QelSingleton.h"

// Parses the game's JSON files once and keeps every parsed document for the rest of the run,
// keyed by its asset path. A document handed out stays valid and unchanged until its path is
// purged; the game never purges during play, so callers may keep the pointer.
class JsonReader : public qel::Singleton<JsonReader, qel::SingletonBase> {
public:
    JsonReader() = default;
    ~JsonReader() override;

    // The parsed document of an asset, or null when the file is missing, empty or not valid JSON
    // (nothing is cached then, so the next call reads the file again). A missing file is logged by
    // the file utilities; an empty or unparsable one gets one line here.
    [[nodiscard]] const rapidjson::Document* open(const std::string& path);

    // Forgets one cached document (true when one was cached) or all of them.
    bool purge(const std::string& path);
    void purgeAll();

private:
    // A document parsed in place: its strings point into its own text, which it keeps, and its
    // values live in a memory pool of its own sized by that text. The tables stay in memory for
    // the whole run, so they are parsed without copying and kept close together.
    struct CachedDocument {
        explicit CachedDocument(std::string source);
        // The parse of the text; `tooDeep` when it stopped where the text nests deeper than a
        // recursive parse may go, and the text must be read again for parseWithoutRecursion().
        rapidjson::ParseResult parse(bool& tooDeep);
        rapidjson::ParseResult parseWithoutRecursion();

        std::string text;
        rapidjson::MemoryPoolAllocator<> pool;
        rapidjson::Document document;
    };

    std::map<std::string, std::unique_ptr<CachedDocument>> m_documents;
};
