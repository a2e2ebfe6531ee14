// The game objects' hot paths: naming a drawn stroke (the touch detector does it at every release
// of an item waiting for a stroke) and drawing the product picture with a full plate of
// decorations (the decorating screen draws it again whenever the cream changes).
#include <benchmark/benchmark.h>

#include <time.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "Entity/ItemData.h"
#include "Entity/Player.h"
#include "GUI/Control/DecoRender.h"
#include "GUI/Control/GeometricRecognizer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Scene.h"

namespace {

// A wobbly circle of 64 points, started at the top and drawn leftwards as a child would.
FingerRecognizer::Path2D stroke64() {
    FingerRecognizer::Path2D points;
    for (int i = 0; i < 64; ++i) {
        double a = -std::numbers::pi / 2 - 2 * std::numbers::pi * i / 63;
        double r = 120 + 8 * std::sin(i * 0.7);
        points.push_back({400 + r * std::cos(a), 300 + r * std::sin(a)});
    }
    return points;
}

void BM_RecogniseA64PointStrokeAgainstTheFiveTemplates(benchmark::State& state) {
    FingerRecognizer::GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    const FingerRecognizer::Path2D stroke = stroke64();
    for (auto _ : state)
        benchmark::DoNotOptimize(recognizer.recognize(stroke));
}
BENCHMARK(BM_RecogniseA64PointStrokeAgainstTheFiveTemplates)->Unit(benchmark::kMicrosecond);

// The product of model 1 in colour 3, with 30 placed pieces of the four kinds, on stage.
struct ProductPicture {
    mv::RefPtr<mv::Scene> scene;
    DecoRender* render = nullptr;

    ProductPicture() {
        (void)mv::AutoreleasePool::current();
        if (!mv::RenderDevice::getInstance().openHeadless({960, 640}))
            return;
        mv::Director::getInstance().setView(std::make_unique<mv::View>("Marloven", mv::Size{960, 640}));
        Player* player = Player::getInstance();
        player->setModelID(1);
        player->setAssistID(3);
        std::vector<ItemData*> pieces;
        for (int i = 0; i < 30; ++i) {
            auto* piece = new ItemData(1 + i % 4, 1 + i % 3, {60.0f + (i % 6) * 50, 60.0f + (i / 6) * 55});
            piece->setAniAngel(static_cast<float>(i * 12));
            piece->setAniScale(0.8f + (i % 5) * 0.1f);
            pieces.push_back(piece);
        }
        player->setItemDatas(pieces);
        scene = mv::Scene::create();
        render = DecoRender::create();
        if (render) {
            render->setPosition({480, 320});
            scene->addChild(render);
            scene->onEnter();
        }
    }
};

void BM_DrawTheProductPictureWith30Pieces(benchmark::State& state) {
    static ProductPicture picture;
    if (!picture.render) {
        state.SkipWithError("no drawing device or no product picture assets");
        return;
    }
    // The process's CPU clock counts the GL driver's rasterising threads too; a shared machine's
    // waiting for a core does not inflate it as it does wall time.
    auto processCpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    const double start = processCpuMs();
    for (auto _ : state) {
        picture.render->refresh();
        // Reading the picture back waits for the driver to finish it.
        mv::RefPtr<mv::Image> pixels = picture.render->newImage();
        benchmark::DoNotOptimize(pixels.get());
    }
    state.counters["process_cpu_ms"] =
        state.iterations() > 0 ? (processCpuMs() - start) / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_DrawTheProductPictureWith30Pieces)->Unit(benchmark::kMillisecond);

}  // namespace
