/*
 * Starts the program with its standard output on a pipe, reads that pipe to its end, then reaps
 * the child. Memory per line is sampled from /proc while the child runs; peak memory and processor
 * time come from wait4 once it has ended. One start time, taken just before the spawn, serves both
 * the line stamps and the total.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

extern char** environ;

namespace {

// One field of /proc/PID/status in KiB ("VmRSS", "VmHWM"); 0 when the child has gone.
long statusKiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    // Reads word by word: for "VmRSS:   5120 kB" the word "VmRSS:" matches and the next read gives
    // 5120.
    while (status >> word) {
        if (word == field + ":") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

}  // namespace

const char* ProgramRun::program() {
    return MARLOVEN_PROGRAM;
}

ProgramRun::Result ProgramRun::run(const std::vector<std::string>& arguments) {
    Result result;
    int out[2];
    if (::pipe(out) != 0)
        return result;
    std::vector<std::string> words{program()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of words, so words must be complete before this loop
    // and stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program(), &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed next; left open, it would keep the read loop from ever
    // seeing end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return result;
    }
    auto since = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };

    FILE* stream = ::fdopen(out[0], "r");
    char* buffer = nullptr;
    size_t capacity = 0;
    ssize_t length = 0;
    while ((length = ::getline(&buffer, &capacity, stream)) > 0) {
        Line line;
        line.seconds = since();
        line.residentKiB = statusKiB(pid, "VmRSS");
        line.text.assign(buffer, static_cast<size_t>(length));
        if (!line.text.empty() && line.text.back() == '\n')
            line.text.pop_back();
        result.lines.push_back(std::move(line));
    }
    ::free(buffer);
    ::fclose(stream);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    result.seconds = since();
    result.peakKiB = usage.ru_maxrss;
    result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    // A child ended by a signal gives -1, the same value as one that never started.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
