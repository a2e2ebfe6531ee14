/*
 * Parses arbitrary bytes as atlas text and drops the result, with logging quieted once at the
 * start.
 */
#include "FuzzSupport.h"
#include "engine/skeleton/Atlas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)mv::Atlas::parse(fuzz::text(data, size), "skeleton/fuzz/fuzz.atlas");
    return 0;
}
