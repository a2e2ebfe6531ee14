/*
 * Runs the program inside the test process with its output caught in string streams, then splits
 * that output into lines and parses those that begin with "state ". The results of one play stay
 * until the next replaces them.
 */
#include "GameRun.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/Program.h"

namespace {

// Skips the first word and cuts the others at their first '=': "state window=5 top=2" gives window
// 5 and top 2. Words without '=' are dropped.
GameRun::State parseState(const std::string& line) {
    GameRun::State state;
    std::istringstream words(line.substr(line.find(' ') + 1));
    std::string pair;
    while (words >> pair) {
        const size_t equals = pair.find('=');
        if (equals != std::string::npos)
            state[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return state;
}

}  // namespace

GameRun::GameRun() {
    static int runs = 0;
    // The process id separates test programs running at once, the counter the GameRuns within one.
    m_folder = std::filesystem::temp_directory_path() /
               ("marloven_e2e_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
    std::filesystem::create_directories(m_folder);
}

GameRun::~GameRun() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

int GameRun::play(const std::string& script, const std::vector<std::string>& extraArguments) {
    const std::filesystem::path file = m_folder / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the program opens it.
    std::ofstream(file) << script;
    std::vector<std::string> arguments{"--headless", "--seed",          "7",        "--size",     "1136x640",
                                       "--data-dir", m_folder.string(), "--script", file.string()};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    std::ostringstream out, err;
    const int code = marloven::runProgram(arguments, out, err);
    m_errors = err.str();
    m_states.clear();
    m_lines.clear();
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line))
        if (m_lines.push_back(line); line.rfind("state ", 0) == 0)
            m_states.push_back(parseState(line));
    return code;
}
