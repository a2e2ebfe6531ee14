/*
 * Turns script text into a list of commands, then works through that list a frame at a time.
 * load() checks and stores every line before anything runs; beforeFrame() then starts commands in
 * order. startCommand() returns true for one that is done at once, while a longer one stays in
 * m_active and continueCommand() carries it on in later frames. Taps, drags and strokes all send
 * their input through touch(), and widget commands first turn a name into a point with
 * findWidget() and centreOf(). m_active points into m_commands, so that list must not change while
 * a command is in progress.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/TouchableWidgets.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace marloven {
namespace {
// Splits on any whitespace, so a carriage return before the newline vanishes too, and a name or
// path cannot contain a space.
std::vector<std::string> tokens(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream stream{std::string(line)};
    std::string token;
    while (stream >> token)
        out.push_back(token);
    return out;
}

// Accepts only a text that is a number from end to end: "1.5" passes, "1.5x" fails because ptr
// stops before the end. from_chars also reads "inf" and "nan", which isfinite turns away so that
// no such value reaches the frame counts or points.
bool parseNumber(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Rounds to the nearest whole frame: 0.5 seconds at a dt of 1/60 gives 30, and 0.005 seconds gives
// 0. A dt of zero or less gives 0 rather than a division by zero.
int framesFor(float seconds, float dt) {
    if (dt <= 0)
        return 0;
    return static_cast<int>(std::lround(seconds / dt));
}
}  // namespace

ScriptRunner::ScriptRunner(Hooks hooks, std::ostream& out, std::ostream& err)
    : m_hooks(std::move(hooks)), m_out(out), m_err(err) {}

bool ScriptRunner::loadFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot read the script";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return load(text.str(), path, error);
}

// Also resets the position, status and active command, so a runner can be given another script. An
// empty text loads as a script without commands, which finishes on the first beforeFrame().
bool ScriptRunner::load(std::string_view text, std::string_view name, std::string& error) {
    m_name = name;
    m_commands.clear();
    m_next = 0;
    m_status = Status::Running;
    m_active = nullptr;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // After the last line, start goes one past the size, which ends the loop. A text ending in
        // a newline yields one more, empty line, which is skipped below.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        std::vector<std::string> words = tokens(line);
        if (words.empty())
            continue;
        // Drops the commands already parsed, so a script with one bad line leaves nothing to run.
        auto fail = [&](const std::string& what) {
            error = m_name + ":" + std::to_string(lineNumber) + ": " + what;
            m_commands.clear();
            return false;
        };
        // These three are parsed apart from the table below because the table gives each word one
        // fixed count of arguments; stroke and drag-widget vary in theirs.
        if (words[0] == "stroke" || words[0] == "drag-widget" || words[0] == "widgets") {
            Command command{Kind::Widgets, lineNumber, {}, {}, {}};
            float number = 0;
            if (words[0] == "widgets") {
                if (words.size() != 1)
                    return fail("'widgets' takes no arguments, got " + std::to_string(words.size() - 1));
            } else if (words[0] == "stroke") {
                command.kind = Kind::Stroke;
                // The word and the seconds make two and each point adds two, so a valid count is
                // even and at least 4: "stroke 1 10 20 30 40" has 6 words and stores 5 numbers,
                // the time first.
                if (words.size() < 4 || words.size() % 2 != 0)
                    return fail("'stroke' takes SECONDS and one or more points X Y");
                for (size_t i = 1; i < words.size(); ++i) {
                    if (!parseNumber(words[i], number))
                        return fail("'" + words[i] + "' is not a number");
                    command.numbers.push_back(number);
                }
            } else {
                command.kind = Kind::DragWidget;
                if (words.size() != 4 && words.size() != 5)
                    return fail("'drag-widget' takes NAME X Y SECONDS or NAME TARGET SECONDS");
                command.text = words[1];
                // With five words the numbers are X, Y and SECONDS; with four, words[2] is the
                // target's name and SECONDS is the only number. startCommand() tells the two forms
                // apart by these.
                size_t first = 2;
                if (words.size() == 4) {
                    command.target = words[2];
                    first = 3;
                }
                for (size_t i = first; i < words.size(); ++i) {
                    if (!parseNumber(words[i], number))
                        return fail("'" + words[i] + "' is not a number");
                    command.numbers.push_back(number);
                }
            }
            // The time comes first in a stroke but last in a drag-widget. `widgets` has no
            // numbers, and the empty check keeps front() and back() off an empty list.
            if (!command.numbers.empty() &&
                (command.kind == Kind::Stroke ? command.numbers.front() : command.numbers.back()) < 0)
                return fail("a time cannot be negative");
            m_commands.push_back(std::move(command));
            continue;
        }
        struct Form {
            const char* word;
            Kind kind;
            size_t numbers;
            bool text;
        };
        static constexpr Form kForms[] = {
            {"wait", Kind::Wait, 1, false},
            {"tap", Kind::Tap, 2, false},
            {"drag", Kind::Drag, 5, false},
            {"tap-widget", Kind::TapWidget, 0, true},
            {"back", Kind::Back, 0, false},
            {"screenshot", Kind::Screenshot, 0, true},
            {"state", Kind::State, 0, false},
            {"quit", Kind::Quit, 0, false},
            {"open-window", Kind::OpenWindow, 1, false},
        };
        const Form* form = nullptr;
        for (const Form& f : kForms) {
            if (words[0] == f.word)
                form = &f;
        }
        if (!form)
            return fail("unknown command '" + words[0] + "'");
        // The text argument counts as one more word. For example, "drag 0 0 100 0 0.5" has 6
        // words, 5 of them arguments, as its row asks.
        size_t expected = form->numbers + (form->text ? 1 : 0);
        if (words.size() - 1 != expected) {
            return fail("'" + words[0] + "' takes " + std::to_string(expected) + " argument" +
                        (expected == 1 ? "" : "s") + ", got " + std::to_string(words.size() - 1));
        }
        Command command{form->kind, lineNumber, std::vector<float>(form->numbers), {}, {}};
        for (size_t i = 0; i < form->numbers; ++i) {
            if (!parseNumber(words[1 + i], command.numbers[i]))
                return fail("'" + words[1 + i] + "' is not a number");
        }
        if (form->text)
            command.text = words.back();
        if ((command.kind == Kind::Wait && command.numbers[0] < 0) ||
            (command.kind == Kind::Drag && command.numbers[4] < 0)) {
            return fail("a time cannot be negative");
        }
        m_commands.push_back(std::move(command));
    }
    return true;
}

// `phase` is 0 for finger down, 1 for a move and 2 for lifting, cast straight to the engine's
// TouchPhase. Without a view the point is passed on unconverted.
void ScriptRunner::touch(int phase, mv::Vec2 designPoint) {
    mv::Director& director = mv::Director::getInstance();
    mv::Vec2 view = designPoint;
    if (mv::View* v = director.getView())
        view = v->designToView(designPoint);
    director.getEventDispatcher().dispatchTouch(static_cast<mv::TouchPhase>(phase), 0, view);
}

// Gives null when no scene runs or nothing matches. Callers use the node only to read its centre
// before the command starts, so no pointer to it is kept across frames, and a widget that moves
// later is not followed.
mv::Node* ScriptRunner::findWidget(const std::string& name) const {
    mv::Scene* scene = mv::Director::getInstance().getRunningScene();
    if (!scene)
        return nullptr;
    std::vector<mv::Node*> drawn;
    scene->collectInDrawOrder(drawn, true);
    // The last one drawn is the top-most.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        mv::Node* node = *it;
        if (node->getName() != name || !node->isVisibleInTree())
            continue;
        if (m_hooks.isTouchTarget && !m_hooks.isTouchTarget(*node))
            continue;
        return node;
    }
    return nullptr;
}

bool ScriptRunner::isTouchableWidget(const mv::Node& node) const {
    return marloven::isTouchableWidget(node, m_hooks.isTouchTarget);
}

mv::Vec2 ScriptRunner::centreOf(const mv::Node& node) const {
    mv::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

// An unnamed widget is printed as "-" so that every line keeps the same number of columns.
void ScriptRunner::printWidgets() {
    for (const TouchableWidget& widget : touchableWidgets(m_hooks.isTouchTarget)) {
        m_out << "widget " << (widget.name.empty() ? "-" : widget.name) << " " << std::lround(widget.centre.x)
              << " " << std::lround(widget.centre.y) << " " << std::lround(widget.bounds.size.width) << " "
              << std::lround(widget.bounds.size.height) << std::endl;
    }
}

// Needs at least one point in m_path. The count of frames is fixed here from the current dt, so a
// later change of dt does not alter it. It is at least 1, so even a drag of 0 seconds makes one
// move, to its end point, before the finger lifts.
void ScriptRunner::startPath(float seconds, float dt) {
    m_from = m_path.front();
    m_to = m_path.back();
    touch(0, m_from);
    m_framesTotal = std::max(1, framesFor(seconds, dt));
    m_framesLeft = m_framesTotal;
}

// Measures by length, not by number of points, which keeps the speed even. On the path (0,0),
// (100,0), (100,50) the total is 150; a fraction of 0.8 wants 120, the first piece uses up 100,
// and the remaining 20 of 50 gives (100,20).
mv::Vec2 ScriptRunner::pointAlongPath(float fraction) const {
    float total = 0;
    for (size_t i = 1; i < m_path.size(); ++i)
        total += m_path[i - 1].distance(m_path[i]);
    // A single point, or points that all coincide, have no length to divide.
    if (total <= 0)
        return m_path.back();
    float wanted = std::clamp(fraction, 0.0f, 1.0f) * total;
    for (size_t i = 1; i < m_path.size(); ++i) {
        float piece = m_path[i - 1].distance(m_path[i]);
        // Two equal points in a row make a piece of length 0, which is passed over to avoid
        // dividing by it.
        if (wanted <= piece && piece > 0)
            return mv::Vec2::lerp(m_path[i - 1], m_path[i], wanted / piece);
        wanted -= piece;
    }
    // Reached when rounding leaves a little of `wanted` over after the last piece.
    return m_path.back();
}

// Returns true so that startCommand() can pass it on as "finished": the failure is counted and the
// script goes on with its next line.
bool ScriptRunner::failMissing(const Command& c, const char* word, const std::string& name) {
    ++m_failures;
    m_err << m_name << ":" << c.line << ": " << word << ": no visible, touch-enabled widget named '" << name
          << "'" << std::endl;
    return true;
}

// For a command that returns false, m_active must be set, since beforeFrame() resumes from it.
bool ScriptRunner::startCommand(const Command& c, float dt) {
    switch (c.kind) {
        case Kind::Wait:
            m_framesLeft = framesFor(c.numbers[0], dt);
            // A wait that rounds to 0 frames is finished at once and the next command runs in the
            // same frame.
            m_active = m_framesLeft > 0 ? &c : nullptr;
            return m_active == nullptr;
        case Kind::Tap:
            // Both ends are the same point, because continueCommand() lifts the finger at m_to.
            m_from = m_to = {c.numbers[0], c.numbers[1]};
            touch(0, m_from);
            m_framesLeft = 1;
            m_framesTotal = 0;
            m_active = &c;
            return false;
        case Kind::Drag:
            m_path = {{c.numbers[0], c.numbers[1]}, {c.numbers[2], c.numbers[3]}};
            startPath(c.numbers[4], dt);
            m_active = &c;
            return false;
        case Kind::Stroke:
            m_path.clear();
            // numbers[0] is the time, so the points start at index 1.
            for (size_t i = 1; i + 1 < c.numbers.size(); i += 2)
                m_path.push_back({c.numbers[i], c.numbers[i + 1]});
            startPath(c.numbers[0], dt);
            m_active = &c;
            return false;
        case Kind::DragWidget: {
            mv::Node* widget = findWidget(c.text);
            if (!widget)
                return failMissing(c, "drag-widget", c.text);
            // Three numbers mean the form with X and Y. In the other form the end is a placeholder
            // until the target's centre replaces it.
            mv::Vec2 end{c.numbers.size() == 3 ? c.numbers[0] : 0, c.numbers.size() == 3 ? c.numbers[1] : 0};
            if (!c.target.empty()) {
                mv::Node* target = findWidget(c.target);
                if (!target)
                    return failMissing(c, "drag-widget", c.target);
                end = centreOf(*target);
            }
            m_path = {centreOf(*widget), end};
            startPath(c.numbers.back(), dt);
            m_active = &c;
            return false;
        }
        case Kind::Widgets:
            printWidgets();
            return true;
        case Kind::TapWidget: {
            mv::Node* widget = findWidget(c.text);
            if (!widget)
                return failMissing(c, "tap-widget", c.text);
            m_from = m_to = centreOf(*widget);
            touch(0, m_from);
            m_framesLeft = 1;
            m_framesTotal = 0;
            m_active = &c;
            return false;
        }
        case Kind::Back: {
            mv::EventDispatcher& dispatcher = mv::Director::getInstance().getEventDispatcher();
            // Press and release both go out within this frame, so the key needs no follow-up.
            dispatcher.dispatchKey(mv::KeyCode::Back, true);
            dispatcher.dispatchKey(mv::KeyCode::Back, false);
            return true;
        }
        case Kind::Screenshot:
            // A failed screenshot prints an error but does not add to m_failures, and the script
            // continues.
            if (!m_hooks.screenshot || !m_hooks.screenshot(c.text))
                m_err << m_name << ":" << c.line << ": screenshot: could not write '" << c.text << "'"
                      << std::endl;
            return true;
        case Kind::OpenWindow:
            // The id is parsed as a float, and the cast drops any fraction. A missing hook counts
            // as a failure, like a hook that returns false.
            if (!m_hooks.openWindow || !m_hooks.openWindow(static_cast<int>(c.numbers[0]))) {
                ++m_failures;
                m_err << m_name << ":" << c.line << ": open-window: the game opens no window "
                      << static_cast<int>(c.numbers[0]) << std::endl;
            }
            return true;
        case Kind::State:
            m_out << "state " << (m_hooks.state ? m_hooks.state() : std::string()) << std::endl;
            return true;
        case Kind::Quit:
            // The changed status ends the loop in beforeFrame(), so commands after this one never
            // start.
            m_status = Status::Quit;
            return true;
    }
    return true;
}

// Returns true once the active command is over. A drag of 30 frames moves on each of the 30 frames
// after the touch down and lifts on the one after those.
bool ScriptRunner::continueCommand(float) {
    const Command& c = *m_active;
    bool moving = c.kind == Kind::Drag || c.kind == Kind::Stroke || c.kind == Kind::DragWidget;
    if (moving && m_framesLeft > 0) {
        // Counts from 1 to m_framesTotal, so the first move already leaves the starting point and
        // the last has a fraction of exactly 1.
        int done = m_framesTotal - m_framesLeft + 1;
        touch(1, pointAlongPath(static_cast<float>(done) / static_cast<float>(m_framesTotal)));
        --m_framesLeft;
        return false;
    }
    if (c.kind == Kind::Wait) {
        return --m_framesLeft <= 0 ? (m_active = nullptr, true) : false;
    }
    // A tap (or the end of a drag): the finger lifts one frame after it came down.
    touch(2, m_to);
    m_active = nullptr;
    return true;
}

// Once finished or quit, further calls change nothing until another load().
ScriptRunner::Status ScriptRunner::beforeFrame(float dt) {
    if (m_status != Status::Running)
        return m_status;
    if (m_active) {
        bool finished = continueCommand(dt);
        if (!finished)
            return m_status;
        // A wait that ran out hands the rest of this frame to the next commands.
    }
    // Runs commands until one needs more frames, so a row of instant commands all happens before
    // the same step. Finished is reported in the very call in which the last command ends.
    while (m_status == Status::Running && !m_active) {
        if (m_next >= m_commands.size()) {
            m_status = Status::Finished;
            break;
        }
        // m_next moves on before the command starts, so it is already past the active one when
        // that ends.
        const Command& c = m_commands[m_next++];
        if (!startCommand(c, dt))
            break;
    }
    return m_status;
}

}  // namespace marloven
