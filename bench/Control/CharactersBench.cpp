// One engine step of the hall at its busiest: eight customers walking and gesturing, each
// animating its skeleton (and its wish bubble's pulse) every frame.
#include <benchmark/benchmark.h>

#include "GUI/Control/RoleArmature.h"
#include "Json/RoleList.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/testing/HeadlessDriver.h"

namespace {

constexpr int kCustomers = 8;

mv::Scene* hallWithCustomers(mv::HeadlessDriver& driver) {
    mv::Scene* scene = mv::Scene::create();
    driver.run(scene);
    for (int n = 0; n < kCustomers; ++n) {
        RoleArmature* customer = RoleArmature::create(RoleList::getInstance()->getRoleByID(n % 4), 1.1f);
        if (!customer)
            return nullptr;
        customer->setPosition(60.0f + 110.0f * static_cast<float>(n), 120);
        customer->setModelID(1 + n % 6);
        customer->setAssistID(1 + n % 8);
        scene->addChild(customer);
        // Half of them walk, the others wait with the bubble up and their idle gestures.
        if (n % 2 == 0) {
            customer->playAnimationById(11, true);
        } else {
            customer->ready();
            customer->idleAction();
        }
    }
    driver.step();
    return scene;
}

// What the frame costs the game: the scheduler, the actions and the skeletons' poses.
void BM_UpdateEightCustomers(benchmark::State& state) {
    mv::HeadlessDriver driver;
    mv::Scene* scene = hallWithCustomers(driver);
    if (!scene) {
        state.SkipWithError("the customers' skeletons did not load (run from the build folder)");
        return;
    }
    for (auto _ : state)
        mv::Director::getInstance().getScheduler().update(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kCustomers);
}
BENCHMARK(BM_UpdateEightCustomers)->Unit(benchmark::kMicrosecond);

// The whole engine step, drawing the eight figures included.
void BM_StepEightCustomers(benchmark::State& state) {
    mv::HeadlessDriver driver;
    if (!hallWithCustomers(driver)) {
        state.SkipWithError("the customers' skeletons did not load (run from the build folder)");
        return;
    }
    for (auto _ : state)
        mv::Director::getInstance().step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kCustomers);
}
BENCHMARK(BM_StepEightCustomers)->Unit(benchmark::kMicrosecond);

}  // namespace
