// Building each dough step as the scene of play does when its loading screen ends: the screen's
// layout, item widgets and skeletons, added to the scene and drawn in one frame, with the texture
// and layout caches emptied before every build (the cold case a child meets).
#include <benchmark/benchmark.h>

#include "Entity/Player.h"
#include "GUI/Form.h"
#include "GUI/ScreenFactory.h"
#include "GUI/WindowId.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

namespace {

mv::HeadlessDriver& driver() {
    static mv::HeadlessDriver* instance = [] {
        mv::FileUtils::getInstance().addSearchPath("res", true);
        auto* made = new mv::HeadlessDriver({1136, 640});
        (void)mv::RenderDevice::getInstance().openHeadless({1136, 640});
        mv::RenderDevice::getInstance().installFrameDrawer();
        made->run(mv::Scene::create());
        return made;
    }();
    return *instance;
}

// Builds and draws the screen of the benchmark's window once per iteration; `cold` empties the
// texture and layout caches first.
void buildStep(benchmark::State& state, bool cold) {
    mv::HeadlessDriver& game = driver();
    Player::getInstance()->setModelID(3);
    const int windowId = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) {
            mv::TextureCache::getInstance().removeAllTextures();
            mv::LayoutReader::purgeCache();
        }
        state.ResumeTiming();
        Form* screen = ScreenFactory::createScreen(windowId);
        if (!screen) {
            state.SkipWithError("the screen could not be built");
            break;
        }
        game.runningScene()->addChild(screen, 1);
        game.step();
        state.PauseTiming();
        screen->removeFromParent();
        game.step();
        state.ResumeTiming();
    }
}

void BM_BuildStepCold(benchmark::State& state) {
    buildStep(state, true);
}
// The same with the pictures already loaded: the layout, the items and the skeletons alone.
void BM_BuildStepWarm(benchmark::State& state) {
    buildStep(state, false);
}

void everyStep(benchmark::internal::Benchmark* bench) {
    bench->ArgName("window");
    for (int id : {WINDOW_GET_MATERIAL, WINDOW_ADD_MATERIAL, WINDOW_STIR_MATERIAL, WINDOW_ROLLING,
                   WINDOW_FRY_DONUT, WINDOW_BAKE_COOKIE})
        bench->Arg(id);
    bench->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_BuildStepCold)->Apply(everyStep);
BENCHMARK(BM_BuildStepWarm)->Apply(everyStep);

}  // namespace
