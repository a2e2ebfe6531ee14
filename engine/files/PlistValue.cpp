/*
 * Turns one stored property-list value into whatever kind the caller asks for, and looks up
 * members and elements. Each typed getter tests which alternative the variant holds, converts it
 * where a conversion exists and otherwise falls back to the caller's default. The subscript
 * operators build on the container getters and return references, so a wrong kind or an absent
 * member ends in one shared null value and lookups can be chained.
 */
#include "engine/files/PlistValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/files/NumberRange.h"

namespace mv {
namespace {

// One static object, because the subscript operators return references that must outlive the call.
const PlistValue& nullValue() {
    static const PlistValue value;
    return value;
}

std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The whole text, bar surrounding blanks, must be the number.
bool parseNumber(std::string_view text, double& out) {
    // std::from_chars takes neither leading blanks nor a '+', so both go first: " +5 " reads as 5,
    // while "12px" stops at 'p' and is refused.
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

const PlistValue* PlistDict::find(std::string_view key) const {
    for (const Entry& entry : m_entries) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

void PlistDict::set(std::string key, PlistValue value) {
    // Replacing in place keeps the key's position: setting a, b and then a again leaves a first,
    // with the new value.
    for (Entry& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(std::move(key), std::move(value));
}

bool PlistValue::asBool(bool defaultValue) const {
    if (const bool* value = std::get_if<bool>(&m_value))
        return *value;
    if (const double* number = std::get_if<double>(&m_value))
        return *number != 0.0;
    if (const std::string* text = std::get_if<std::string>(&m_value)) {
        const std::string_view word = trimmed(*text);
        if (word == "true")
            return true;
        if (word == "false")
            return false;
    }
    // Reached for null, for containers and for text other than the two exact words, so "True" or
    // "1" as text gives the default.
    return defaultValue;
}

double PlistValue::asDouble(double defaultValue) const {
    if (const double* number = std::get_if<double>(&m_value))
        return *number;
    if (const bool* value = std::get_if<bool>(&m_value))
        return *value ? 1.0 : 0.0;
    if (const std::string* text = std::get_if<std::string>(&m_value)) {
        double number = 0;
        if (parseNumber(*text, number))
            return number;
    }
    return defaultValue;
}

float PlistValue::asFloat(float defaultValue) const {
    // NaN marks "no number here"; any ordinary default could also be a value from the file.
    const double number = asDouble(std::numeric_limits<double>::quiet_NaN());
    // A stored NaN is passed on as NaN, but text that reads as NaN is not of the Number kind and
    // gives the default.
    if (std::isnan(number))
        return isNumber() ? std::numeric_limits<float>::quiet_NaN() : defaultValue;
    return saturateToFloat(number);
}

int PlistValue::asInt(int defaultValue) const {
    // 3.9 gives 3 and 3e9 gives 2147483647; NaN, stored or standing for "no number", gives the
    // default.
    return saturateToInt(asDouble(std::numeric_limits<double>::quiet_NaN()), defaultValue);
}

std::string PlistValue::asString(std::string_view defaultValue) const {
    if (const std::string* text = std::get_if<std::string>(&m_value))
        return *text;
    return std::string(defaultValue);
}

const PlistDict& PlistValue::asDict() const {
    static const PlistDict empty;
    const PlistDict* dict = std::get_if<PlistDict>(&m_value);
    return dict ? *dict : empty;
}

const PlistArray& PlistValue::asArray() const {
    static const PlistArray empty;
    const PlistArray* array = std::get_if<PlistArray>(&m_value);
    return array ? *array : empty;
}

const PlistValue& PlistValue::operator[](std::string_view key) const {
    // On a value that is not a dictionary this searches the empty one, so no check of the kind is
    // needed.
    const PlistValue* member = asDict().find(key);
    return member ? *member : nullValue();
}

const PlistValue& PlistValue::operator[](std::size_t index) const {
    const PlistArray& array = asArray();
    return index < array.size() ? array[index] : nullValue();
}

std::size_t PlistValue::size() const {
    if (const PlistArray* array = std::get_if<PlistArray>(&m_value))
        return array->size();
    if (const PlistDict* dict = std::get_if<PlistDict>(&m_value))
        return dict->size();
    return 0;
}

}  // namespace mv
