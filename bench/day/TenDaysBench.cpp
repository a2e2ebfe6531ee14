// Ten game days in a row, headless, in the release build: the program's day player (marloven
// --play-days) plays every day the tables define from the home screen to the next day's hall,
// through the check-in, the cleaning, the day's task, every customer of the quota made through
// the whole making chain and paid at the till, the free contest, the close board and the night. The program
// runs as a process of its own; each day's first line ("play: day N at T s", T its game time) is stamped with
// the wall time and the resident memory of the moment.
//
//   wall_s_per_day      wall time of an average day (days 1 to 10)
//   game_s_per_wall_s   game time over wall time of the ten days (goal: 20 or more)
//   peak_MiB            the process's peak resident memory (goal: under 150 MiB)
//   growth_MiB          resident memory at the start of day 11 less that at the start of day 2:
//                       what eight days leave behind (goal: under 5 MiB)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "ProgramRun.h"

namespace {

constexpr int kDays = 10;

// Every order is made through the whole chain (false: refused in the model choice, which leaves
// out the making screens).
constexpr bool kRefuseOrders = false;

struct DayStart {
    double gameSeconds = 0;
    double wallSeconds = 0;
    long residentKiB = 0;
};

void BM_TenGameDays(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("marloven_ten_days_" + std::to_string(::getpid()));
    double perDay = 0, speed = 0, peak = 0, growth = 0;
    for (auto _ : state) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::vector<std::string> arguments{"--headless",  "--seed",
                                           "7",           "--size",
                                           "1136x640",    "--no-ads",
                                           "--data-dir",  folder.string(),
                                           "--play-days", std::to_string(kDays)};
        if (kRefuseOrders)
            arguments.push_back("--play-refusing");
        const ProgramRun::Result run = ProgramRun::run(arguments);
        std::map<int, DayStart> days;
        for (const ProgramRun::Line& line : run.lines) {
            int day = 0;
            double game = 0;
            if (std::sscanf(line.text.c_str(), "play: day %d at %lf s", &day, &game) == 2)
                days[day] = {game, line.seconds, line.residentKiB};
        }
        if (run.exitCode != 0 || !days.count(1) || !days.count(2) || !days.count(kDays + 1)) {
            state.SkipWithError("the day player did not play the ten days (exit code or a day missing)");
            break;
        }
        const DayStart& first = days[1];
        const DayStart& last = days[kDays + 1];
        const double wall = last.wallSeconds - first.wallSeconds;
        perDay = wall / kDays;
        speed = (last.gameSeconds - first.gameSeconds) / wall;
        peak = static_cast<double>(run.peakKiB) / 1024.0;
        growth = static_cast<double>(last.residentKiB - days[2].residentKiB) / 1024.0;
        state.SetIterationTime(wall);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    state.counters["wall_s_per_day"] = perDay;
    state.counters["game_s_per_wall_s"] = speed;
    state.counters["peak_MiB"] = peak;
    state.counters["growth_MiB"] = growth;
}
BENCHMARK(BM_TenGameDays)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
