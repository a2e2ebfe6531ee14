#pragma once

#include <string_view>

#include "engine/files/PlistValue.h"

namespace mv {

// Reads XML property lists (the plist 1.0 format: dict, array, string, integer, real, true,
// false; date and data are kept as their text). A missing, empty or malformed file gives a null
// value and one log line naming the file and what is wrong with it.
class PropertyList {
public:
    // By asset name through FileUtils (or an absolute path).
    [[nodiscard]] static PlistValue loadFile(std::string_view fileName);
    // From text in memory; `sourceName` names it in log lines.
    [[nodiscard]] static PlistValue parse(std::string_view xml, std::string_view sourceName = "(text)");
};

}  // namespace mv
