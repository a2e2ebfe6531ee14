/*
 * Parses JSON into a document while recording the byte offset at which each value and member name
 * starts. A handler sits between the parser and the document, forwards each event and appends an
 * offset to a list. To locate a node later, the document is walked in the same order, the nodes
 * passed are counted, and the count picks the offset, which is then turned into a line and column.
 * This holds only while both orders agree and the text and document stay as parsed.
 */
#include "engine/layout/JsonSource.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <string_view>

namespace mv {
namespace {

// Passes every parse event on to the document and notes where each value and key begins. The
// places are found in the text itself: after the previous token, past blanks, ',' and ':'.
class PlaceRecorder {
public:
    // Keeps references only, so the document, text and offsets must outlive the parse; the offsets
    // are appended to and must start out empty.
    PlaceRecorder(rapidjson::Document& target, const std::string& text, std::vector<size_t>& offsets)
        : m_target(target), m_text(text), m_offsets(offsets) {}

    bool Null() { return note(true) && m_target.Null(); }
    bool Bool(bool b) { return note(true) && m_target.Bool(b); }
    bool Int(int i) { return note(true) && m_target.Int(i); }
    bool Uint(unsigned u) { return note(true) && m_target.Uint(u); }
    bool Int64(int64_t i) { return note(true) && m_target.Int64(i); }
    bool Uint64(uint64_t u) { return note(true) && m_target.Uint64(u); }
    bool Double(double d) { return note(true) && m_target.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) {
        return note(true) && m_target.RawNumber(s, n, copy);
    }
    bool String(const char* s, rapidjson::SizeType n, bool copy) {
        return note(true) && m_target.String(s, n, copy);
    }
    bool StartObject() { return note(true) && m_target.StartObject(); }
    bool StartArray() { return note(true) && m_target.StartArray(); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) {
        return note(true) && m_target.Key(s, n, copy);
    }
    // A closing bracket moves the scan forward but records nothing, because findIndex counts no
    // node for the end of a container.
    bool EndObject(rapidjson::SizeType n) { return note(false) && m_target.EndObject(n); }
    bool EndArray(rapidjson::SizeType n) { return note(false) && m_target.EndArray(n); }

private:
    // Finds the current token from the end of the previous one, so it must run once for every
    // event, in order. For {"a": 1} it records 0 for the object, 1 for the key and 6 for the
    // number; the closing brace at 7 only moves m_lastEnd to 8.
    bool note(bool record) {
        size_t start = m_lastEnd;
        while (start < m_text.size() &&
               (m_text[start] == ' ' || m_text[start] == '\t' || m_text[start] == '\n' ||
                m_text[start] == '\r' || m_text[start] == ',' || m_text[start] == ':'))
            ++start;
        if (record)
            m_offsets.push_back(start);
        m_lastEnd = tokenEnd(start);
        return true;
    }

    // Measures the token in the raw text, since the length handed to String or Key is that of the
    // decoded string: an escape such as \n takes two characters in the text but one once decoded.
    size_t tokenEnd(size_t start) const {
        const size_t n = m_text.size();
        if (start >= n)
            return n;
        switch (m_text[start]) {
            case '"':
                for (size_t i = start + 1; i < n; ++i) {
                    // Step over the escaped character too, or the quote in \" would end the string
                    // early.
                    if (m_text[i] == '\\')
                        ++i;
                    else if (m_text[i] == '"')
                        return i + 1;
                }
                return n;
            case '{':
            case '[':
            case '}':
            case ']':
                return start + 1;
            case 't':
            case 'n':
                // Both "true" and "null" have four letters; the parser has checked the spelling
                // before the event arrives.
                return start + 4;
            case 'f':
                return start + 5;
            default: {
                size_t i = start;
                while (i < n && std::string_view("+-0123456789.eE").find(m_text[i]) != std::string_view::npos)
                    ++i;
                return i;
            }
        }
    }

    rapidjson::Document& m_target;
    const std::string& m_text;
    std::vector<size_t>& m_offsets;
    size_t m_lastEnd = 0;
};

// Pre-order, as the parser met the values.
bool findIndex(const rapidjson::Value& node, const rapidjson::Value* wanted, size_t& index) {
    if (&node == wanted)
        return true;
    // Counts the node just compared. For {"a": 1} the object has index 0, the name 1 and the value
    // 2, matching the order of the recorded offsets.
    ++index;
    if (node.IsObject()) {
        for (const auto& member : node.GetObject()) {
            // Names are matched by address like values, so the caller must pass a pointer into
            // this document; an equal copy is not found.
            if (&member.name == wanted)
                return true;
            ++index;
            if (findIndex(member.value, wanted, index))
                return true;
        }
    } else if (node.IsArray()) {
        for (const auto& element : node.GetArray()) {
            if (findIndex(element, wanted, index))
                return true;
        }
    }
    return false;
}

}  // namespace

bool JsonSource::parse(std::string text, std::string& error) {
    // The text is stored first because both the stream and the recorder read from m_text during
    // the parse.
    m_text = std::move(text);
    m_offsets.clear();
    rapidjson::StringStream stream(m_text.c_str());
    rapidjson::Reader reader;
    // Populate hands in the document as the event handler and takes over the finished root only
    // when this returns true.
    auto generator = [&](rapidjson::Document& document) {
        PlaceRecorder recorder(document, m_text, m_offsets);
        return !reader.Parse(stream, recorder).IsError();
    };
    m_document.Populate(generator);
    if (reader.HasParseError()) {
        error = positionAt(reader.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(reader.GetParseErrorCode());
        // With no offsets, positionOf answers "line ?, column ?" after a failed parse instead of a
        // place from the partial one.
        m_offsets.clear();
        return false;
    }
    return true;
}

std::string JsonSource::positionAt(size_t offset) const {
    offset = std::min(offset, m_text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (m_text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string JsonSource::positionOf(const rapidjson::Value* value) const {
    size_t index = 0;
    // Covers a null pointer, a value that is not part of this document and a document without
    // offsets.
    if (!value || !findIndex(m_document, value, index) || index >= m_offsets.size())
        return "line ?, column ?";
    return positionAt(m_offsets[index]);
}

}  // namespace mv
