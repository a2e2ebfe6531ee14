/*
 * Converts parsed JSON values into engine types and gathers the first fault. Methods given an
 * object and a key look the key up and leave their output alone when it is absent, so the defaults
 * are whatever the caller stored there beforehand. The "to" methods take a value already in hand
 * and return whether it converted, for callers that walk arrays or accept several shapes. Faults
 * from both go through fail(), and the caller looks at failed() and error() when done.
 */
#pragma once

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/HexColor.h"
#include "engine/base/Log.h"
#include "engine/files/NumberRange.h"
#include "engine/layout/JsonSource.h"
#include "engine/layout/LayoutData.h"

namespace mv {

// The checked reads of a layout file's values: numbers within a float or an int, points, sizes,
// rectangles, scales, opacities, colours, pictures and named choices, each fault told with its
// line and column. The first fault is kept and makes every later read a no-op, so that the caller
// checks once at the end.
class LayoutValueReader {
public:
    using KeyList = std::span<const std::string_view>;

    // The source is kept by reference and must outlive the reader, since fail() and
    // warnUnknownKeys() ask it for positions. The path is used only as the prefix of messages.
    LayoutValueReader(const JsonSource& source, std::string path)
        : m_source(source), m_path(std::move(path)) {}

    bool failed() const { return m_failed; }
    const std::string& error() const { return m_error; }

    // Later faults are dropped, as they may merely follow from the first. The message is built at
    // once from path, position and text, so error() needs no JSON value afterwards.
    void fail(const rapidjson::Value* at, const std::string& message) {
        if (m_failed)
            return;
        m_failed = true;
        m_error = m_path + ": " + m_source.positionOf(at) + ": " + message;
    }

    // Takes up to four lists so that a caller can combine shared keys with those of one kind
    // without building a joined list; lists left out are empty and match nothing. An unknown key
    // is logged at the place of the key itself, not of its value, and does not set the failed
    // state.
    void warnUnknownKeys(const rapidjson::Value& object, KeyList a, KeyList b = {}, KeyList c = {},
                         KeyList d = {}) {
        for (const auto& member : object.GetObject()) {
            const std::string_view key(member.name.GetString(), member.name.GetStringLength());
            if (!listed(a, key) && !listed(b, key) && !listed(c, key) && !listed(d, key))
                logWarn("%s: %s: unknown key \"%.*s\" is ignored", m_path.c_str(),
                        m_source.positionOf(&member.name).c_str(), static_cast<int>(key.size()), key.data());
        }
    }

    // The value must already be known to be an object, because RapidJSON's FindMember asserts on
    // other types. The pointer leads into the document and lasts only as long as that value stays
    // in place there.
    static const rapidjson::Value* member(const rapidjson::Value& object, const char* key) {
        auto it = object.FindMember(key);
        return it == object.MemberEnd() ? nullptr : &it->value;
    }

    // Returns false after an earlier fault as well, even when this value is an object, so a caller
    // can stop on the result alone.
    bool requireObject(const rapidjson::Value& value, const std::string& what) {
        if (!value.IsObject())
            fail(&value, what + " must be an object");
        return !m_failed;
    }

    void readString(const rapidjson::Value& object, const char* key, std::string& out) {
        const rapidjson::Value* v = member(object, key);
        if (!v || m_failed)
            return;
        if (!v->IsString())
            return fail(v, std::string("\"") + key + "\" must be a string");
        out.assign(v->GetString(), v->GetStringLength());
    }

    void readBool(const rapidjson::Value& object, const char* key, bool& out) {
        const rapidjson::Value* v = member(object, key);
        if (!v || m_failed)
            return;
        if (!v->IsBool())
            return fail(v, std::string("\"") + key + "\" must be true or false");
        out = v->GetBool();
    }

    // An absent key leaves the optional as it was, which lets the caller tell "not given" from an
    // explicit false.
    void readOptionalBool(const rapidjson::Value& object, const char* key, std::optional<bool>& out) {
        if (!member(object, key))
            return;
        bool value = false;
        readBool(object, key, value);
        out = value;
    }

    // On a fault the output keeps its former value.
    bool toFloat(const rapidjson::Value& v, const char* key, float& out) {
        if (!v.IsNumber()) {
            fail(&v, std::string("\"") + key + "\" must be a number");
            return false;
        }
        // A float holds what the game draws with; beyond it the value would turn infinite.
        if (!fitsFloat(v.GetDouble())) {
            fail(&v, std::string("\"") + key + "\" is out of range");
            return false;
        }
        out = static_cast<float>(v.GetDouble());
        return true;
    }

