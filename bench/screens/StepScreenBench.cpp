// A making step's screen as the scene of play shows it: showWinForm, the loading screen, and the
// frame in which the loading screen gives way and the step screen is built (layout, items,
// skeletons) and drawn for the first time. `build_ms` is that frame's wall time (a step and a drawn
// frame; the loading screen's frames before it are stepped undrawn, paced at 60 a second as a
// window's are, so that its pictures decode on the worker thread at the game's pace), `build_cpu_ms` its CPU
// (the whole process's, GL driver included); medians over the iterations. Before each showWinForm the layouts
// and every picture the hall does not hold are dropped, so each build is as cold as a child's first one.
#include <benchmark/benchmark.h>

#include <vector>

#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/Form.h"
#include "GUI/GameScene.h"
#include "GUI/GameSceneLoadingForm.h"
#include "GUI/WindowId.h"
#include "Json/RoleList.h"
#include "bench/screens/BenchClock.h"
#include "bench/screens/ScreenScripts.h"
#include "bench/screens/ScreenSession.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/TextureCache.h"

namespace marloven {
namespace {

void BM_StepScreenFromShowWinForm(benchmark::State& state) {
    ScreenSession session;
    if (!session.play(hallMorning().script) || !GameScene::running()) {
        state.SkipWithError("the hall was not reached");
        return;
    }
    const int windowId = static_cast<int>(state.range(0));
    // The till and the cake screen show the order's customer.
    mv::RefPtr<RoleArmature> customer = RoleArmature::create(RoleList::getInstance()->getRoleByID(0), 1.0f);
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        GameScene* play = GameScene::running();
        Player::getInstance()->setModelID(3);
        Player::getInstance()->setCurrentRole(customer.get());
        mv::LayoutReader::purgeCache();
        mv::AutoreleasePool::current().drain();
        mv::TextureCache::getInstance().removeUnusedTextures();
        play->showWinForm(windowId);
        const int limit =
            static_cast<int>((GameSceneLoadingForm::kLoadingSeconds + 1) / ScreenSession::kFrame);
        bool built = false;
        session.setPaced(true);
        for (int i = 0; i < limit && !built; ++i) {
            const bool loading = dynamic_cast<GameSceneLoadingForm*>(play->getCurrentScreen()) != nullptr;
            session.waitForNextFrame();
            const double t0 = nowMs(), c0 = cpuMs();
            session.step();  // headless: nothing is drawn until drawFrame
            if (loading && play->getCurrentScreen() && play->getCurrentForm() == windowId &&
                !dynamic_cast<GameSceneLoadingForm*>(play->getCurrentScreen())) {
                session.drawFrame();
                wall.push_back(nowMs() - t0);
                cpu.push_back(cpuMs() - c0);
                built = true;
            }
        }
        if (!built) {
            state.SkipWithError("the step screen was not built");
            break;
        }
        state.PauseTiming();
        session.setPaced(false);
        play->showWinForm(WINDOW_HALL);
        session.step();
        state.ResumeTiming();
    }
    Player::getInstance()->setCurrentRole(nullptr);
    state.counters["build_ms"] = median(wall);
    state.counters["build_cpu_ms"] = median(cpu);
}
BENCHMARK(BM_StepScreenFromShowWinForm)
    ->ArgName("window")
    ->Arg(WINDOW_GET_MATERIAL)
    ->Arg(WINDOW_ADD_MATERIAL)
    ->Arg(WINDOW_STIR_MATERIAL)
    ->Arg(WINDOW_ROLLING)
    ->Arg(WINDOW_FRY_DONUT)
    ->Arg(WINDOW_BAKE_COOKIE)
    ->Arg(WINDOW_CHOOSE_ICING)
    ->Arg(WINDOW_ADD_ICING_MATERIAL)
    ->Arg(WINDOW_ADD_FRUIT)
    ->Arg(WINDOW_STIR_ICING)
    ->Arg(WINDOW_DECORATE)
    ->Arg(WINDOW_SELECT_PACK_BOX)
    ->Arg(WINDOW_MAKE_PACK_BOX)
    ->Arg(WINDOW_SELECT_RIBBON)
    ->Arg(WINDOW_SELECT_GARLAND)
    ->Arg(WINDOW_MAKE_GARLAND)
    ->Arg(WINDOW_CHECKOUT)
    ->Arg(WINDOW_ENJOY_CAKE)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marloven
