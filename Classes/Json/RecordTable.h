#pragma once

#include <memory>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Log.h"

// The records of one configuration table, in file order, owned here and handed out as read-only
// pointers that stay valid as long as the table is not reloaded.
template <typename Record>
class RecordTable {
public:
    // Builds one record per element of the document's root array. A null document (a missing, empty
    // or broken file, which the JSON reader has already reported) or a root that is not an array
    // (reported here) gives an empty table.
    void load(const rapidjson::Document* document, const char* tableName) {
        clear();
        if (!document)
            return;
        if (!document->IsArray()) {
            mv::logWarn("%s table: the root is not an array; the table is empty", tableName);
            return;
        }
        m_owned.reserve(document->Size());
        m_records.reserve(document->Size());
        for (const rapidjson::Value& element : document->GetArray()) {
            m_owned.push_back(std::make_unique<Record>(element));
            m_records.push_back(m_owned.back().get());
        }
    }

    void clear() {
        m_records.clear();
        m_owned.clear();
    }

    const std::vector<const Record*>& records() const { return m_records; }

    // The first record, in file order, that satisfies the predicate; null when none does.
    template <typename Predicate>
    const Record* findFirst(Predicate&& matches) const {
        for (const Record* record : m_records) {
            if (matches(*record))
                return record;
        }
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<Record>> m_owned;
    std::vector<const Record*> m_records;
};
