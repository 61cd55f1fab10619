// tavrix-scenario FILE...: plays each scenario headless with Tavrix linked in (its start-up and
// File, Exit) and ends with "N passed, M failed".
#include "platform/files/file_table.h"
#include "platform/forms/screen.h"
#include "platform/rt/error.h"
#include "platform/rt/program_state.h"
#include "platform/testkit/scenario_runner.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tavrix-scenario FILE.scn...\n";
        return 2;
    }
    forms::app().title = "Tavrix";
    forms::app().exeName = "tavrix";
    // Each start is a new run of the program: nothing of the last run is left but files and settings.
    const auto start = [](const std::vector<std::string>& args) {
        rt::resetAllState();
        rt::Err().clear();
        files::closeAll();
        startProgram(args);
    };
    testkit::setProgram({start, [] { Mainmenu->menuExit.userClick(); }});
    const std::vector<std::string> files(argv + 1, argv + argc);
    return testkit::runScenarioFiles(files, std::cout) == 0 ? 0 : 1;
}
