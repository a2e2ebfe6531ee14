#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace mv {

// The brace notation that property lists use for geometry: "{x,y}" for a point or a size and
// "{{x,y},{w,h}}" for a rectangle. Blanks around numbers and braces are allowed; anything else
// (a missing brace, a third number, trailing text) gives no value.
std::optional<Vec2> vec2FromBraceString(std::string_view text);
std::optional<Size> sizeFromBraceString(std::string_view text);
std::optional<Rect> rectFromBraceString(std::string_view text);

}  // namespace mv
