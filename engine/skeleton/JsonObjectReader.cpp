#include "engine/skeleton/JsonObjectReader.h"

#include <utility>

#include "engine/base/HexColor.h"
#include "engine/files/NumberRange.h"

namespace mv {

JsonObjectReader::JsonObjectReader(const rapidjson::Value& object, std::string where, std::string& error)
    : m_object(object), m_where(std::move(where)), m_error(error) {
    if (!m_object.IsObject())
        fail("is not an object");
}

void JsonObjectReader::fail(std::string_view message) {
    if (m_error.empty())
        m_error = m_where + ": " + std::string(message);
}

const rapidjson::Value* JsonObjectReader::member(const char* key) const {
    if (!m_object.IsObject())
        return nullptr;
    auto it = m_object.FindMember(key);
    return it == m_object.MemberEnd() ? nullptr : &it->value;
}

bool JsonObjectReader::has(const char* key) const {
    return member(key) != nullptr;
}

float JsonObjectReader::number(const char* key, float fallback) {
    const rapidjson::Value* value = member(key);
    if (!value)
        return fallback;
    if (!value->IsNumber()) {
        fail(std::string("\"") + key + "\" is not a number");
        return fallback;
    }
    // Beyond a float the value would turn infinite and spoil every pose it reaches.
    if (!fitsFloat(value->GetDouble())) {
        fail(std::string("\"") + key + "\" is out of range");
        return fallback;
    }
    return value->GetFloat();
}

int JsonObjectReader::integer(const char* key, int fallback) {
    const rapidjson::Value* value = member(key);
    if (!value)
        return fallback;
    if (value->IsInt())
        return value->GetInt();
    if (value->IsNumber()) {
        const double number = value->GetDouble();
        if (fitsInt(number))
            return static_cast<int>(number);
        fail(std::string("\"") + key + "\" is out of range");
        return fallback;
    }
    fail(std::string("\"") + key + "\" is not a number");
    return fallback;
}

bool JsonObjectReader::flag(const char* key, bool fallback) {
    const rapidjson::Value* value = member(key);
    if (!value)
        return fallback;
    if (!value->IsBool()) {
        fail(std::string("\"") + key + "\" is not true or false");
        return fallback;
    }
    return value->GetBool();
}

std::string JsonObjectReader::text(const char* key, std::string_view fallback) {
    const rapidjson::Value* value = member(key);
    if (!value)
        return std::string(fallback);
    if (!value->IsString()) {
        fail(std::string("\"") + key + "\" is not a string");
        return std::string(fallback);
    }
    return {value->GetString(), value->GetStringLength()};
}

std::optional<std::string> JsonObjectReader::optionalText(const char* key) {
    const rapidjson::Value* value = member(key);
    if (!value || value->IsNull())
        return std::nullopt;
    if (!value->IsString()) {
        fail(std::string("\"") + key + "\" is not a string or null");
        return std::nullopt;
    }
    return std::string(value->GetString(), value->GetStringLength());
}

std::string JsonObjectReader::requiredText(const char* key) {
    const rapidjson::Value* value = member(key);
    if (!value || !value->IsString() || value->GetStringLength() == 0) {
        fail(std::string("\"") + key + "\" is missing or not a string");
        return {};
    }
    return {value->GetString(), value->GetStringLength()};
}

Color4F JsonObjectReader::color(const char* key, Color4F fallback) {
    const rapidjson::Value* value = member(key);
    if (!value)
        return fallback;
    std::optional<Color4B> parsed;
    if (value->IsString())
        parsed = parseHexColor({value->GetString(), value->GetStringLength()});
    if (!parsed) {
        fail(std::string("\"") + key + "\" is not a colour \"rrggbbaa\"");
        return fallback;
    }
    return Color4F::from(*parsed);
}

const rapidjson::Value* JsonObjectReader::object(const char* key) {
    const rapidjson::Value* value = member(key);
    if (!value)
        return nullptr;
    if (!value->IsObject()) {
        fail(std::string("\"") + key + "\" is not an object");
        return nullptr;
    }
    return value;
}

const rapidjson::Value* JsonObjectReader::array(const char* key) {
    const rapidjson::Value* value = member(key);
    if (!value)
        return nullptr;
    if (!value->IsArray()) {
        fail(std::string("\"") + key + "\" is not an array");
        return nullptr;
    }
    return value;
}

}  // namespace mv
