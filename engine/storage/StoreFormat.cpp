#include "engine/storage/StoreFormat.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace mv {
namespace {

constexpr const char* kFormatName = "marloven-store";
constexpr int kVersion = 1;

// Plain number parsing and a parse that keeps its stack on the heap: the reader's full-precision
// and NaN paths misread (or crash on) some hostile numbers, and a recursive parse of a deeply
// nested file would exhaust the stack. The store's own NaN and infinities are read as words (see
// quoteNonFiniteWords).
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

constexpr std::string_view kNonFiniteWords[] = {"NaN", "Infinity", "-Infinity"};

bool endsValue(char c) {
    return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The text with every bare NaN, Infinity and -Infinity (outside strings, standing alone as a
// value) turned into a string, so that the plain JSON reader takes it. Anything else that starts
// like one of them stays as it is and fails the parse.
std::string quoteNonFiniteWords(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            out += c;
            continue;
        }
        bool quoted = false;
        for (std::string_view word : kNonFiniteWords) {
            const size_t end = i + word.size();
            if (text.substr(i, word.size()) == word && (end == text.size() || endsValue(text[end]))) {
                out += '"';
                out += word;
                out += '"';
                i = end - 1;
                quoted = true;
                break;
            }
        }
        if (!quoted)
            out += c;
    }
    return out;
}

// The non-finite float a word of quoteNonFiniteWords stands for; false for any other text.
bool nonFiniteFromWord(std::string_view word, float& out) {
    if (word == kNonFiniteWords[0])
        out = std::numeric_limits<float>::quiet_NaN();
    else if (word == kNonFiniteWords[1])
        out = std::numeric_limits<float>::infinity();
    else if (word == kNonFiniteWords[2])
        out = -std::numeric_limits<float>::infinity();
    else
        return false;
    return true;
}

// The double this file's reader makes of a float's shortest text. The reader's plain number
// parsing is not always correctly rounded, so the text is read the way the file is read.
double shortestTextAsStored(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    rapidjson::Document number;
    number.Parse<kParseFlags>(text);
    return number.IsNumber() ? number.GetDouble() : std::numeric_limits<double>::quiet_NaN();
}

// The file holds a float's shortest text, which the JSON reader turns into a nearby double.
// Rounding that double to float is wrong for a few floats (the double lands next to a midpoint
// between two floats), so the float whose own shortest text gives this very double wins.
float floatFromStoredDouble(double stored) {
    constexpr float kMax = std::numeric_limits<float>::max();
    // Doubles between the largest float and the point where rounding reaches infinity (the
    // shortest text of the largest float is one of them) stand for the largest float.
    if (std::fabs(stored) > static_cast<double>(kMax))
        return stored > 0 ? kMax : -kMax;
    const float nearest = static_cast<float>(stored);
    const float candidates[] = {nearest, std::nextafter(nearest, -std::numeric_limits<float>::infinity()),
                                std::nextafter(nearest, std::numeric_limits<float>::infinity())};
    for (float candidate : candidates) {
        if (shortestTextAsStored(candidate) == stored)
            return candidate;
    }
    return nearest;
}

// True when the stored number is not beyond what a float can hold.
bool fitsFloat(double stored) {
    const double overflow = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
    return std::fabs(stored) < overflow;
}

// A JSON string literal, quotes and escapes included.
void appendJsonString(std::string& out, std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    out.append(buffer.GetString(), buffer.GetSize());
}

void appendFloat(std::string& out, float value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
    } else if (value == 0 && std::signbit(value)) {
        out += "-0.0";  // "-0" would read back as the integer 0
    } else {
        char text[64];
        const auto result = std::to_chars(text, text + sizeof text, value);
        out.append(text, result.ptr);
    }
}

