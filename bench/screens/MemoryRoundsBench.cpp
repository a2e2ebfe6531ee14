// Peak memory of the release program over rounds of home, hall and back (the leave question's
// yes), as GNU time reports it: the maximum resident size of a child process running
// `marloven --headless --seed 1 --no-ads` with the rounds script. Flat means 30 rounds peak
// where 5 rounds do. Run it from the source tree's root, like the program.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string roundsScript(int rounds) {
    std::string script = "wait 3.2\n";
    for (int i = 0; i < rounds; ++i)
        script += "tap-widget Panel_2\nwait 1.5\nback\nwait 0.6\ntap-widget Btn_Yes\nwait 1.8\n";
    return script + "state\n";
}

// Peak resident KiB and wall seconds of one run; negative when it failed.
std::pair<long, double> runRounds(int rounds) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("marloven_rounds_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string script = (folder / "rounds.txt").string();
    std::ofstream(script) << roundsScript(rounds);
    std::vector<std::string> args{MARLOVEN_PROGRAM, "--headless",    "--seed",   "1",   "--no-ads",
                                  "--data-dir",     folder.string(), "--script", script};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    long peak = -1;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
        wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        peak = usage.ru_maxrss;
    posix_spawn_file_actions_destroy(&actions);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fs::remove_all(folder);
    return {peak, took.count()};
}

void BM_PeakMemoryOfRounds(benchmark::State& state) {
    long peak5 = 0, peak30 = 0;
    double seconds30 = 0;
    for (auto _ : state) {
        peak5 = runRounds(5).first;
        auto [peak, seconds] = runRounds(30);
        peak30 = peak;
        seconds30 = seconds;
        if (peak5 < 0 || peak30 < 0) {
            state.SkipWithError("the program failed (run the benchmark from the source tree's root)");
            break;
        }
    }
    state.counters["peak_5_rounds_mib"] = static_cast<double>(peak5) / 1024.0;
    state.counters["peak_30_rounds_mib"] = static_cast<double>(peak30) / 1024.0;
    state.counters["growth_mib"] = static_cast<double>(peak30 - peak5) / 1024.0;
    state.counters["wall_30_rounds_s"] = seconds30;
}
BENCHMARK(BM_PeakMemoryOfRounds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
