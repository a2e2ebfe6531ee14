/*
 * Launches the game headless in the benchmark's own process and drives it frame by frame. The
 * constructor points the engine's process-wide singletons at a new folder, view and silent audio
 * engine, then starts the application; m_started turns true once the launch has succeeded, and
 * play() refuses to run before that. play() lets the script act, then steps the director, while
 * drawFrame() renders the running scene on request. Those singletons outlive the session, so the
 * destructor detaches what was installed in them.
 */
#include "bench/screens/ScreenSession.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "app/AppHooks.h"
#include "app/GameEntry.h"
#include "app/ScriptRunner.h"
#include "bench/screens/BenchClock.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/silent/SilentAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "host/desktop/DesktopHost.h"

namespace marloven {
namespace {
constexpr float kWidth = 1136;
constexpr float kHeight = 640;
// Together with the process id this gives each session of a process its own folder: the second one
// in process 4711 ends in "_4711_2".
int s_sessions = 0;
}  // namespace

ScreenSession::ScreenSession(int day, long seed) {
    m_folder = std::filesystem::temp_directory_path() /
               ("marloven_screen_session_" + std::to_string(::getpid()) + "_" + std::to_string(++s_sessions));
    // A folder left by an earlier process with the same id could still hold a store, and day 0
    // must start without one.
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    if (day > 0) {
        std::ofstream(m_folder / "UserDefault.json")
            << R"({"format": "marloven-store", "version": 1, "values": {
                 "Enum_SaveID_IsShowAd": {"type": "bool", "value": true},
                 "SAVE_ID_BOOL_IS_FIRST_INSTALL": {"type": "bool", "value": true},
                 "SAVE_ID_INT_GAME_DAYS": {"type": "int", "value": )"
            << day << "}}}";
    }
    (void)mv::AutoreleasePool::current();
    // Every session starts as a new launch does: no picture, sheet or layout read yet.
    mv::SpriteFrameCache::getInstance().removeSpriteFrames();
    mv::TextureCache::getInstance().removeAllTextures();
    mv::LayoutReader::purgeCache();
    mv::Director& director = mv::Director::getInstance();
    mv::FileUtils::getInstance().setWritablePath(m_folder.string());
    mv::UserDefault::destroyInstance();
    // An early return leaves m_started false, but the object counts as constructed, so the
    // destructor still runs and removes the folder.
    if (!mv::RenderDevice::getInstance().openHeadless({kWidth, kHeight}))
        return;
    mv::AudioEngine::setInstance(std::make_unique<mv::SilentAudioEngine>());
    director.setView(std::make_unique<mv::View>("Marloven", mv::Size{kWidth, kHeight}));
    mv::RenderDevice::getInstance().installFrameDrawer();
    mv::random48().setSeed(seed);
    mv::ParticleSystem::seedRandom(seed);
    mv::DesktopHostOptions host;
    host.advertsAvailable = false;
    mv::DesktopHost::install(host);
    m_app = createGameApplication();
    if (!m_app || !m_app->applicationDidFinishLaunching())
        return;
    // Seeded again because the launch may have drawn numbers: play starts at the seed's first one
    // either way.
    mv::random48().setSeed(seed);
    m_started = true;
}

ScreenSession::~ScreenSession() {
    mv::Director& director = mv::Director::getInstance();
    director.reset();
    director.setFrameDrawer({});
    director.setView(nullptr);
    mv::AudioEngine::setInstance(nullptr);
    m_app.reset();
    std::error_code ignored;
    // The error_code overload reports failure without throwing a filesystem error, which would end
    // the process if it left a destructor.
    std::filesystem::remove_all(m_folder, ignored);
}

bool ScreenSession::play(const std::string& script, std::vector<double>* frameMs) {
    if (!m_started)
        return false;
    ScriptRunner::Hooks hooks;
    hooks.state = currentStateLine;
    hooks.isTouchTarget = countsAsTouchTarget;
    std::ostringstream out, err;
    ScriptRunner runner(hooks, out, err);
    std::string error;
    if (!runner.load(script, "session", error))
        return false;
    while (true) {
        waitForNextFrame();
        // Taken after the pacing sleep, so frameMs holds work and not waiting. The pass in which
        // the script ends breaks out below, neither stepped nor recorded.
        const double start = nowMs();
        if (runner.beforeFrame(kFrame) != ScriptRunner::Status::Running)
            break;
        step();
        if (frameMs) {
            drawFrame();
            frameMs->push_back(nowMs() - start);
        }
    }
    m_stateLines += out.str();
    return runner.failures() == 0;
}

void ScreenSession::waitForNextFrame() {
    if (!m_paced)
        return;
    // With the last step at 100 ms the next is due at 116.7: at 105 this sleeps about 11.7 ms, at
    // 130 not at all. The lateness is not caught up, since the next due time counts from the
    // actual start.
    const double due = m_lastStepMs + kFrame * 1000.0;
    if (const double early = due - nowMs(); early > 0)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(early));
    m_lastStepMs = nowMs();
}

void ScreenSession::step() {
    mv::Director::getInstance().step(kFrame);
}

void ScreenSession::drawFrame() {
    // What a window's frame does short of showing it: endFrame waits for a headless GL driver.
    mv::Scene* running = scene();
    mv::View* view = mv::Director::getInstance().getView();
    if (!running || !view)
        return;
    mv::RenderDevice& device = mv::RenderDevice::getInstance();
    device.beginFrame(*view);
    running->visit(device.getRenderer(), mv::AffineTransform::identity());
    device.endFrame();
}

mv::Scene* ScreenSession::scene() const {
    return mv::Director::getInstance().getRunningScene();
}

}  // namespace marloven
