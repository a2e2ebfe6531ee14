#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// Many small assets in one file (docs/bundle-format.md), so that reading them all costs one open
// and one read instead of a handful of system calls each. The bundle holds its file's bytes; its
// entries are views into them.
class AssetBundle {
public:
    struct Entry {
        std::string_view name;   // relative to the folder the bundle stands in, "config/Item.json"
        std::string_view bytes;  // the asset's whole contents
    };

    // The bundle in `bytes`, or null with the reason in `error` when they are not a whole,
    // well-formed bundle: nothing of a damaged bundle is used.
    static std::unique_ptr<AssetBundle> fromBytes(std::string bytes, std::string& error);

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    AssetBundle() = default;

    std::string m_bytes;
    std::vector<Entry> m_entries;
};

}  // namespace mv
