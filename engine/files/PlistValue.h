#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mv {

class PlistValue;

// A property-list dictionary. Keys keep the order they had in the file; a key given twice keeps
// its first place and its last value.
class PlistDict {
public:
    using Entry = std::pair<std::string, PlistValue>;
    using const_iterator = std::vector<Entry>::const_iterator;

    // Null when the key is absent.
    const PlistValue* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    void set(std::string key, PlistValue value);

    std::size_t size() const;
    bool empty() const;
    const_iterator begin() const;
    const_iterator end() const;

private:
    std::vector<Entry> m_entries;
};

using PlistArray = std::vector<PlistValue>;

// One value read from a property list: a dictionary, an array, a string (dates and data are
// kept as their text), a number (integer or real) or a bool; or null, which stands for "no value"
// (a failed parse, a missing key, an index past the end).
//
// The typed getters never fail: a value of another kind gives the caller's default. Numbers read
// from numeric strings and from bools (0/1); bools read from numbers (non-zero is true) and from
// the strings "true"/"false"; strings only from strings.
class PlistValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Dict };

    PlistValue() = default;
    explicit PlistValue(bool value) : m_value(value) {}
    explicit PlistValue(double value) : m_value(value) {}
    explicit PlistValue(std::string value) : m_value(std::move(value)) {}
    explicit PlistValue(PlistArray value) : m_value(std::move(value)) {}
    explicit PlistValue(PlistDict value) : m_value(std::move(value)) {}

    Type getType() const { return static_cast<Type>(m_value.index()); }
    bool isNull() const { return getType() == Type::Null; }
    bool isBool() const { return getType() == Type::Bool; }
    bool isNumber() const { return getType() == Type::Number; }
    bool isString() const { return getType() == Type::String; }
    bool isArray() const { return getType() == Type::Array; }
    bool isDict() const { return getType() == Type::Dict; }

    bool asBool(bool defaultValue = false) const;
    int asInt(int defaultValue = 0) const;  // reals are cut toward zero, clamped to int's range
    float asFloat(float defaultValue = 0.0f) const;
    double asDouble(double defaultValue = 0.0) const;
    std::string asString(std::string_view defaultValue = {}) const;

    // Empty containers when the value is not of that kind.
    const PlistDict& asDict() const;
    const PlistArray& asArray() const;

    // Member or element; a null value when absent or when this is not a dictionary / array, so
    // lookups chain: plist["metadata"]["size"].asString().
    const PlistValue& operator[](std::string_view key) const;
    const PlistValue& operator[](std::size_t index) const;
    // Elements of an array or entries of a dictionary; 0 for anything else.
    std::size_t size() const;

private:
    // Alternatives in the order of Type.
    std::variant<std::monostate, bool, double, std::string, PlistArray, PlistDict> m_value;
};

// Defined here, where an entry's value is a complete type.
inline std::size_t PlistDict::size() const {
    return m_entries.size();
}
inline bool PlistDict::empty() const {
    return m_entries.empty();
}
inline PlistDict::const_iterator PlistDict::begin() const {
    return m_entries.begin();
}
inline PlistDict::const_iterator PlistDict::end() const {
    return m_entries.end();
}

}  // namespace mv
