// The layout reader: parsed, checked, and the nodes it describes built (and freed).
#include "FuzzSupport.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutData.h"
#include "engine/layout/LayoutParser.h"
#include "engine/timeline/Timeline.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<const mv::LayoutData> layout =
        mv::LayoutParser::parse(std::string(fuzz::text(data, size)), "ui/UI_Fuzz.json");
    // A null layout ends the run here. Otherwise the nodes and the timeline are made from the same
    // data and the results dropped, since only the making is under test.
    if (layout) {
        (void)mv::LayoutBuilder::build(*layout);
        (void)mv::Timeline::create(layout->timeline);
    }
    // Reached after a failed parse too, so nothing auto-released carries over to the next input.
    fuzz::drainAutoreleased();
    return 0;
}
