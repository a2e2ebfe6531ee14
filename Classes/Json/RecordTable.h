#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Log.h"

// The records of one configuration table, in file order, owned here and handed out as read-only
// pointers that stay valid as long as the table is not reloaded. The records of a table live side
// by side in one block, allocated once for the whole table.
template <typename Record>
class RecordTable {
public:
    RecordTable() = default;
    ~RecordTable() { clear(); }
    RecordTable(const RecordTable&) = delete;
    RecordTable& operator=(const RecordTable&) = delete;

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
        const std::size_t count = document->Size();
        if (count == 0)
            return;
        m_records.reserve(count);
        m_block = std::allocator<Record>().allocate(count);
        m_capacity = count;
        for (const rapidjson::Value& element : document->GetArray())
            m_records.push_back(new (m_block + m_records.size()) Record(element));
    }

    void clear() {
        for (const Record* record : m_records)
            record->~Record();
        m_records.clear();
        if (m_block)
            std::allocator<Record>().deallocate(m_block, m_capacity);
        m_block = nullptr;
        m_capacity = 0;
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
    Record* m_block = nullptr;  // m_capacity records' room, the first m_records.size() built
    std::size_t m_capacity = 0;
    std::vector<const Record*> m_records;
};