    bool toInt(const rapidjson::Value& v, const char* key, int& out) {
        // Tests the number as a double instead of with IsInt, so 5 and 5.0 go through the same
        // check. It also has to pass before the cast below, which is undefined for a double
        // outside the int range.
        if (!v.IsNumber() || !isWholeInt(v.GetDouble())) {
            fail(&v, std::string("\"") + key + "\" must be a whole number");
            return false;
        }
        out = static_cast<int>(v.GetDouble());
        return true;
    }

    void readFloat(const rapidjson::Value& object, const char* key, float& out) {
        if (const rapidjson::Value* v = member(object, key); v && !m_failed)
            toFloat(*v, key, out);
    }

    void readInt(const rapidjson::Value& object, const char* key, int& out, int minimum = -2000000000) {
        const rapidjson::Value* v = member(object, key);
        if (!v || m_failed)
            return;
        // Reads into a local first, so a number below the minimum leaves the caller's default in
        // place: with a minimum of 1, a 0 fails and out is unchanged. The default minimum lets
        // ordinary negative numbers through.
        int value = 0;
        if (!toInt(*v, key, value))
            return;
        if (value < minimum)
            return fail(v, std::string("\"") + key + "\" must be at least " + std::to_string(minimum));
        out = value;
    }

    // The array must have exactly count elements, and out must have room for them. Elements ahead
    // of a bad one are already written when this returns false, which is why callers pass a
    // scratch array and copy it only on success. The shape text completes the message, as in "must
    // be [x, y]".
    bool readNumbers(const rapidjson::Value& v, const char* key, float* out, size_t count,
                     const char* shape) {
        if (!v.IsArray() || v.Size() != count) {
            fail(&v, std::string("\"") + key + "\" must be " + shape);
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            if (!toFloat(v[static_cast<rapidjson::SizeType>(i)], key, out[i]))
                return false;
        }
        return true;
    }

    bool toVec2(const rapidjson::Value& v, const char* key, Vec2& out) {
        float xy[2] = {0, 0};
        if (!readNumbers(v, key, xy, 2, "[x, y]"))
            return false;
        out = {xy[0], xy[1]};
        return true;
    }

    void readVec2(const rapidjson::Value& object, const char* key, Vec2& out) {
        if (const rapidjson::Value* v = member(object, key); v && !m_failed)
            toVec2(*v, key, out);
    }

    void readOptionalVec2(const rapidjson::Value& object, const char* key, std::optional<Vec2>& out) {
        if (const rapidjson::Value* v = member(object, key); v && !m_failed) {
            Vec2 value;
            if (toVec2(*v, key, value))
                out = value;
        }
    }

    void readOptionalSize(const rapidjson::Value& object, const char* key, std::optional<Size>& out) {
        const rapidjson::Value* v = member(object, key);
        if (!v || m_failed)
            return;
        float wh[2] = {0, 0};
        if (!readNumbers(*v, key, wh, 2, "[width, height]"))
            return;
        // Zero is allowed: [0, 40] is accepted and [-1, 40] is a fault.
        if (wh[0] < 0 || wh[1] < 0)
            return fail(v, std::string("\"") + key + "\" must not be negative");
        out = Size{wh[0], wh[1]};
    }

    void readRect(const rapidjson::Value& object, const char* key, Rect& out) {
        const rapidjson::Value* v = member(object, key);
        if (!v || m_failed)
            return;
        float r[4] = {0, 0, 0, 0};
        if (readNumbers(*v, key, r, 4, "[x, y, width, height]"))
            out = Rect{r[0], r[1], r[2], r[3]};
    }

    // One number sets both axes, so 2 gives (2, 2), while [2, 0.5] sets them apart. Other types
    // get a message naming both forms, which toVec2() alone would not give.
    bool toScale(const rapidjson::Value& v, const char* key, Vec2& out) {
        if (v.IsNumber()) {
            float both = 0;
            if (!toFloat(v, key, both))
                return false;
            out.x = out.y = both;
            return true;
        }
        if (v.IsArray())
            return toVec2(v, key, out);
        fail(&v, std::string("\"") + key + "\" must be a number or [x, y]");
        return false;
    }

