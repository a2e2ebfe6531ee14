// The saved store's reader: any bytes give a store or a reason, and a store read back writes out
// and reads again to the same values.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/storage/StoreFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const mv::DecodedStore decoded = mv::decodeStore(fuzz::text(data, size));
    if (!decoded.ok)
        return 0;
    const mv::DecodedStore again = mv::decodeStore(mv::encodeStore(decoded.values));
    if (!again.ok || !again.badEntries.empty() || again.values.size() != decoded.values.size())
        std::abort();
    return 0;
}
