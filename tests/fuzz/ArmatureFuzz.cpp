/*
 * Parses arbitrary bytes as armature text, then drains autoreleased objects so they do not pile up
 * between inputs.
 */
#include "FuzzSupport.h"
#include "engine/armature/ArmatureFileReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)mv::ArmatureFileReader::parse(fuzz::text(data, size), "armature/fuzz.json");
    fuzz::drainAutoreleased();
    return 0;
}
