#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace marloven {

// The desktop program from its command line to its exit code: 0 on success, 2 for a bad command
// line or script, 1 when the window, the drawing device or a screenshot failed, 3 when a script's
// tap-widget found no widget. `out` gets the script's state lines, `err` the errors.
int runProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace marloven
