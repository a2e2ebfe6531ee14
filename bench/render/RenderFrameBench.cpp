// A headless frame of the engine's drawing against the same quads drawn by bare SDL, and the read-
// back of a render texture. The frame is 960 × 640: a full-screen background, 500 rotated 64 × 64
// sprites and three particle systems (frozen, so that every path draws the same quads). Every
// iteration ends with a one-pixel read-back, which waits for the GL driver to finish the frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlDevice.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Scene.h"

namespace {

// The device, the view and the background all take this size, so one world unit is one pixel.
// toSdl() and the bare copy loop depend on that, as they flip y but do not scale.
constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr int kSprites = 500;

// Records what a tree draws, in world units, grouped in runs of one texture and blend.
class CapturingRenderer final : public mv::Renderer {
public:
    // The texture pointer does not own its texture. Runs kept after the capture, as in
    // Fixture::particleRuns, rely on the fixture's references to keep the textures alive.
    struct Run {
        const mv::Texture* texture;
        mv::BlendFunc blend;
        std::vector<mv::Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Run> runs;

    // Plain rectangles and clips leave no trace in the runs, so only trees made of textured
    // triangles, like the fixture's sprites and particles, are captured whole.
    void fillRect(const mv::AffineTransform&, const mv::Rect&, mv::Color4B) override {}
    void drawTriangles(const mv::Texture* texture, std::span<const mv::Vertex> vertices,
                       std::span<const int> indices, mv::BlendFunc blend) override {
        // Only the last run can be extended, which keeps the drawing order: textures A, B, A give
        // three runs, not two.
        if (runs.empty() || runs.back().texture != texture || !(runs.back().blend == blend))
            runs.push_back({texture, blend, {}, {}});
        Run& run = runs.back();
        // Each call's indices count from its own first vertex. The base is taken before the
        // vertices are appended, so after one quad of 4 vertices the next call's 0, 1, 2 become 4,
        // 5, 6.
        int base = static_cast<int>(run.vertices.size());
        run.vertices.insert(run.vertices.end(), vertices.begin(), vertices.end());
        for (int i : indices)
            run.indices.push_back(base + i);
    }
    void pushClip(const mv::Rect&) override {}
    void popClip() override {}
};

// A checkerboard of 8-pixel squares: the pixel at (0, 0) gets b and the one at (8, 0) keeps a. The
// fixture stores the result in a RefPtr before it drains the autorelease pool.
mv::Texture* makeTexture(int w, int h, mv::Color4B a, mv::Color4B b) {
    mv::Image image;
    image.initWithColor(w, h, a);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (((x / 8) + (y / 8)) % 2 == 0)
                image.setPixel(x, y, b);
    return mv::Texture::create(image);
}

// The picture that the frame benchmarks share, in two forms: the scene for the engine, and the
// placements and captured particle runs for the bare SDL copy loop. Both forms must describe the
// same quads, or the comparison means nothing.
struct Fixture {
    mv::RefPtr<mv::Scene> scene;
    mv::RefPtr<mv::Texture> background, sprite, spark;
    struct Placed {
        float x, y, angle;
    };
    std::vector<Placed> placed;
    std::vector<CapturingRenderer::Run> particleRuns;

