#include "engine/files/AssetBundle.h"

#include <unordered_set>

namespace mv {
namespace {

constexpr std::string_view kMagic = "marloven-bundle 1\n";
// More entries than any folder of the game has; a count past it is a damaged header.
constexpr size_t kMostEntries = 100000;

// The text up to the next line end, taken off `text`; false when no line end is left.
bool takeLine(std::string_view& text, std::string_view& line) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos)
        return false;
    line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return true;
}

// A decimal count without sign or leading zeros, at most `most`.
bool parseCount(std::string_view digits, size_t most, size_t& value) {
    if (digits.empty() || digits.size() > 12 || (digits.size() > 1 && digits.front() == '0'))
        return false;
    value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<size_t>(c - '0');
    }
    return value <= most;
}

// A relative path of plain segments: no leading or doubled '/', no "." or "..", no control bytes.
bool isPlainName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/')
        return false;
    size_t segmentStart = 0;
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && static_cast<unsigned char>(name[i]) < 0x20)
            return false;
        if (i == name.size() || name[i] == '/') {
            const std::string_view segment = name.substr(segmentStart, i - segmentStart);
            if (segment.empty() || segment == "." || segment == "..")
                return false;
            segmentStart = i + 1;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::fromBytes(std::string bytes, std::string& error) {
    std::unique_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->m_bytes = std::move(bytes);
    std::string_view text = bundle->m_bytes;

    if (!text.starts_with(kMagic)) {
        error = "does not start with \"marloven-bundle 1\"";
        return nullptr;
    }
    text.remove_prefix(kMagic.size());

    std::string_view line;
    size_t count = 0;
    if (!takeLine(text, line) || !parseCount(line, kMostEntries, count)) {
        error = "has no valid entry count";
        return nullptr;
    }

    struct Listed {
        std::string_view name;
        size_t size;
    };
    std::vector<Listed> listed;
    listed.reserve(count);
    std::unordered_set<std::string_view> names;
    size_t total = 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t space = takeLine(text, line) ? line.find(' ') : std::string_view::npos;
        size_t size = 0;
        if (space == std::string_view::npos || !parseCount(line.substr(0, space), text.size(), size)) {
            error = "has a damaged entry line " + std::to_string(i + 1);
            return nullptr;
        }
        const std::string_view name = line.substr(space + 1);
        if (!isPlainName(name)) {
            error = "names entry " + std::to_string(i + 1) + " with a path that is not plain and relative";
            return nullptr;
        }
        if (!names.insert(name).second) {
            error = "lists \"" + std::string(name) + "\" twice";
            return nullptr;
        }
        total += size;  // each size is at most the bytes left, so the sum cannot wrap
        if (total > text.size()) {
            error = "is shorter than its entries say";
            return nullptr;
        }
        listed.push_back({name, size});
    }
    if (total != text.size()) {
        error = "is longer than its entries say";
        return nullptr;
    }

    bundle->m_entries.reserve(listed.size());
    for (const Listed& entry : listed) {
        bundle->m_entries.push_back({entry.name, text.substr(0, entry.size)});
        text.remove_prefix(entry.size);
    }
    return bundle;
}

}  // namespace mv
