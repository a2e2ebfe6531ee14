#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mv {
class Application;
class Scene;
}  // namespace mv

namespace marloven {

// The real game launched in this process as `marloven --headless --seed S --size 1136x640
// --no-ads` launches it, from a store of a chosen game day in a folder of its own, so that a
// benchmark can play it to a screen by a script and then time that screen's frames itself.
// Sessions run one at a time; the destructor ends the game as the program does at its exit.
class ScreenSession {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Day 0 writes no store (a first launch); a later day writes one with that day and the first
    // launch behind it.
    explicit ScreenSession(int day = 0, long seed = 1);
    ~ScreenSession();
    ScreenSession(const ScreenSession&) = delete;
    ScreenSession& operator=(const ScreenSession&) = delete;

    bool started() const { return m_started; }
    // Plays script lines (the desktop program's script commands) frame by frame to their end;
    // false when a line is bad or a widget it names is missing. The state lines it prints are kept.
    // With `frameMs`, every frame is also drawn, and its wall time (step and drawing) appended.
    bool play(const std::string& script, std::vector<double>* frameMs = nullptr);
    const std::string& stateLines() const { return m_stateLines; }

    // One game frame without drawing (headless frames are drawn when read).
    void step();
    // Paced, each step of play() starts a frame's wall time after the one before (sleeping out
    // the rest, as a window waits for the display), so that work on other threads, such as picture
    // decoding, keeps the pace it has in the game; unpaced (the default), steps follow at once. A
    // benchmark that steps by itself calls waitForNextFrame() before it starts its clock.
    void setPaced(bool paced) { m_paced = paced; }
    void waitForNextFrame();
    // Draws the running scene now and waits until the GL driver has finished it (a one-pixel read).
    void drawFrame();
    mv::Scene* scene() const;

private:
    std::filesystem::path m_folder;
    std::unique_ptr<mv::Application> m_app;
    std::string m_stateLines;
    bool m_started = false;
    bool m_paced = false;
    double m_lastStepMs = 0;
};

}  // namespace marloven
