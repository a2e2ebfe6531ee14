// Touches through a screen with 200 touch listeners in the scene graph.
#include <benchmark/benchmark.h>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

namespace {

void BM_ThousandTouchesThroughTwoHundredListeners(benchmark::State& state) {
    mv::HeadlessDriver driver;
    mv::Scene* scene = mv::Scene::create();
    driver.run(scene);
    mv::EventDispatcher& dispatcher = mv::Director::getInstance().getEventDispatcher();
    int claimed = 0;
    for (int i = 0; i < 200; ++i) {
        mv::Node* node = mv::Node::create();
        node->setContentSize({40, 40});
        // The multipliers scatter the nodes: node 20 lands at (20, 20), since 940 % 920 and 620 %
        // 600 are both 20.
        node->setPosition(static_cast<float>((i * 47) % 920), static_cast<float>((i * 31) % 600));
        // Five local z orders are used in turn, so creation order alone doesn't decide which node
        // is in front.
        scene->addChild(node, i % 5);
        auto* listener = mv::EventListenerTouchOneByOne::create();
        // Returning the hit claims the touch only when it falls inside this node's box. The
        // counter is captured by reference and must outlive every dispatch.
        listener->onTouchBegan = [node, &claimed](mv::Touch* touch, mv::Event*) {
            bool hit = node->getBoundingBox().containsPoint(touch->getLocation());
            claimed += hit ? 1 : 0;
            return hit;
        };
        listener->onTouchEnded = [](mv::Touch*, mv::Event*) {};
        dispatcher.addEventListenerWithSceneGraphPriority(listener, node);
    }
    for (auto _ : state) {
        for (int t = 0; t < 1000; ++t) {
            // Touch 100 lands at (340, 60), from 1300 % 960 and 700 % 640; each iteration repeats
            // the same 1000 points.
            mv::Vec2 at{static_cast<float>((t * 13) % 960), static_cast<float>((t * 7) % 640)};
            dispatcher.dispatchTouch(mv::TouchPhase::Began, 0, at);
            // Each touch ends before the next begins, so id 0 can be used again.
            dispatcher.dispatchTouch(mv::TouchPhase::Ended, 0, at);
        }
    }
    benchmark::DoNotOptimize(claimed);
    // One item is a whole touch, its Began and Ended together.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandTouchesThroughTwoHundredListeners)->Unit(benchmark::kMicrosecond);

}  // namespace
