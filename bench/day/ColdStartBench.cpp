// Cold start: from the moment the program is started (a new process, as a player's tap on the
// icon starts it) to the home screen's first frame, headless, in the release build.
//
// The loading screen stands for 2 s of game time before the home screen replaces it; headless,
// the game clock runs as fast as the frames are stepped, so the wall time is what start-up, the
// loading screen's frames and the home screen's construction cost. Two figures:
//   home_on_stage_s  until the first frame stepped with the home screen on stage (a state line
//                    printed from the frame that shows it);
//   first_frame_s    until that frame has been drawn (the goal's figure: the home screen's first
//                    frame as a player would see it). Headless, a frame is drawn when its pixels
//                    are read: a screenshot draws it, reads it back and writes a PNG; a second
//                    screenshot of the same frame reads and writes again without drawing, and its
//                    cost is taken off the first.
//   cpu_to_stage_s   the processor time (user and system, every thread) of the run to the home
//                    screen on stage and its exit: what a busy machine's wall time hides.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <vector>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ProgramRun.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Folder {
public:
    Folder()
        : m_path(std::filesystem::temp_directory_path() / ("marloven_cold_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }
    // A fresh data folder, so each run is a first launch.
    std::string freshData() const {
        std::error_code ignored;
        std::filesystem::remove_all(m_path / "data", ignored);
        return (m_path / "data").string();
    }
    std::string script(const std::string& text) const {
        std::ofstream(m_path / "script.txt") << text;
        return (m_path / "script.txt").string();
    }

private:
    std::filesystem::path m_path;
};

ProgramRun::Result start(const Folder& folder, const std::string& script) {
    return ProgramRun::run({"--headless", "--seed", "1", "--size", "1136x640", "--no-ads", "--data-dir",
                            folder.freshData(), "--script", folder.script(script)});
}

// The game time of the first frame with the home screen on stage: a state line every frame from
// 1.9 s on, the first whose top form is the home screen (window id 1).
int firstHomeFrame(const Folder& folder) {
    std::string script = "wait 1.9\n";
    for (int i = 0; i < 20; ++i)
        script += "state\nwait " + std::to_string(kFrame) + "\n";
    const ProgramRun::Result result = start(folder, script + "quit\n");
    for (size_t i = 0; i < result.lines.size(); ++i)
        if (result.lines[i].text.find(" top=1 ") != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

// The stamp of the n-th state line, -1 when there are fewer.
double stampOfState(const ProgramRun::Result& result, size_t n) {
    for (const ProgramRun::Line& line : result.lines)
        if (line.text.rfind("state ", 0) == 0 && n-- == 0)
            return line.seconds;
    return -1;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_ColdStartToTheHomeScreen(benchmark::State& state) {
    Folder folder;
    const int frame = firstHomeFrame(folder);
    if (frame < 0) {
        state.SkipWithError("the home screen did not come");
        return;
    }
    const std::string toHome = "wait " + std::to_string(1.9f + frame * kFrame) + "\n";
    const std::string shot = (folder.path() / "home.png").string();
    std::vector<double> onStage, firstFrame, cpu;
    long peak = 0;
    for (auto _ : state) {
        const ProgramRun::Result staged = start(folder, toHome + "state\nquit\n");
        const ProgramRun::Result drawn =
            start(folder, toHome + "screenshot " + shot + "\nstate\nscreenshot " + shot + "\nstate\nquit\n");
        if (staged.exitCode != 0 || drawn.exitCode != 0 || stampOfState(drawn, 1) < 0 ||
            drawn.lines.back().text.find(" top=1 ") == std::string::npos) {
            state.SkipWithError("the run did not reach the home screen");
            return;
        }
        onStage.push_back(stampOfState(staged, 0));
        const double shotOnce = stampOfState(drawn, 0);
        firstFrame.push_back(shotOnce - (stampOfState(drawn, 1) - shotOnce));
        peak = std::max(peak, drawn.peakKiB);
        cpu.push_back(staged.cpuSeconds);
        state.SetIterationTime(firstFrame.back());
    }
    state.counters["home_on_stage_s"] = median(onStage);
    state.counters["first_frame_s"] = median(firstFrame);
    state.counters["cpu_to_stage_s"] = median(cpu);
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_ColdStartToTheHomeScreen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
