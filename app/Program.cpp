/*
 * Runs the program from its arguments to its exit code. It parses the options, loads the script
 * and the automatic players, opens a window or a headless device, and starts either a viewer scene
 * or the game. The loop then advances the director by fixed frames; before each one the script
 * runner acts, and whenever it has finished its lines the monkey or the day player loads the next
 * ones into it. After the loop come the final screenshot, the exit code and the teardown of the
 * shared engine objects.
 */
#include "app/Program.h"

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>

#include "app/AppHooks.h"
#include "app/CommandLine.h"
#include "app/DayPlayer.h"
#include "app/GameEntry.h"
#include "app/MonkeyRun.h"
#include "app/ScriptRunner.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/silent/SilentAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/FramePacer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutViewer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/skeleton/SkeletonViewer.h"
#include "engine/storage/UserDefault.h"
#include "engine/window/Window.h"
#include "host/desktop/DesktopHost.h"

namespace marloven {
namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The fixed wall clock of seeded headless runs: 2026-01-01 00:00 UTC plus the game time.
constexpr int64_t kFixedEpochMillis = 1767225600000;

// Asks for a draw before reading back, so the picture doesn't depend on where in the frame it is
// called. False when there is nothing to read or the file can't be written.
bool saveFrame(const std::string& path) {
    mv::RenderDevice& device = mv::RenderDevice::getInstance();
    mv::Director::getInstance().drawNow();
    mv::RefPtr<mv::Image> frame = device.readFrame();
    if (frame->isEmpty()) {
        mv::logError("screenshot: no frame has been drawn");
        return false;
    }
    return frame->saveToFile(path);
}
}  // namespace

