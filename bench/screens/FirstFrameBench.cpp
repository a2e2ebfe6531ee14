// The home screen's first frames after the loading screen, from a fresh launch with empty picture,
// sheet and layout caches: each frame is a step and a drawn frame (what a window's frame costs,
// short of showing it). `first_home_ms` is the frame in which the home scene comes on stage and
// is drawn; `worst_loading_ms` the slowest frame of the loading screen's last second (where the
// loading screen decodes the home screen's pictures, one a frame) and `worst_home_ms` the slowest
// of the home screen's first second after its first frame.
// Medians over the iterations (each a new launch) of wall time; CPU is the whole process's.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/screens/BenchClock.h"
#include "bench/screens/ScreenSession.h"
#include "engine/scene/Scene.h"

namespace marloven {
namespace {

void BM_HomeFirstFrame(benchmark::State& state) {
    std::vector<double> first, firstCpu, worstLoading, worstHome;
    for (auto _ : state) {
        state.PauseTiming();
        ScreenSession session;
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
            const double t0 = nowMs(), c0 = cpuMs();
            session.step();
            session.drawFrame();
            const double took = nowMs() - t0;
            if (!homeSeen && session.scene() != loading) {
                homeSeen = true;
                homeFrame = took;
                homeCpu = cpuMs() - c0;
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

}  // namespace
}  // namespace marloven