    // The result stays a float so that fractions survive; readOpacity() does the rounding for a
    // stored byte.
    bool toOpacity(const rapidjson::Value& v, const char* key, float& out) {
        if (!toFloat(v, key, out))
            return false;
        if (out < 0 || out > 255) {
            fail(&v, std::string("\"") + key + "\" must be from 0 to 255");
            return false;
        }
        return true;
    }

    void readOpacity(const rapidjson::Value& object, const char* key, uint8_t& out) {
        const rapidjson::Value* v = member(object, key);
        if (!v || m_failed)
            return;
        float value = 0;
        // The range check has already passed, so the rounded value fits a byte: 127.5 becomes 128,
        // and 255 is the largest result.
        if (toOpacity(*v, key, value))
            out = static_cast<uint8_t>(std::lround(value));
    }

    bool toColor(const rapidjson::Value& v, const char* key, Color3B& out) {
        if (v.IsString()) {
            const std::string_view text(v.GetString(), v.GetStringLength());
            // Exactly seven characters: "#ff8000" hands "ff8000" to the parser, while short forms
            // and forms with alpha drop to the shared fault below, as does text the parser
            // refuses.
            if (text.size() == 7 && text[0] == '#') {
                if (std::optional<Color4B> parsed = parseHexColor(text.substr(1))) {
                    out = parsed->rgb();
                    return true;
                }
            }
        } else if (v.IsArray() && v.Size() == 3) {
            int c[3] = {0, 0, 0};
            bool ok = true;
            // The comma expression stores the component once its checks have passed and yields
            // true, so the loop ends at the first bad one. IsInt is strict here: 255.0 is parsed
            // as a double and refused, unlike in toInt().
            for (rapidjson::SizeType i = 0; i < 3 && ok; ++i)
                ok = v[i].IsInt() && v[i].GetInt() >= 0 && v[i].GetInt() <= 255 &&
                     (c[i] = v[i].GetInt(), true);
            if (ok) {
                out = {static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2])};
                return true;
            }
        }
        fail(&v, std::string("\"") + key + "\" must be \"#rrggbb\" or [r, g, b] from 0 to 255");
        return false;
    }

    void readColor(const rapidjson::Value& object, const char* key, Color3B& out) {
        if (const rapidjson::Value* v = member(object, key); v && !m_failed)
            toColor(*v, key, out);
    }

    bool toPicture(const rapidjson::Value& v, const char* key, LayoutPicture& out) {
        if (v.IsString()) {
            out = {std::string(v.GetString(), v.GetStringLength()), PictureType::File};
            return true;
        }
        // Exactly one member is required, so an object with both "file" and "frame", or with an
        // extra key, is a fault and not a silent choice between them.
        if (v.IsObject() && v.MemberCount() == 1) {
            for (const char* which : {"file", "frame"}) {
                if (const rapidjson::Value* name = member(v, which); name && name->IsString()) {
                    // The second letter tells the two keys apart: 'r' in "frame", 'i' in "file".
                    out = {std::string(name->GetString(), name->GetStringLength()),
                           which[1] == 'r' ? PictureType::Frame : PictureType::File};
                    return true;
                }
            }
        }
        fail(&v, std::string("\"") + key + "\" must be a file name or {\"frame\": name} or {\"file\": name}");
        return false;
    }

    void readPicture(const rapidjson::Value& object, const char* key, LayoutPicture& out) {
        if (const rapidjson::Value* v = member(object, key); v && !m_failed)
            toPicture(*v, key, out);
    }

    // Matches names exactly, including case, against the caller's table. A string not in the table
    // and a value of another type end in the same fault.
    template <typename E, size_t N>
    void readChoice(const rapidjson::Value& object, const char* key,
                    const std::array<std::pair<std::string_view, E>, N>& names, E& out) {
        const rapidjson::Value* v = member(object, key);
        if (!v || m_failed)
            return;
        if (v->IsString()) {
            const std::string_view text(v->GetString(), v->GetStringLength());
            for (const auto& [name, value] : names) {
                if (name == text) {
                    out = value;
                    return;
                }
            }
        }
        // Reached only on a fault: lists the accepted names in table order, so a table of left and
        // right gives "left", "right".
        std::string choices;
        for (const auto& [name, value] : names)
            choices += (choices.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        fail(v, std::string("\"") + key + "\" must be one of " + choices);
    }

private:
    static bool listed(KeyList keys, std::string_view key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    const JsonSource& m_source;
    std::string m_path;
    // Nothing sets this back to false, so a reader that has failed stays failed.
    bool m_failed = false;
    std::string m_error;
};

}  // namespace mv
