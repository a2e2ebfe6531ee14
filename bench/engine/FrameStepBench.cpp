// One frame of a busy scene: 2,000 nodes, each running a looping sequence of actions.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

namespace {

void BM_StepTwoThousandAnimatedNodes(benchmark::State& state) {
    mv::HeadlessDriver driver;
    mv::Scene* scene = mv::Scene::create();
    driver.run(scene);
    // Positions wrap at the two bounds: node 1000 lands at (40, 360).
    for (int i = 0; i < 2000; ++i) {
        mv::Node* node = mv::Node::create();
        node->setPosition(static_cast<float>(i % 960), static_cast<float>(i % 640));
        scene->addChild(node);
        // One pass lasts 2.1 s, about 126 steps of 1/60 s. The two moves cancel out and the scale
        // ends at 1.0, so repeating doesn't make nodes drift or grow; only the rotation adds up,
        // 90 degrees a pass.
        auto* loop =
            mv::Sequence::create(mv::MoveBy::create(0.5f, {20, 0}), mv::ScaleTo::create(0.25f, 1.2f),
                                 mv::EaseSineInOut::create(mv::RotateBy::create(0.5f, 90)),
                                 mv::DelayTime::create(0.1f), mv::CallFunc::create([] {}),
                                 mv::MoveBy::create(0.5f, {-20, 0}), mv::ScaleTo::create(0.25f, 1.0f));
        node->runAction(mv::RepeatForever::create(loop));
    }
    // One step is taken before the timed loop, so its cost stays out of the figure.
    driver.step();
    for (auto _ : state) {
        mv::Director::getInstance().step(1.0f / 60.0f);
    }
    // An item is one node stepped through one frame.
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_StepTwoThousandAnimatedNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