// Returns 0 on success or after the help text, 1 when the device, window, scene or game can't be
// started or the final screenshot fails, 2 for bad arguments or a script that can't be loaded or
// written, 3 when script commands failed, and 4 when a player got stuck.
int runProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    ParseResult parsed = parseCommandLine(arguments);
    if (!parsed.options) {
        err << "marloven: " << parsed.error << "\n(see marloven --help)" << std::endl;
        return 2;
    }
    const Options& options = *parsed.options;
    if (options.help) {
        out << usageText();
        return 0;
    }

    // Frames a headless run skips drawing (--draw-every); a screenshot always draws.
    auto drawing = std::make_shared<bool>(true);
    ScriptRunner::Hooks hooks;
    // Sets the flag the frame drawer looks at, so a screenshot taken on a skipped frame is still
    // drawn. The flag is shared because this hook and the drawer both keep it.
    hooks.screenshot = [drawing](const std::string& path) {
        *drawing = true;
        return saveFrame(path);
    };
    hooks.state = currentStateLine;
    hooks.isTouchTarget = countsAsTouchTarget;
    hooks.openWindow = openWindow;
    std::optional<ScriptRunner> script;
    if (!options.script.empty()) {
        script.emplace(hooks, out, err);
        std::string error;
        // Loaded before any window or device is opened, so a bad script ends the run early.
        if (!script->loadFile(options.script, error)) {
            err << "marloven: " << error << std::endl;
            return 2;
        }
    }
    std::optional<MonkeyRun> monkey;
    if (options.monkeyInputs) {
        monkey.emplace(*options.monkeyInputs, static_cast<std::uint64_t>(options.seed.value_or(0)));
        if (!options.monkeyScript.empty() && !monkey->record(options.monkeyScript, options)) {
            err << "marloven: cannot write the monkey's script '" << options.monkeyScript << "'" << std::endl;
            return 2;
        }
        // The monkey acts through a runner. Without a script it gets an empty one, which has
        // nothing to play before the first input; with a script, that is played to its end first.
        if (!script) {
            script.emplace(hooks, out, err);
            std::string error;
            (void)script->load("", "monkey", error);
        }
    }

    std::optional<DayPlayer> player;
    if (options.playDays) {
        player.emplace(DayPlayer::Settings{*options.playDays, options.playRefusing, options.playShots}, out);
        if (!script) {
            script.emplace(hooks, out, err);
            std::string error;
            (void)script->load("", "play", error);
        }
    }

    // The process pool must exist before the director, whose end drains it.
    (void)mv::AutoreleasePool::current();
    mv::Director& director = mv::Director::getInstance();
    if (!options.dataDir.empty()) {
        mv::FileUtils::getInstance().setWritablePath(options.dataDir);
        mv::UserDefault::destroyInstance();  // the store is read again from the new folder
    }

    mv::Size requested{static_cast<float>(options.width), static_cast<float>(options.height)};
    std::unique_ptr<mv::Window> window;
    mv::Size frame = requested;
    if (options.headless) {
        if (!mv::RenderDevice::getInstance().openHeadless(requested)) {
            err << "marloven: no drawing device" << std::endl;
            return 1;
        }
    } else {
        window = mv::Window::open("Marloven", requested);
        if (!window) {
            err << "marloven: cannot open a window (try --headless)" << std::endl;
            return 1;
        }
        // The view needs pixels, which on a scaled display can differ from the size requested.
        frame = window->getFrameSizeInPixels();
    }
    // Headless runs touch no sound device; muted ones play nothing either.
    if (options.headless || options.mute)
        mv::AudioEngine::setInstance(std::make_unique<mv::SilentAudioEngine>());
    director.setView(std::make_unique<mv::View>("Marloven", frame));
    mv::RenderDevice::getInstance().installFrameDrawer();
    // Set after installFrameDrawer so that this drawer is the one left in place. With drawEvery 3,
    // frames 0, 3, 6 and so on are drawn; the others still advance the game.
    if (options.headless && options.drawEvery > 1) {
        director.setFrameDrawer([drawing](mv::Scene& scene) {
            if (*drawing)
                mv::RenderDevice::getInstance().drawScene(scene);
        });
    }

    // Seeded before the scene or game is created, so random choices made while it is being built
    // repeat as well.
    if (options.seed) {
        mv::random48().setSeed(*options.seed);
        mv::ParticleSystem::seedRandom(*options.seed);
        if (options.headless) {
            // Ties the wall clock to game time: 2.5 s into the run it reads the fixed epoch plus
            // 2500 ms, however long the frames really took.
            mv::setWallClockSource([] {
                return kFixedEpochMillis + static_cast<int64_t>(std::llround(
                                               mv::Director::getInstance().getTotalTime() * 1000.0));
            });
        }
    }

    // The first matching option wins: layout, characters, skeleton, otherwise the game. The
    // viewers leave `app` null and add the resource path themselves. The application is held here
    // so that it outlives the loop.
    std::unique_ptr<mv::Application> app;
    if (!options.viewLayout.empty()) {
        mv::FileUtils::getInstance().addSearchPath("res", true);
        mv::Scene* viewer = mv::createLayoutViewerScene(options.viewLayout, options.viewAnimation);
        if (!viewer) {
            err << "marloven: cannot show the layout '" << options.viewLayout << "'" << std::endl;
            return 1;
        }
        director.runWithScene(viewer);
    } else if (options.viewCharacters) {
        mv::FileUtils::getInstance().addSearchPath("res", true);
        mv::Scene* viewer = createCharacterViewerScene();
        if (!viewer) {
            err << "marloven: cannot show the characters" << std::endl;
            return 1;
        }
        director.runWithScene(viewer);
    } else if (!options.viewSkeleton.empty()) {
        mv::FileUtils::getInstance().addSearchPath("res", true);
        mv::Scene* viewer = mv::createSkeletonViewerScene(options.viewSkeleton, options.viewAnimation);
        if (!viewer) {
            err << "marloven: cannot show the skeleton '" << options.viewSkeleton << "'" << std::endl;
            return 1;
        }
        director.runWithScene(viewer);
    } else {
        // Installed before the application is created, so the host is in place during the launch.
        mv::DesktopHost::install(options.host);
        app = createGameApplication();
        if (!app || !app->applicationDidFinishLaunching()) {
            err << "marloven: the game did not start" << std::endl;
            return 1;
        }
    }
    // The game seeds its generator at launch; a seed from the command line wins.
    if (options.seed)
        mv::random48().setSeed(*options.seed);

    std::optional<long> frameLimit = options.frames;
    // Seconds take precedence over a frame count. 2.5 s becomes 150 frames; rounding keeps a
    // quotient just under 150 from losing one.
    if (options.seconds)
        frameLimit = std::lround(*options.seconds / kFrameSeconds);

    long framesRun = 0;
    bool quit = false;
    mv::FramePacer pacer;
    int code = 0;
    while (!quit) {
        // Checked before the frame is run, so a limit of 0 runs none.
        if (frameLimit && framesRun >= *frameLimit)
            break;
        if (window) {
            window->pumpEvents();
            if (window->isCloseRequested())
                break;
        }
        *drawing = framesRun % options.drawEvery == 0;
        if (script) {
            ScriptRunner::Status status = script->beforeFrame(kFrameSeconds);
            // The monkey's next input starts within this frame, as the next line of a script would.
            while (monkey && status == ScriptRunner::Status::Finished) {
                std::optional<std::string> line = monkey->next(director.getTotalTime());
                // No line means either that all inputs are given or that the monkey is stuck;
                // isStuck tells them apart below.
                if (!line)
                    break;
                std::string error;
                if (!script->load(*line, "monkey", error)) {
                    err << "marloven: " << error << std::endl;
                    return 2;
                }
                status = script->beforeFrame(kFrameSeconds);
            }
            // Several moves can be loaded within one frame: the loop goes on until the runner has
            // something left to wait for, or the player has no move.
            while (player && status == ScriptRunner::Status::Finished) {
                std::optional<std::string> move = player->next(director.getTotalTime());
                if (!move)
                    break;
                std::string error;
                if (!script->load(*move, "play", error)) {
                    err << "marloven: " << error << std::endl;
                    return 2;
                }
                status = script->beforeFrame(kFrameSeconds);
            }
            // Both stuck checks come before the test for a finished script, which would otherwise
            // end a headless run with code 0.
            if (player && player->isStuck()) {
                err << "marloven: play: the game showed the same screen for " << DayPlayer::kStuckSeconds
                    << " s of game time" << std::endl;
                code = 4;
                break;
            }
            if (monkey && monkey->isStuck()) {
                err << "marloven: monkey: nothing could be touched for " << MonkeyRun::kStuckSeconds
                    << " s of game time (after input " << monkey->given() << ")" << std::endl;
                code = 4;
                break;
            }
            if (status == ScriptRunner::Status::Quit)
                break;
            // A finished script ends the run just when nothing else bounds it: with a frame limit
            // the remaining frames are still played, and with a window the game stays open for the
            // user.
            if (status == ScriptRunner::Status::Finished && !frameLimit && !window)
                break;
        }
        // The step is the same whatever time the last frame took, so game time depends on the
        // number of frames alone and a run can be repeated.
        director.step(kFrameSeconds);
        ++framesRun;
        if (director.isQuitRequested())
            quit = true;
        if (window) {
            // vsync paces most machines; this keeps the rest (and a minimised window) near 60 Hz.
            pacer.wait(director.getAnimationInterval());
        }
    }

    if (monkey)
        out << "monkey: " << monkey->given() << " inputs given" << std::endl;
    if (!options.screenshot.empty()) {
        // A failure here replaces an earlier code, even 4.
        if (!saveFrame(options.screenshot)) {
            err << "marloven: could not write the screenshot '" << options.screenshot << "'" << std::endl;
            code = 1;
        }
    }
    // Failed script commands are reported as 3 only if nothing above has set a code.
    if (code == 0 && script && script->failures() > 0)
        code = 3;
    // The director lets go of its scenes while the view, the audio engine and the window still
    // exist; the window is closed last. The clock source is taken out because it reads the
    // director's time.
    director.reset();
    director.setFrameDrawer({});
    director.setView(nullptr);
    mv::setWallClockSource({});
    if (options.headless || options.mute)
        mv::AudioEngine::setInstance(nullptr);
    window.reset();
    return code;
}

}  // namespace marloven
