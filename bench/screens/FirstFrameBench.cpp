// The home screen's first frames after the loading screen, from a fresh launch with empty picture,
// sheet and layout caches: each frame is a step and a drawn frame (what a window's frame costs,
// short of showing it), the frames paced at 60 a second as a window's are, so that the pictures
// decoded on the worker thread come at the pace they would in the game. `first_home_ms` is the
// frame in which the home scene comes on stage and is drawn; `worst_loading_ms` the slowest frame
// of the loading screen's last second (where the loading screen makes the decoded pictures
// textures) and `worst_home_ms` the slowest of the home screen's first second after its first
// frame. Medians over the iterations (each a new launch) of wall time; CPU is the whole process's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/screens/BenchClock.h"
#include "bench/screens/ScreenSession.h"
#include "engine/scene/Scene.h"

namespace marloven {
namespace {

struct FrameTime {
    double wallMs;
    double cpuMs;
};

// One frame at its turn: a step and a drawn frame, timed.
FrameTime drawnFrame(ScreenSession& session) {
    session.waitForNextFrame();
    const double t0 = nowMs(), c0 = cpuMs();
    session.step();
    session.drawFrame();
    return {nowMs() - t0, cpuMs() - c0};
}

void BM_HomeFirstFrame(benchmark::State& state) {
    std::vector<double> first, firstCpu, worstLoading, worstHome;
    for (auto _ : state) {
        state.PauseTiming();
        ScreenSession session;
        session.setPaced(true);
        if (!session.play("wait 1.0\n")) {
            state.SkipWithError("the game did not start");
            break;
        }
        state.ResumeTiming();
        mv::Scene* loading = session.scene();
        double loadingWorst = 0, homeWorst = 0, homeFrame = 0, homeCpu = 0;
        bool homeSeen = false;
        const int frames = static_cast<int>(2.0f / ScreenSession::kFrame);
        for (int i = 0; i < frames; ++i) {
            const FrameTime frame = drawnFrame(session);
            const double took = frame.wallMs;
            if (!homeSeen && session.scene() != loading) {
                homeSeen = true;
                homeFrame = took;
                homeCpu = frame.cpuMs;
            } else if (homeSeen) {
                homeWorst = std::max(homeWorst, took);
            } else {
                loadingWorst = std::max(loadingWorst, took);
            }
        }
        state.PauseTiming();
        first.push_back(homeFrame);
        firstCpu.push_back(homeCpu);
        worstLoading.push_back(loadingWorst);
        worstHome.push_back(homeWorst);
        state.ResumeTiming();
    }
    state.counters["first_home_ms"] = median(first);
    state.counters["first_home_cpu_ms"] = median(firstCpu);
    state.counters["worst_loading_ms"] = median(worstLoading);
    state.counters["worst_home_ms"] = median(worstHome);
}
BENCHMARK(BM_HomeFirstFrame)->Iterations(7)->Unit(benchmark::kMillisecond);

// From the home screen's start button to the hall: no loading screen comes between them, so the
// frame of the tap builds the scene of play and the hall, and the frames after it draw them.
// `tap_frame_ms` is the slowest frame from the tap to the hall's first drawn frame, `worst_hall_ms`
// the slowest of the hall's first two seconds after it.
void BM_HallFirstFrames(benchmark::State& state) {
    std::vector<double> tapWorst, hallWorst;
    for (auto _ : state) {
        state.PauseTiming();
        ScreenSession session;
        session.setPaced(true);
        if (!session.play("wait 3.2\n")) {
            state.SkipWithError("the game did not start");
            break;
        }
        mv::Scene* home = session.scene();
        state.ResumeTiming();
        std::vector<double> tap;
        if (!session.play("tap-widget Panel_2\n", &tap)) {
            state.SkipWithError("no start button");
            break;
        }
        for (int i = 0; session.scene() == home && i < 60; ++i)  // until the scene of play runs
            tap.push_back(drawnFrame(session).wallMs);
        double worst = 0;
        for (int i = 0; i < static_cast<int>(2.0f / ScreenSession::kFrame); ++i)
            worst = std::max(worst, drawnFrame(session).wallMs);
        state.PauseTiming();
        tapWorst.push_back(*std::max_element(tap.begin(), tap.end()));
        hallWorst.push_back(worst);
        state.ResumeTiming();
    }
    state.counters["tap_frame_ms"] = median(tapWorst);
    state.counters["worst_hall_ms"] = median(hallWorst);
}
BENCHMARK(BM_HallFirstFrames)->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marloven