    Fixture() {
        (void)mv::AutoreleasePool::current();
        mv::Director& director = mv::Director::getInstance();
        if (!mv::RenderDevice::getInstance().openHeadless({kWidth, kHeight}))
            return;
        director.setView(std::make_unique<mv::View>("Marloven", mv::Size{kWidth, kHeight}));
        background = makeTexture(kWidth, kHeight, {120, 230, 240, 255}, {110, 210, 230, 255});
        // Half the squares of the sprite and of the spark are translucent (alpha 200 and 128), so
        // these textures have to be blended, while the background is opaque throughout.
        sprite = makeTexture(64, 64, {250, 120, 170, 255}, {205, 140, 80, 200});
        spark = makeTexture(16, 16, {255, 255, 255, 255}, {255, 255, 255, 128});
        scene = mv::Scene::create();
        mv::Sprite* back = mv::Sprite::createWithTexture(background.get());
        back->setAnchorPoint({0, 0});
        // Below the sprites, which are added without a z order, and the particles at 1. The bare
        // copy loop draws in the same order by hand.
        scene->addChild(back, -1);
        // A fixed seed gives the same placements in every process, so figures from different runs
        // can be compared.
        mv::Rand48 random(7);
        for (int i = 0; i < kSprites; ++i) {
            // A braced list is evaluated from left to right, so the three draws from the generator
            // go to x, y and angle in that order with any compiler.
            Placed p{static_cast<float>(random.nextDouble() * kWidth),
                     static_cast<float>(random.nextDouble() * kHeight),
                     static_cast<float>(random.nextDouble() * 360)};
            placed.push_back(p);
            mv::Sprite* s = mv::Sprite::createWithTexture(sprite.get());
            s->setPosition(p.x, p.y);
            s->setRotation(p.angle);
            scene->addChild(s);
        }
        mv::ParticleSystem::seedRandom(3);
        for (int i = 0; i < 3; ++i) {
            // 100 particles a second with a life of 2 seconds settle at about 200 alive, which is
            // the total allowed here.
            mv::ParticleSystem* system = mv::ParticleSystem::createWithTotalParticles(200);
            mv::ParticleSystem::Config& c = system->config();
            c.life = 2;
            c.angleVar = 180;
            c.speed = 80;
            c.speedVar = 40;
            c.startSize = 24;
            c.endSize = 8;
            c.startColor = {1, 0.9f, 0.5f, 1};
            c.endColor = {1, 0.5f, 0.7f, 0.2f};
            system->setEmissionRate(100);
            system->setTexture(spark.get());
            system->setPosition(240.0f + 240.0f * static_cast<float>(i), 320);
            system->setBlendFunc(mv::BlendFunc::ADDITIVE);
            // 120 steps of 1/60 second are 2 seconds, one full particle life, so the system has
            // filled up by the time it is captured.
            for (int f = 0; f < 120; ++f)
                system->update(1.0f / 60.0f);  // frozen from here on: not on stage, never updated
            scene->addChild(system, 1);
            // Captured after the system has been positioned and added to the scene, so the
            // transform is the final one and the vertices are in world units. A fresh capture for
            // each system keeps their runs apart, one geometry call for each in the bare copy
            // loop.
            CapturingRenderer capture;
            system->draw(capture, system->getNodeToWorldTransform());
            for (auto& run : capture.runs)
                particleRuns.push_back(std::move(run));
        }
        // By now the scene and the RefPtr members hold what is needed, so the pool can give up its
        // references.
        mv::AutoreleasePool::current().drain();
    }
};

// Built on first use and then shared until the process ends. Each frame benchmark asks for it
// before its timed loop, so the setup is not measured.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Reads from whichever render target is current, so a caller must have the frame's picture set as
// the target. Without the wait, the clocks would mostly measure how fast commands are queued. The
// last argument is the row length in bytes, 4 for one pixel.
void waitForFrame() {
    SDL_Renderer* renderer = mv::RenderDevice::getInstance().native().renderer;
    uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

// The frame picture the engine draws into (its target at the end of a frame).
SDL_Texture* frameTarget() {
    // Found once, by opening an empty engine frame and asking SDL for its target before
    // endFrame(). The pointer is kept for good, so it holds only while the device keeps that same
    // picture.
    static SDL_Texture* target = nullptr;
    if (!target) {
        mv::RenderDevice& device = mv::RenderDevice::getInstance();
        device.beginFrame(*mv::Director::getInstance().getView());
        target = SDL_GetRenderTarget(device.native().renderer);
        device.endFrame();
    }
    return target;
}

// World y grows upwards and SDL's grows downwards, so a world y of 600 becomes 40. Colours and
// texture coordinates pass through unchanged.
SDL_Vertex toSdl(const mv::Vertex& v) {
    return {{v.position.x, static_cast<float>(kHeight) - v.position.y},
            {v.color.r, v.color.g, v.color.b, v.color.a},
            {v.texCoord.x, v.texCoord.y}};
}

void drawEngine(Fixture& f);

void BM_EngineFrame(benchmark::State& state) {
    Fixture& f = fixture();
    mv::RenderDevice& device = mv::RenderDevice::getInstance();
    mv::SdlRenderer& renderer = *device.native().sdlRenderer;
    for (auto _ : state) {
        // Reset for each frame, so the counter reported at the end is that of one frame and not
        // the sum over all iterations.
        renderer.resetDrawCalls();
        drawEngine(f);
    }
    state.counters["draw_calls"] = static_cast<double>(renderer.drawCalls());
    state.SetLabel(device.getBackendName());
}

// The natural bare SDL program: one copy call per sprite, one geometry call per particle system.
void BM_BareSdlCopyFrame(benchmark::State& state) {
    Fixture& f = fixture();
    SDL_Renderer* r = mv::RenderDevice::getInstance().native().renderer;
    SDL_Texture* target = frameTarget();
    // Converted before the loop so that only drawing is timed. Entry i belongs to
    // f.particleRuns[i], which still supplies the indices.
    std::vector<std::vector<SDL_Vertex>> particleVertices;
    for (const auto& run : f.particleRuns) {
        particleVertices.emplace_back();
        for (const mv::Vertex& v : run.vertices)
            particleVertices.back().push_back(toSdl(v));
    }
    SDL_Texture* back = mv::sdlTextureOf(*f.background);
    SDL_Texture* sprite = mv::sdlTextureOf(*f.sprite);
    SDL_Texture* spark = mv::sdlTextureOf(*f.spark);
    // The blend mode is stored in the texture and these textures are shared with the engine's
    // renderer, so the mode is set here and not assumed.
    SDL_SetTextureBlendMode(back, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, back, nullptr, nullptr);
        for (const auto& p : f.placed) {
            // The placement is the sprite's centre, while SDL wants the top left corner: half of
            // 64 comes off both axes after the flip. A sprite at y = 100 gets 640 - 100 - 32 =
            // 508. With no pivot given, SDL rotates about the rectangle's centre.
            SDL_FRect dst{p.x - 32, static_cast<float>(kHeight) - p.y - 32, 64, 64};
            SDL_RenderCopyExF(r, sprite, nullptr, &dst, p.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_SetTextureBlendMode(spark, SDL_BLENDMODE_ADD);
        for (size_t i = 0; i < particleVertices.size(); ++i) {
            const auto& run = f.particleRuns[i];
            SDL_RenderGeometry(r, spark, particleVertices[i].data(),
                               static_cast<int>(particleVertices[i].size()), run.indices.data(),
                               static_cast<int>(run.indices.size()));
        }
        waitForFrame();
    }
}

// One geometry call, ready to send. The texture is borrowed from the fixture.
struct Batch {
    SDL_Texture* texture;
    SDL_BlendMode mode;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// The fastest bare SDL can do with these quads: all of them precomputed, one geometry call per
// texture and blend run.
std::vector<Batch> bareBatches(Fixture& f) {
    // Visiting from the identity transform yields world units. The background, the 500 sprites and
    // the particles make three runs, as the three systems follow each other with one texture and
    // one blend.
    CapturingRenderer capture;
    f.scene->visit(capture, mv::AffineTransform::identity());
    std::vector<Batch> batches;
    for (const auto& run : capture.runs) {
        // Two modes are enough for this scene: the particles are additive and everything else is
        // ordinary blending. A further blend function in the fixture would need its own case here.
        Batch b{mv::sdlTextureOf(*run.texture),
                run.blend == mv::BlendFunc::ADDITIVE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
                {},
                run.indices};
        for (const mv::Vertex& v : run.vertices)
            b.vertices.push_back(toSdl(v));
        batches.push_back(std::move(b));
    }
    return batches;
}

void drawBare(const std::vector<Batch>& batches) {
    SDL_Renderer* r = mv::RenderDevice::getInstance().native().renderer;
    SDL_SetRenderTarget(r, frameTarget());
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Batch& b : batches) {
        // Set for every batch in every frame, because the engine's frames may use the same
        // textures in between.
        SDL_SetTextureBlendMode(b.texture, b.mode);
        SDL_RenderGeometry(r, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                           b.indices.data(), static_cast<int>(b.indices.size()));
    }
    waitForFrame();
}

void drawEngine(Fixture& f) {
    mv::RenderDevice& device = mv::RenderDevice::getInstance();
    device.drawScene(*f.scene);
    // The read-back takes the current target, so the frame's picture is made current again after
    // drawScene() has finished with it.
    SDL_SetRenderTarget(device.native().renderer, frameTarget());
    waitForFrame();
}

void BM_BareSdlGeometryFrame(benchmark::State& state) {
    // Capturing and converting happen once, before the loop, so the figure holds only the clear,
    // the geometry calls and the wait.
    std::vector<Batch> batches = bareBatches(fixture());
    for (auto _ : state)
        drawBare(batches);
    state.counters["draw_calls"] = static_cast<double>(batches.size());
}

// The two frames alternated, so that a busy machine slows both alike: the ratio is the figure.
void BM_EngineOverBareSdl(benchmark::State& state) {
    Fixture& f = fixture();
    std::vector<Batch> batches = bareBatches(f);
    using Clock = std::chrono::steady_clock;
    double engine = 0, bare = 0;
    for (auto _ : state) {
        // Both draw functions end in waitForFrame(), so the engine's work is finished at t1 and
        // does not spill into the bare frame's time.
        auto t0 = Clock::now();
        drawEngine(f);
        auto t1 = Clock::now();
        drawBare(batches);
        auto t2 = Clock::now();
        engine += std::chrono::duration<double, std::milli>(t1 - t0).count();
        bare += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engine / n;
    state.counters["bare_ms"] = bare / n;
    // A ratio of the two sums, so long frames weigh more than in a mean of single ratios: 300 ms
    // against 200 ms gives 1.5. It is 0 when no bare time was measured.
    state.counters["ratio"] = bare > 0 ? engine / bare : 0;
}

void BM_RenderTextureReadBack512(benchmark::State& state) {
    // Called only for its side effect of opening the device, which the render texture needs.
    fixture();
    mv::RefPtr<mv::RenderTexture> rt(mv::RenderTexture::create(512, 512));
    mv::RefPtr<mv::LayerColor> fill(mv::LayerColor::create({250, 120, 170, 200}, 512, 256));
    // Drawn once, outside the loop, so that the iterations time only newImage(). The fill covers
    // half of the texture and the other half stays transparent.
    rt->beginWithClear(0, 0, 0, 0);
    rt->render(fill.get());
    rt->end();
    for (auto _ : state) {
        mv::RefPtr<mv::Image> image = rt->newImage();
        benchmark::DoNotOptimize(image->getData());
    }
    // Four bytes a pixel make 1,048,576 bytes for each read-back. The iteration count is 64 bits
    // wide and comes first, so the product is not computed in int.
    state.SetBytesProcessed(state.iterations() * 512 * 512 * 4);
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlCopyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlGeometryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineOverBareSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderTextureReadBack512)->Unit(benchmark::kMillisecond);

}  // namespace
