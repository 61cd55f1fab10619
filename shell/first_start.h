#pragma once
// What ships with the program, put into place on its first start (no defaults.inf in the program
// folder yet): defaults.inf into the program folder and the sample team into the data folder,
// each file only when missing. Never raises: a file that cannot be copied is left out.
#include <string>

// Returns the sample team's path when this was the first start and the team is there, else "".
std::string provideFirstStartFiles(const std::string& resourcesDir, const std::string& dataDir,
                                   const std::string& programDir);
