/*
 * Turns property-list XML into a tree of PlistValue, or into a null value and a log line. The text
 * is first parsed into an XML document, whose root must be a plist element holding exactly one
 * value; a recursive reader then converts that value and everything below it. The reader reports
 * trouble through its error string, which is checked after every nested read, so one bad element
 * rejects the whole list. Loading a file only fetches the text and hands it to the same parser.
 */
#include "engine/files/PropertyList.h"

#include <tinyxml2.h>

#include <charconv>
#include <string>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace mv {
namespace {

// Deeper nesting than any real property list; it keeps hostile input off the stack's limit.
constexpr int kMaxDepth = 128;

std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// GetText gives null for an element without text, which becomes an empty view here. The view
// points into the XML document, so it must be copied before the document goes.
std::string_view textOf(const tinyxml2::XMLElement& element) {
    const char* text = element.GetText();
    return text ? std::string_view(text) : std::string_view();
}

// Reads one value by recursive descent. A null result alone says nothing about the cause, so
// callers test `error` after a read; use a fresh Reader for each document, since `error` is not
// reset.
class Reader {
public:
    // Empty until something is wrong; then what and where.
    std::string error;

    PlistValue read(const tinyxml2::XMLElement& element, int depth) {
        // The top value has depth 0, so a value at depth 128 is still read and one at 129 is
        // refused.
        if (depth > kMaxDepth)
            return fail(element, "nested too deeply");
        const std::string_view name = element.Name();
        if (name == "dict")
            return readDict(element, depth);
        if (name == "array")
            return readArray(element, depth);
        if (name == "string" || name == "date" || name == "data")
            return PlistValue(std::string(textOf(element)));
        if (name == "integer")
            return readInteger(element);
        if (name == "real")
            return readReal(element);
        if (name == "true")
            return PlistValue(true);
        if (name == "false")
            return PlistValue(false);
        return fail(element, "<" + std::string(name) + "> is not a property-list element");
    }

    PlistValue fail(const tinyxml2::XMLElement& element, const std::string& what) {
        // Only the first fault is kept, so the message points at the place where reading went
        // wrong.
        if (error.empty())
            error = "line " + std::to_string(element.GetLineNum()) + ": " + what;
        return {};
    }

private:
    // Children come in pairs, a key and then its value. A repeated key goes through PlistDict::set
    // and so overwrites the earlier value.
    PlistValue readDict(const tinyxml2::XMLElement& element, int depth) {
        PlistDict dict;
        for (const tinyxml2::XMLElement* child = element.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            if (std::string_view(child->Name()) != "key")
                return fail(*child,
                            "<dict> holds <" + std::string(child->Name()) + "> where a <key> belongs");
            const tinyxml2::XMLElement* valueElement = child->NextSiblingElement();
            if (!valueElement)
                return fail(*child, "the key \"" + std::string(textOf(*child)) + "\" has no value");
            PlistValue value = read(*valueElement, depth + 1);
            // Leave before storing anything, so that a failed nested read does not pass for a null
            // member.
            if (!error.empty())
                return {};
            dict.set(std::string(textOf(*child)), std::move(value));
            // Skips the value just read; the loop's own step then reaches the next key. With k1 v1
            // k2 v2, child goes from k1 to v1 here and to k2 in the loop header.
            child = valueElement;
        }
        return PlistValue(std::move(dict));
    }

    PlistValue readArray(const tinyxml2::XMLElement& element, int depth) {
        PlistArray array;
        for (const tinyxml2::XMLElement* child = element.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            array.push_back(read(*child, depth + 1));
            if (!error.empty())
                return {};
        }
        return PlistValue(std::move(array));
    }

    // The whole trimmed text must be a decimal integer that fits long long: "12.5" stops at the
    // '.' and fails, as does empty text. The result is stored as a double, which holds every whole
    // number up to 2^53 exactly.
    PlistValue readInteger(const tinyxml2::XMLElement& element) {
        std::string_view text = trimmed(textOf(element));
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        long long number = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
            return fail(element, "<integer> holds \"" + std::string(textOf(element)) + "\"");
        return PlistValue(static_cast<double>(number));
    }

    // Takes exponents, so "1.5e3" gives 1500; a number too large for a double, such as "1e999",
    // comes back as an error and rejects the list.
    PlistValue readReal(const tinyxml2::XMLElement& element) {
        std::string_view text = trimmed(textOf(element));
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        double number = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
            return fail(element, "<real> holds \"" + std::string(textOf(element)) + "\"");
        return PlistValue(number);
    }
};

}  // namespace

PlistValue PropertyList::parse(std::string_view xml, std::string_view sourceName) {
    // A copy, because a string_view need not end in a null character and the "%s" in the log calls
    // relies on one.
    const std::string source(sourceName);
    // The first argument turns on entities, so "&amp;" reads as "&". Whitespace is preserved to
    // keep the blanks inside strings as written, which is why the number readers trim their text
    // themselves.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        logWarn("PropertyList: \"%s\" is not well-formed XML (line %d: %s)", source.c_str(),
                document.ErrorLineNum(), document.ErrorStr());
        return {};
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::string_view(root->Name()) != "plist") {
        logWarn("PropertyList: \"%s\" has no <plist> root element", source.c_str());
        return {};
    }
    const tinyxml2::XMLElement* top = root->FirstChildElement();
    if (!top) {
        logWarn("PropertyList: \"%s\": the <plist> element is empty", source.c_str());
        return {};
    }
    if (top->NextSiblingElement()) {
        logWarn("PropertyList: \"%s\": the <plist> element holds more than one value", source.c_str());
        return {};
    }
    Reader reader;
    PlistValue value = reader.read(*top, 0);
    if (!reader.error.empty()) {
        logWarn("PropertyList: \"%s\" is malformed (%s)", source.c_str(), reader.error.c_str());
        return {};
    }
    return value;
}

PlistValue PropertyList::loadFile(std::string_view fileName) {
    FileUtils& files = FileUtils::getInstance();
    const std::string text = files.getStringFromFile(fileName);
    // Empty text can mean a missing file or an empty one; only the latter is logged here, so that
    // each case gives one line.
    if (text.empty()) {
        // A missing file has been reported by FileUtils already.
        if (files.isFileExist(fileName))
            logWarn("PropertyList: \"%.*s\" is empty", static_cast<int>(fileName.size()), fileName.data());
        return {};
    }
    return parse(text, fileName);
}

}  // namespace mv
