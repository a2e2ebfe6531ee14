/*
 * Turns one JSON element into typed field values. The read methods find their key through
 * member(), check the kind of the value and fall back to 0 or empty after noting a fault; the
 * destructor reports the faults together. A cursor carries over from one read to the next, so
 * reading keys in file order avoids searching. The element must outlive the reader, which holds
 * only a reference to it.
 */
#include "Json/RecordReader.h"

#include "Common/QelUtils.h"
#include "engine/base/Log.h"

namespace {

constexpr std::string_view kListSeparator = ",";

}  // namespace

RecordReader::RecordReader(const rapidjson::Value& element, const char* recordName)
    : m_element(element), m_recordName(recordName) {
    // MemberBegin() may be called only on an object. For other kinds member() returns before it
    // touches m_next, so the whole element counts as one fault however many keys are asked for.
    if (m_element.IsObject())
        m_next = m_element.MemberBegin();
    else
        fault("(the element is not an object)");
}

RecordReader::~RecordReader() {
    if (m_faultCount > 0) {
        mv::logWarn(
            "%s record: key \"%s\" is missing or of another kind (%d key(s) in all); read as 0 or empty",
            m_recordName, m_firstFaultKey, m_faultCount);
    }
}

const rapidjson::Value* RecordReader::member(const char* key) {
    if (!m_element.IsObject())
        return nullptr;
    // Compared in line: the keys are a few letters long, and a load of every table asks for
    // thousands of them.
    auto named = [key](rapidjson::Value::ConstMemberIterator it) {
        const char* name = it->name.GetString();
        const rapidjson::SizeType length = it->name.GetStringLength();
        // Both lengths matter: key "Icon" against name "Icon1" stops in the loop at the key's
        // terminator, while key "Icon1" against name "Icon" passes the loop and fails the test
        // after it.
        for (rapidjson::SizeType i = 0; i < length; ++i) {
            if (key[i] == '\0' || name[i] != key[i])
                return false;
        }
        return key[length] == '\0';
    };
    // The tables list their keys in the order the records read them: the next member is
    // usually the one asked for.
    auto found = m_next;
    if (found == m_element.MemberEnd() || !named(found)) {
        found = m_element.MemberBegin();
        while (found != m_element.MemberEnd() && !named(found))
            ++found;
    }
    // A miss leaves m_next where it was, so one absent key does not spoil the quick match for the
    // key after it.
    if (found == m_element.MemberEnd()) {
        fault(key);
        return nullptr;
    }
    m_next = found + 1;
    return &found->value;
}

const rapidjson::Value* RecordReader::stringMember(const char* key) {
    const rapidjson::Value* value = member(key);
    if (value && !value->IsString()) {
        fault(key);
        return nullptr;
    }
    return value;
}

void RecordReader::fault(const char* key) {
    // Only the pointer is kept, so the key must live until the destructor logs it, as a string
    // literal does.
    if (m_faultCount++ == 0)
        m_firstFaultKey = key;
}

int RecordReader::readInt(const char* key) {
    const rapidjson::Value* value = member(key);
    if (!value)
        return 0;
    // False for 3.0, for a quoted "3" and for a number beyond the int range; GetInt() may be
    // called only when this holds.
    if (!value->IsInt()) {
        fault(key);
        return 0;
    }
    return value->GetInt();
}

bool RecordReader::readFlag(const char* key) {
    return readInt(key) > 0;
}

std::string RecordReader::readText(const char* key) {
    const rapidjson::Value* value = stringMember(key);
    return value ? std::string(value->GetString(), value->GetStringLength()) : std::string();
}

std::string RecordReader::readTextOrNull(const char* key) {
    std::string text = readText(key);
    if (text == "null")
        text.clear();
    return text;
}

std::vector<int> RecordReader::readIntList(const char* key) {
    const rapidjson::Value* value = stringMember(key);
    if (!value)
        return {};
    return qel::QelUtils::SplitStringToInt(value->GetString(), kListSeparator);
}

std::vector<std::string> RecordReader::readTextList(const char* key) {
    const rapidjson::Value* value = stringMember(key);
    if (!value)
        return {};
    return qel::QelUtils::SplitString(value->GetString(), kListSeparator);
}

mv::Vec2 RecordReader::readPoint(const char* key) {
    const std::vector<int> values = readIntList(key);
    mv::Vec2 point;
    if (!values.empty())
        point.x = static_cast<float>(values[0]);
    if (values.size() >= 2)
        point.y = static_cast<float>(values[1]);
    return point;
}

float RecordReader::readPercent(const char* key) {
    // The double divisor keeps the fraction: 75 gives 0.75, not 0.
    return static_cast<float>(readInt(key) / 100.0);
}
