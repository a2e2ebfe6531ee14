#include "Common/StateReport.h"

#include "engine/base/Log.h"

namespace {

// The keys in the order the line prints them, with the value a key has before anything sets it.
constexpr std::pair<const char*, const char*> kKeys[] = {
    {"window", "-"}, {"top", "-"},      {"coins", "-"},  {"day", "-"},       {"sound", "-"},  {"music", "-"},
    {"menu", "-"},   {"daystate", "-"}, {"task", "-"},   {"customers", "-"}, {"served", "-"}, {"quota", "-"},
    {"order", "-"},  {"step", "-"},     {"price", "-"},  {"stars", "0"},     {"rank", "0"},   {"taps", "-"},
    {"mini", "-"},   {"score", "-"},    {"target", "-"}, {"time", "-"},
};

}  // namespace

StateFields::StateFields() {
    m_fields.reserve(std::size(kKeys));
    for (const auto& [key, value] : kKeys)
        m_fields.emplace_back(key, value);
}

void StateFields::set(std::string_view key, std::string value) {
    for (auto& field : m_fields) {
        if (field.first == key) {
            // A space would split the value into two keys for whoever reads the line.
            for (char& c : value)
                if (c == ' ')
                    c = '_';
            field.second = value.empty() ? "-" : std::move(value);
            return;
        }
    }
    mv::logError("StateFields: no state key \"%.*s\"", static_cast<int>(key.size()), key.data());
}

std::string StateFields::get(std::string_view key) const {
    for (const auto& field : m_fields)
        if (field.first == key)
            return field.second;
    return "-";
}

std::string StateFields::line() const {
    std::string out;
    for (const auto& [key, value] : m_fields) {
        if (!out.empty())
            out += ' ';
        out += key + '=' + value;
    }
    return out;
}
