// The asset bundle's reader: any bytes give a bundle or a reason, and a bundle's entries are
// plain relative names, listed once, whose bytes together are exactly what follows the header.
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "FuzzSupport.h"
#include "engine/files/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::unique_ptr<mv::AssetBundle> bundle =
        mv::AssetBundle::fromBytes(std::string(fuzz::text(data, size)), error);
    if (!bundle) {
        if (error.empty())
            std::abort();
        return 0;
    }
    std::unordered_set<std::string_view> names;
    std::size_t bytes = 0;
    for (const mv::AssetBundle::Entry& entry : bundle->entries()) {
        const std::string wrapped = "/" + std::string(entry.name) + "/";
        if (entry.name.empty() || entry.name.front() == '/' || wrapped.find("/../") != std::string::npos ||
            !names.insert(entry.name).second)
            std::abort();
        bytes += entry.bytes.size();
    }
    if (bytes > size)
        std::abort();
    return 0;
}
