#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace mv {

// A JSON text parsed with the place of every value kept, so that a fault found later can be shown
// as a line and column of the file.
class JsonSource {
public:
    JsonSource() = default;
    JsonSource(const JsonSource&) = delete;
    JsonSource& operator=(const JsonSource&) = delete;

    // False, with `error` set to "line L, column C: what is wrong", for text that is not JSON.
    [[nodiscard]] bool parse(std::string text, std::string& error);
    const rapidjson::Value& root() const { return m_document; }

    // "line L, column C" of a value, or of a member name, of this document (where its first
    // character is).
    std::string positionOf(const rapidjson::Value* value) const;

private:
    std::string positionAt(size_t offset) const;

    std::string m_text;
    rapidjson::Document m_document;
    std::vector<size_t> m_offsets;  // where each value starts, in document order
};

}  // namespace mv
