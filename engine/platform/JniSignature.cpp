/*
 * Turns the text of a JNI signature into a list of argument kinds and a result kind, and later
 * checks call values against that list. parse walks a shrinking view of the text: takeType eats
 * one type at a time from its front, first as arguments up to ')', then once as the result. An
 * unknown, misplaced or leftover type ends the parse with a log line and no signature.
 */
#include "engine/platform/JniSignature.h"

#include "engine/base/Log.h"

namespace mv {

namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

// Reads one value type at the front of `text` and removes it; null when it is not one we carry.
std::optional<HostType> takeType(std::string_view& text, bool resultPosition) {
    // A text that ends right after ')' gets here empty, and front() must not be called on an empty
    // view.
    if (text.empty())
        return std::nullopt;
    switch (text.front()) {
        case 'I':
            text.remove_prefix(1);
            return HostType::Int;
        case 'Z':
            if (!resultPosition)
                return std::nullopt;
            text.remove_prefix(1);
            return HostType::Bool;
        case 'V':
            if (!resultPosition)
                return std::nullopt;
            text.remove_prefix(1);
            return HostType::Void;
        case 'L':
            // The whole class name has to match, up to its ';', so other classes are refused
            // rather than passed as strings.
            if (!text.starts_with(kStringType))
                return std::nullopt;
            text.remove_prefix(kStringType.size());
            return HostType::String;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<JniSignature> JniSignature::parse(std::string_view text) {
    JniSignature signature;
    signature.m_text = std::string(text);
    std::string_view rest = text;
    if (!rest.starts_with('(')) {
        logError("host bridge: signature \"%.*s\" does not start with '('", static_cast<int>(text.size()),
                 text.data());
        return std::nullopt;
    }
    rest.remove_prefix(1);
    while (!rest.empty() && rest.front() != ')') {
        std::optional<HostType> argument = takeType(rest, false);
        if (!argument) {
            logError("host bridge: signature \"%.*s\" has an argument the bridge cannot pass",
                     static_cast<int>(text.size()), text.data());
            return std::nullopt;
        }
        // "(ILjava/lang/String;)Z" collects Int and String here; the 'Z' left after ')' is then
        // read as a Bool result.
        signature.m_arguments.push_back(*argument);
    }
    if (rest.empty()) {
        logError("host bridge: signature \"%.*s\" has no ')'", static_cast<int>(text.size()), text.data());
        return std::nullopt;
    }
    rest.remove_prefix(1);
    std::optional<HostType> result = takeType(rest, true);
    // takeType lets 'I' through in either position, so an int result is refused here; so is text
    // after the result, as in "()VV".
    if (!result || result == HostType::Int || !rest.empty()) {
        logError("host bridge: signature \"%.*s\" has a result the bridge cannot return",
                 static_cast<int>(text.size()), text.data());
        return std::nullopt;
    }
    signature.m_result = *result;
    return signature;
}

bool JniSignature::accepts(std::span<const HostArgument> values) const {
    if (values.size() != m_arguments.size())
        return false;
    for (size_t i = 0; i < values.size(); ++i) {
        // parse stores only Int and String as arguments, so telling int from not-int settles both
        // kinds.
        const bool isInt = std::holds_alternative<int>(values[i]);
        if (isInt != (m_arguments[i] == HostType::Int))
            return false;
    }
    return true;
}

const char* hostTypeName(HostType type) {
    switch (type) {
        case HostType::Void:
            return "void";
        case HostType::Bool:
            return "bool";
        case HostType::Int:
            return "int";
        case HostType::String:
            return "string";
    }
    return "?";
}

}  // namespace mv
