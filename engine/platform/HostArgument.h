#pragma once

#include <string>
#include <variant>

namespace mv {

// One argument of a host call: an int, or a UTF-8 text.
using HostArgument = std::variant<int, std::string>;

}  // namespace mv
