#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// One run of the desktop program, headless and seeded, playing a script against a data folder of
// its own (kept across runs of one GameRun, so a second run finds what the first saved).
class GameRun {
public:
    using State = std::map<std::string, std::string>;

    GameRun();
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Runs the script (one command a line) with the extra program arguments; returns the exit code.
    int play(const std::string& script, const std::vector<std::string>& extraArguments = {});

    // The state lines the last run printed, in order.
    const std::vector<State>& states() const { return m_states; }
    // The key's value in the index-th state line, or a note of what is missing.
    std::string stateValue(size_t index, const std::string& key) const {
        if (index >= m_states.size())
            return "(no state " + std::to_string(index) + ")";
        const auto found = m_states[index].find(key);
        return found == m_states[index].end() ? "(missing)" : found->second;
    }
    // Every line the last run printed, state lines included.
    const std::vector<std::string>& lines() const { return m_lines; }
    const std::string& errors() const { return m_errors; }
    // The data folder the runs share (its saved store survives from one run to the next).
    const std::filesystem::path& folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    std::vector<State> m_states;
    std::vector<std::string> m_lines;
    std::string m_errors;
};
