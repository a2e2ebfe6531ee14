#pragma once

#include <chrono>
#include <string>
#include <vector>

// The release program run as a child process, the way a player starts it, with its output read
// line by line as it comes: each line is stamped with the wall time since the child was started
// and with the child's resident memory at that moment.
class ProgramRun {
public:
    struct Line {
        std::string text;
        double seconds = 0;    // wall time since the start of the child
        long residentKiB = 0;  // VmRSS of the child when the line arrived
    };
    struct Result {
        int exitCode = -1;
        double seconds = 0;     // wall time from start to exit
        long peakKiB = 0;       // the child's peak resident memory over its whole run
        double cpuSeconds = 0;  // user and system time of the child, its threads included
        std::vector<Line> lines;
    };

    // Runs the program with the arguments (the program's path is added in front).
    static Result run(const std::vector<std::string>& arguments);
    // The program this benchmark was built with.
    static const char* program();
};
