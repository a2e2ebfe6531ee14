#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Geometry.h"

// Reads the fields of one configuration record from one element of a table's root array, by the
// value kinds the tables use. It never trusts the element: a key that is missing, or holds a value
// of another kind, reads as 0, false or empty, and the reader logs one line for the whole element
// when it is done (naming the record class and the first such key).
class RecordReader {
public:
    RecordReader(const rapidjson::Value& element, const char* recordName);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    int readInt(const char* key);
    // An integer read as a switch: true when greater than 0.
    bool readFlag(const char* key);
    std::string readText(const char* key);
    // A text where the exact value "null" means unset and reads as the empty string.
    std::string readTextOrNull(const char* key);
    // Lists and points are value strings such as "{3,5,8}".
    std::vector<int> readIntList(const char* key);
    std::vector<std::string> readTextList(const char* key);
    // Read as an integer list: x is element 0 and y element 1; a missing element leaves 0.
    mv::Vec2 readPoint(const char* key);
    // An integer of hundredths: 150 reads 1.5.
    float readPercent(const char* key);

    int faultCount() const { return m_faultCount; }

private:
    const rapidjson::Value* member(const char* key);
    const rapidjson::Value* stringMember(const char* key);
    void fault(const char* key);

    const rapidjson::Value& m_element;
    const char* m_recordName;
    rapidjson::Value::ConstMemberIterator m_next;  // where the next key is looked for first
    const char* m_firstFaultKey = nullptr;
    int m_faultCount = 0;
};
