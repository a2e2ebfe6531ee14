#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace mv {

// Reads the members of one JSON object with defaults, for the loaders of skeleton, atlas and
// armature files. A member of the wrong kind is an error: the first one is kept in `error` (with
// `where` telling which object) and later reads just give their fallback, so a loader reads a whole
// object and then checks `failed()` once.
class JsonObjectReader {
public:
    JsonObjectReader(const rapidjson::Value& object, std::string where, std::string& error);

    bool failed() const { return !m_error.empty(); }
    bool has(const char* key) const;

    float number(const char* key, float fallback);
    int integer(const char* key, int fallback);
    bool flag(const char* key, bool fallback);
    std::string text(const char* key, std::string_view fallback = {});
    // "rrggbbaa" or "rrggbb".
    Color4F color(const char* key, Color4F fallback);
    // A string member, or nothing when it is absent or null.
    std::optional<std::string> optionalText(const char* key);
    // A required string member; an error when absent.
    std::string requiredText(const char* key);

    // The member when it is an object or array (per `wantArray`), null when absent; an error when it
    // has another kind.
    const rapidjson::Value* object(const char* key);
    const rapidjson::Value* array(const char* key);

    void fail(std::string_view message);

private:
    const rapidjson::Value* member(const char* key) const;

    const rapidjson::Value& m_object;
    std::string m_where;
    std::string& m_error;
};

}  // namespace mv
