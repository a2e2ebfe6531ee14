// Drawn frames of the real home screen and the real hall, played to by the desktop program's script
// commands in this process: the engine's frame (CPU and wall time, draw calls) side by side with
// the same quads replayed by bare SDL calls (one geometry call per run of one texture and blend,
// the runs merged as the engine merges them: the least this device can do with them), and with the
// renderer's three savings switched off (opaque pictures unblended, hidden drawing dropped,
// drawings of a texture drawn apart merged into one run). The three are timed alternately over one
// frozen frame, so a busy machine slows them alike; the figures are medians. CPU time is the whole
// process's, so it includes the GL driver's rasterising threads.
//
// The overdraw counters are pixel areas in screens: `drawn` every triangle, `blended` those drawn
// with blending (`blended_unsaved` without the savings), `hidden` those under a later opaque
// full-screen picture.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/screens/QuadRecorder.h"
#include "bench/screens/ScreenScripts.h"
#include "bench/screens/ScreenSession.h"
#include "engine/director/Director.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/SdlDevice.h"

namespace marloven {
namespace {

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

struct Timing {
    std::vector<double> wall, cpu;
    template <typename Draw>
    void add(Draw&& draw) {
        const double cpu0 = processCpuMs();
        const auto wall0 = std::chrono::steady_clock::now();
        draw();
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count());
        cpu.push_back(processCpuMs() - cpu0);
    }
};

void timeFrames(benchmark::State& state, const ScreenScript& screen) {
    ScreenSession session(screen.day, screen.seed);
    if (!session.play(screen.script) || !session.scene()) {
        state.SkipWithError("the screen was not reached");
        return;
    }
    if (!screen.expect.empty() && session.stateLines().find(screen.expect) == std::string::npos) {
        state.SkipWithError(("the state line lacks " + screen.expect).c_str());
        return;
    }
    mv::SdlRenderer& renderer = *mv::RenderDevice::getInstance().native().sdlRenderer;
    const mv::View& view = *mv::Director::getInstance().getView();
    QuadRecorder unsaved, recorder;
    renderer.setSavings({false, false, false});
    unsaved.record(*session.scene(), view);
    renderer.setSavings({});
    recorder.record(*session.scene(), view);

    // MARLOVEN_BENCH_RUNS=1 lists what the frame draws, run by run.
    if (const char* list = std::getenv("MARLOVEN_BENCH_RUNS"); list && *list == '1')
        std::fprintf(stderr, "%s\n%s", "frame runs", recorder.listing().c_str());

    Timing engine, bare, engineUnsaved;
    size_t drawCalls = 0, drawCallsUnsaved = 0;
    session.drawFrame();  // pictures a skeleton loads at its first draw are in from here on
    for (auto _ : state) {
        renderer.resetDrawCalls();
        engine.add([&] { session.drawFrame(); });
        drawCalls = renderer.drawCalls();
        bare.add([&] { recorder.replay(); });
        renderer.setSavings({false, false, false});
        renderer.resetDrawCalls();
        engineUnsaved.add([&] { session.drawFrame(); });
        drawCallsUnsaved = renderer.drawCalls();
        renderer.setSavings({});
    }
    state.counters["engine_ms"] = median(engine.wall);
    state.counters["engine_cpu_ms"] = median(engine.cpu);
    state.counters["bare_ms"] = median(bare.wall);
    state.counters["bare_cpu_ms"] = median(bare.cpu);
    state.counters["unsaved_ms"] = median(engineUnsaved.wall);
    state.counters["unsaved_cpu_ms"] = median(engineUnsaved.cpu);
    state.counters["cpu_ratio"] = median(bare.cpu) > 0 ? median(engine.cpu) / median(bare.cpu) : 0;
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["draw_calls_unsaved"] = static_cast<double>(drawCallsUnsaved);
    state.counters["bare_draw_calls"] = static_cast<double>(recorder.geometryRuns());
    state.counters["screens_drawn"] = recorder.overdraw().drawn;
    state.counters["screens_blended"] = recorder.overdraw().blended;
    state.counters["screens_blended_unsaved"] = unsaved.overdraw().blended;
    state.counters["screens_hidden"] = recorder.overdraw().hidden;
    state.SetLabel(mv::RenderDevice::getInstance().getBackendName());
}

void BM_HomeFrame(benchmark::State& state) {
    timeFrames(state, homeScreen());
}
void BM_HallFrameMorning(benchmark::State& state) {
    timeFrames(state, hallMorning());
}
void BM_HallFrameFourCustomers(benchmark::State& state) {
    timeFrames(state, hallWithFourCustomers());
}
BENCHMARK(BM_HomeFrame)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallFrameMorning)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallFrameFourCustomers)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marloven
