#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace mv {
class Node;
}

namespace marloven {

// Plays a script of input and checks, one command a line, against the frame clock. The program
// calls beforeFrame() once before every Director::step(dt); commands that take time (wait, tap,
// drag) spread over the frames that follow, the others run at once. Points are design units
// (origin bottom left); input reaches the engine the way the window delivers it (view pixels).
//
//   wait SECONDS | tap X Y | drag X1 Y1 X2 Y2 SECONDS | tap-widget NAME | back |
//   screenshot PATH | state | quit          ('#' starts a comment; blank lines are skipped)
class ScriptRunner {
public:
    struct Hooks {
        // Draws the current frame and writes it as a PNG; false when that failed.
        std::function<bool(const std::string& path)> screenshot;
        // The pairs of the state line ("key=value ..."), filled by the game.
        std::function<std::string()> state;
        // Whether a node counts as a touch-enabled widget for tap-widget (default: any node).
        std::function<bool(const mv::Node&)> isTouchTarget;
    };

    enum class Status { Running, Finished, Quit };

    ScriptRunner(Hooks hooks, std::ostream& out, std::ostream& err);

    // Reads the whole script first, so a bad line stops the run before anything happens. On error
    // `error` reads "<name>:<line>: <what is wrong>".
    [[nodiscard]] bool load(std::string_view text, std::string_view name, std::string& error);
    [[nodiscard]] bool loadFile(const std::string& path, std::string& error);

    Status beforeFrame(float dt);
    bool isDone() const { return m_status != Status::Running; }
    // tap-widget lines that found no widget (each printed an error line).
    int failures() const { return m_failures; }

private:
    enum class Kind { Wait, Tap, Drag, TapWidget, Back, Screenshot, State, Quit };
    struct Command {
        Kind kind;
        int line;
        float numbers[5] = {};
        std::string text;
    };

    // Runs the command at m_next; true when it finished within this frame.
    bool startCommand(const Command& command, float dt);
    bool continueCommand(float dt);
    void touch(int phase, mv::Vec2 designPoint);
    mv::Node* findWidget(const std::string& name) const;

    Hooks m_hooks;
    std::ostream& m_out;
    std::ostream& m_err;
    std::string m_name;
    std::vector<Command> m_commands;
    size_t m_next = 0;
    Status m_status = Status::Running;
    int m_failures = 0;

    // The command in progress over several frames.
    const Command* m_active = nullptr;
    int m_framesLeft = 0;
    int m_framesTotal = 0;
    mv::Vec2 m_from, m_to;
};

}  // namespace marloven
