// tavrix-scenario FILE...: plays each scenario headless and ends with "N passed, M failed".
// The product registers its start and close with testkit::setProgram once its shell is linked
// in here; until then `start` fails the scenarios that use it.
#include "platform/testkit/scenario_runner.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tavrix-scenario FILE.scn...\n";
        return 2;
    }
    const std::vector<std::string> files(argv + 1, argv + argc);
    return testkit::runScenarioFiles(files, std::cout) == 0 ? 0 : 1;
}
