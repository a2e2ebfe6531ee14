#include <iostream>
#include <string>
#include <vector>

#include "app/Program.h"

// Sanitised builds: the session bus library that SDL's desktop window loads keeps one buffer to
// the end of the process by design; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return marloven::runProgram(arguments, std::cout, std::cerr);
}
