// The value strings of the tables ("{3,5,8}", "a,b") and of the sheets ("{{0,0},{32,32}}").
#include "Common/QelUtils.h"
#include "FuzzSupport.h"
#include "engine/files/BraceGeometry.h"

// Each parser gets the same text, whichever form it was meant for, so the geometry readers also
// meet comma lists and the splitters meet braces. Results are dropped: a run passes when the calls
// return.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string value(fuzz::text(data, size));
    (void)qel::QelUtils::SplitStringToInt(value, ",");
    (void)qel::QelUtils::SplitStringToFloat(value, ",");
    (void)qel::QelUtils::SplitString(value, ",");
    (void)qel::QelUtils::SplitString(value, "");
    (void)mv::vec2FromBraceString(value);
    (void)mv::sizeFromBraceString(value);
    (void)mv::rectFromBraceString(value);
    return 0;
}
