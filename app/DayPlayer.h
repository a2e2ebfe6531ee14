#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/TouchableWidgets.h"

namespace marloven {

// Plays whole game days by itself through the script runner, as a child who knows the game would:
// before each move it reads what the screen shows (the `state` line and the widgets a finger could
// touch, the same the scripts' `state` and `widgets` print) and answers with the script lines of
// that screen (DayPlaySteps.h). It stops once `days` days have been closed and the next day's
// hall is up, or when the game has shown the same thing for kStuckSeconds of game time.
//
// Each move is preceded by a `state` line, so a run's output shows the whole road it took; each
// new day prints "play: day N at T s, K textures, M timed nodes, A actions" when its hall first
// comes up (T the game time; K the textures held, M the nodes with a timer or an update and A the
// actions running at that moment, which stay level from day to day unless something is left
// behind). With a
// folder for pictures, the first time each screen is met it is saved there as a PNG named after
// its window, its top form and what the player does there (see DayPlayer::shotName).
class DayPlayer {
public:
    static constexpr double kStuckSeconds = 90;

    struct Settings {
        int days = 1;
        // Refuse every order in the model choice instead of making it.
        bool refuseOrders = false;
        std::string shotsFolder;
    };

    DayPlayer(Settings settings, std::ostream& out);

    // The script lines of the next move, or nothing once the days are played or the game is stuck.
    std::optional<std::string> next(double gameSeconds);
    bool isStuck() const { return m_stuck; }
    bool isDone() const { return m_done; }

    using State = std::map<std::string, std::string>;
    static State parseState(const std::string& pairs);

private:
    struct Move {
        std::string label;  // what the player does, one word, for the pictures' names
        std::string script;
    };
    Move decide(const State& state, const std::vector<TouchableWidget>& widgets);
    Move inHall(const State& state, const std::vector<TouchableWidget>& widgets);
    Move onStep(int window, const State& state, const std::vector<TouchableWidget>& widgets);
    Move inTill(const std::vector<TouchableWidget>& widgets);
    Move inToyCorner(const std::vector<TouchableWidget>& widgets);
    Move inModelChoice(const State& state);
    void noteDay(const State& state, double gameSeconds);

    Settings m_settings;
    std::ostream& m_out;
    bool m_stuck = false;
    bool m_done = false;

    int m_firstDay = -1;
    int m_dayShown = -1;
    // Orders of the day finished (graded or refused): the day's quota of them opens the contest.
    int m_jobsDone = 0;
    bool m_contestEntered = false;
    int m_cleanings = 0;
    // The model choice fell back to the free ring donut after the wished model was locked.
    bool m_modelFallback = false;
    std::set<int> m_toysTapped;
    int m_chipsToy = 0;

    // The order in progress took the step back from the icing to the fryer.
    bool m_fried = false;
    std::set<int> m_unknown;
    std::string m_lastKey;
    double m_lastChange = 0;
    std::set<std::string> m_shots;
};

}  // namespace marloven
