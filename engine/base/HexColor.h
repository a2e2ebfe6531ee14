#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Color.h"

namespace mv {

// "rrggbb" or "rrggbbaa" (hex digits of either case) to a colour, alpha 255 when not given;
// nothing when the text is not one. Files that write a leading '#' strip it first.
std::optional<Color4B> parseHexColor(std::string_view text);

}  // namespace mv
