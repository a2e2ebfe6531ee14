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
//   wait SECONDS | tap X Y | drag X1 Y1 X2 Y2 SECONDS | stroke SECONDS X1 Y1 X2 Y2 ... |
//   tap-widget NAME | drag-widget NAME X Y SECONDS | drag-widget NAME TARGET SECONDS | widgets |
//   back | screenshot PATH | state | open-window ID | quit   ('#' starts a comment; blank lines are
//   skipped)
//
// A drag or stroke puts the finger down on its first point, moves it once a frame along the
// polyline at an even speed so that it reaches the last point after SECONDS, and lifts it there one
// frame later. A widget is found by name as the top-most visible, touch-enabled one, and touched at
// its centre; `widgets` prints one line "widget NAME X Y W H" per such widget, top-most first.
class ScriptRunner {
public:
    struct Hooks {
        // Draws the current frame and writes it as a PNG; false when that failed.
        std::function<bool(const std::string& path)> screenshot;
        // The pairs of the state line ("key=value ..."), filled by the game.
        std::function<std::string()> state;
        // Whether a node counts as a touch-enabled widget for tap-widget (default: any node).
        std::function<bool(const mv::Node&)> isTouchTarget;
        // Switches the game to the screen of that window id, for the screens that no tap of the
        // game reaches; false when the game has no such screen.
        std::function<bool(int windowId)> openWindow;
    };

    enum class Status { Running, Finished, Quit };

    ScriptRunner(Hooks hooks, std::ostream& out, std::ostream& err);

    // Reads the whole script first, so a bad line stops the run before anything happens. On error
    // `error` reads "<name>:<line>: <what is wrong>".
    [[nodiscard]] bool load(std::string_view text, std::string_view name, std::string& error);
    [[nodiscard]] bool loadFile(const std::string& path, std::string& error);

    Status beforeFrame(float dt);
    bool isDone() const { return m_status != Status::Running; }
    // tap-widget and drag-widget lines that found no widget (each printed an error line).
    int failures() const { return m_failures; }

private:
    enum class Kind {
        Wait,
        Tap,
        Drag,
        Stroke,
        TapWidget,
        DragWidget,
        Widgets,
        Back,
        Screenshot,
        State,
        OpenWindow,
        Quit
    };
    struct Command {
        Kind kind;
        int line;
        std::vector<float> numbers;
        std::string text;
        std::string target;  // drag-widget to another widget
    };

    // Runs the command at m_next; true when it finished within this frame.
    bool startCommand(const Command& command, float dt);
    bool continueCommand(float dt);
    void touch(int phase, mv::Vec2 designPoint);
    mv::Node* findWidget(const std::string& name) const;
    mv::Vec2 centreOf(const mv::Node& node) const;
    bool isTouchableWidget(const mv::Node& node) const;
    void printWidgets();
    // Starts the finger along m_path over `seconds`.
    void startPath(float seconds, float dt);
    mv::Vec2 pointAlongPath(float fraction) const;
    bool failMissing(const Command& command, const char* word, const std::string& name);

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
    std::vector<mv::Vec2> m_path;  // of the drag or stroke in progress
};

}  // namespace marloven
