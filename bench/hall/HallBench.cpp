// The shop hall played headless by the desktop program, as a tester runs it: day 4 (four customers)
// from the check-in to an open shop with its four customers walking in and waiting, then held for
// a stretch of game time. Against the home screen held for the same stretch it gives what a hall
// frame costs, and the hall's game seconds per wall second.
//
// Each figure is the difference between a run with the stretch and the same run without it, so
// the start-up, the loading screen and the morning do not count.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"

namespace {

constexpr float kStretch = 60.0f;
constexpr float kFrame = 1.0f / 60.0f;

// The first screens, then day 4's morning: with seed 11 its task is the counter, whose stand-in
// screen leads straight back; the open board closed, four customers come within 9 s.
const char* const kToFourCustomers =
    "wait 3.2\ntap-widget Panel_2\nwait 1.5\n"
    "drag-widget Img_CheckIn_Page 568 250 0.5\nwait 7.2\n"
    "stroke 1.5 900 360 860 138 880 118 760 198 690 258 600 138 470 188 420 228 270 278 250 308\n"
    "wait 1.5\ntap-widget Panel_Bar\nwait 4.5\ntap-widget Btn_Next\nwait 2.5\ntap-widget Btn_Close\nwait "
    "10\n";
const char* const kToTheHomeScreen = "wait 3.2\n";

class Run {
public:
    Run() {
        m_folder =
            std::filesystem::temp_directory_path() / ("marloven_bench_hall_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    ~Run() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Wall seconds of one run of the script from a store on day 4; the state lines are kept.
    double seconds(const std::string& script) {
        std::ofstream(m_folder / "UserDefault.json")
            << R"({"format": "marloven-store", "version": 1, "values": {
                 "Enum_SaveID_IsShowAd": {"type": "bool", "value": true},
                 "SAVE_ID_BOOL_IS_FIRST_INSTALL": {"type": "bool", "value": true},
                 "SAVE_ID_INT_GAME_DAYS": {"type": "int", "value": 4}}})";
        std::ofstream(m_folder / "script.txt") << script << "state\nquit\n";
        const std::vector<std::string> arguments{"--headless", "--seed",
                                                 "11",         "--size",
                                                 "1136x640",   "--no-ads",
                                                 "--data-dir", m_folder.string(),
                                                 "--script",   (m_folder / "script.txt").string()};
        std::ostringstream out, err;
        const auto start = std::chrono::steady_clock::now();
        marloven::runProgram(arguments, out, err);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        m_lastState = out.str();
        return took.count();
    }
    const std::string& lastState() const { return m_lastState; }

private:
    std::filesystem::path m_folder;
    std::string m_lastState;
};

std::string held(const char* script) {
    return std::string(script) + "wait " + std::to_string(kStretch) + "\n";
}

void BM_HallWithFourCustomers(benchmark::State& state) {
    Run run;
    double hallFrame = 0, homeFrame = 0;
    for (auto _ : state) {
        const double hall = run.seconds(held(kToFourCustomers)) - run.seconds(kToFourCustomers);
        if (run.lastState().find("customers=4") == std::string::npos)
            state.SkipWithError("the hall did not have its four customers");
        const double home = run.seconds(held(kToTheHomeScreen)) - run.seconds(kToTheHomeScreen);
        hallFrame = hall / (kStretch / kFrame);
        homeFrame = home / (kStretch / kFrame);
        state.SetIterationTime(hall);
    }
    state.counters["game_s_per_wall_s"] = kStretch / (hallFrame * (kStretch / kFrame));
    state.counters["hall_frame_ms"] = hallFrame * 1000.0;
    state.counters["home_frame_ms"] = homeFrame * 1000.0;
    state.counters["hall_over_home"] = homeFrame > 0 ? hallFrame / homeFrame : 0;
}
BENCHMARK(BM_HallWithFourCustomers)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
