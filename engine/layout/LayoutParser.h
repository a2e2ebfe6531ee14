#pragma once

#include <memory>
#include <string>

#include "engine/layout/LayoutData.h"

namespace mv {

// Reads a layout file's text (docs/layout-format.md) into its description. A text that is not JSON,
// or that holds an unknown kind, a value of the wrong type or out of its range, a missing root or a
// malformed timeline, is rejected whole: null, and one error line with the file name and the line
// and column of the fault. Unknown keys are only warned about (with their place), as typing slips.
class LayoutParser {
public:
    [[nodiscard]] static std::shared_ptr<const LayoutData> parse(std::string text, const std::string& path);
};

}  // namespace mv