struct EntryWriter {
    std::string& out;
    void operator()(bool value) {
        out += R"({"type": "bool", "value": )";
        out += value ? "true" : "false";
    }
    void operator()(int value) {
        out += R"({"type": "int", "value": )";
        out += std::to_string(value);
    }
    void operator()(float value) {
        out += R"({"type": "float", "value": )";
        appendFloat(out, value);
    }
    void operator()(const std::string& value) {
        out += R"({"type": "string", "value": )";
        appendJsonString(out, value);
    }
};

// The member's value, or null when the object has no such member.
const rapidjson::Value* findMember(const rapidjson::Value& object, const char* name) {
    rapidjson::Value::ConstMemberIterator found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

bool decodeEntry(const rapidjson::Value& entry, StoreValue& out) {
    if (!entry.IsObject())
        return false;
    const rapidjson::Value* type = findMember(entry, "type");
    const rapidjson::Value* value = findMember(entry, "value");
    if (!type || !value || !type->IsString())
        return false;
    const std::string_view typeName(type->GetString(), type->GetStringLength());
    const rapidjson::Value& v = *value;
    if (typeName == "bool" && v.IsBool()) {
        out = v.GetBool();
    } else if (typeName == "int" && v.IsInt()) {
        out = v.GetInt();
    } else if (typeName == "float" && v.IsNumber()) {
        const double number = v.GetDouble();
        if (!fitsFloat(number))
            return false;
        out = floatFromStoredDouble(number);
    } else if (typeName == "float" && v.IsString()) {
        float nonFinite = 0;
        if (!nonFiniteFromWord(std::string_view(v.GetString(), v.GetStringLength()), nonFinite))
            return false;
        out = nonFinite;
    } else if (typeName == "string" && v.IsString()) {
        out = std::string(v.GetString(), v.GetStringLength());
    } else {
        return false;
    }
    return true;
}

}  // namespace

// One entry per line, so that a person can read the file and a diff of two saves is short.
std::string encodeStore(const StoreValues& values) {
    std::string out = "{\n  \"format\": ";
    appendJsonString(out, kFormatName);
    out += ",\n  \"version\": " + std::to_string(kVersion) + ",\n  \"values\": {";
    const char* separator = "\n";
    for (const auto& [key, value] : values) {
        out += separator;
        out += "    ";
        appendJsonString(out, key);
        out += ": ";
        std::visit(EntryWriter{out}, value);
        out += '}';
        separator = ",\n";
    }
    out += values.empty() ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

DecodedStore decodeStore(std::string_view text) {
    DecodedStore result;
    const std::string readable = quoteNonFiniteWords(text);
    rapidjson::Document document;
    document.Parse<kParseFlags>(readable.data(), readable.size());
    if (document.HasParseError()) {
        result.error = "not valid JSON at offset " + std::to_string(document.GetErrorOffset()) + ": " +
                       rapidjson::GetParseError_En(document.GetParseError());
        return result;
    }
    const rapidjson::Value& root = document;
    if (!root.IsObject()) {
        result.error = "the top level is not an object";
        return result;
    }
    const rapidjson::Value* format = findMember(root, "format");
    if (!format || !format->IsString() || std::string_view(format->GetString()) != kFormatName) {
        result.error = std::string("\"format\" is not \"") + kFormatName + "\"";
        return result;
    }
    const rapidjson::Value* version = findMember(root, "version");
    if (!version || !version->IsInt() || version->GetInt() < 1) {
        result.error = "\"version\" is not a positive integer";
        return result;
    }
    const rapidjson::Value* values = findMember(root, "values");
    if (!values || !values->IsObject()) {
        result.error = "\"values\" is not an object";
        return result;
    }
    for (rapidjson::Value::ConstMemberIterator member = values->MemberBegin(); member != values->MemberEnd();
         ++member) {
        std::string key(member->name.GetString(), member->name.GetStringLength());
        StoreValue value;
        if (decodeEntry(member->value, value))
            result.values.insert_or_assign(std::move(key), std::move(value));
        else
            result.badEntries.push_back(std::move(key));
    }
    result.ok = true;
    return result;
}

}  // namespace mv
