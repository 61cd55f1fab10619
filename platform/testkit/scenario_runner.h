#pragma once
// Plays scenarios headless: each in fresh temporary folders (the data folder is also the program
// folder), a fresh settings store, a ScriptedDriver with the 15360 x 11520 screen and the clock
// at 3/15/2024 7:42:10 PM. A scenario fails at its first unmet expectation, unscripted dialog,
// error that reached the reporter hook or error out of a command, and says the file, line and why.
// Scripted answers and blocks that were never used at the end also fail it.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

// The program's entry points: start gets the command-line words; close shuts it down as the
// user would (File, Exit).
struct Program {
    std::function<void(const std::vector<std::string>& args)> start;
    std::function<void()> close;
};
// An empty Program means none is linked in; `start` then fails the scenario.
void setProgram(Program program);
const Program& program();

struct ScenarioResult {
    std::string name;  // the file, as given
    bool passed = false;
    int line = 0;  // where it failed; 0 when not at a line
    std::string message;

    // "name: passed" or "name:LINE: message".
    std::string summary() const;
};

// Runs a scenario's text; `data DIR` is read relative to baseFolder.
ScenarioResult runScenario(std::string_view text, const std::string& name, const std::string& baseFolder);
ScenarioResult runScenarioFile(const std::string& path);

// Runs the files in order, printing one line each and then "N passed, M failed".
// Returns the number failed.
int runScenarioFiles(const std::vector<std::string>& paths, std::ostream& out);

}  // namespace testkit
