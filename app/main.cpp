#include <malloc.h>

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
    // The pixels of a picture being loaded are blocks of megabytes. With a fixed threshold each
    // such block gets a mapping of its own, handed back to the system the moment it is freed;
    // glibc's sliding threshold would move them into the heap once the first was freed, where
    // what they leave stays resident and pushes the peak up at every change of screen.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return marloven::runProgram(arguments, std::cout, std::cerr);
}
