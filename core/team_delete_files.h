#pragma once
// Deleting every file of one team from its folder. Files that are missing or cannot be deleted are
// skipped. No dialogs: the progress and the file being removed go to the caller.
#include "core/job_progress.h"

#include <string>

// Removes folder & rosterFile, the player data files base & "." & 1 to lastPlayerNumber (in any
// letter case), the team's game, career, backup and export files and its live game files 1 to
// 100. folder ends in '/'.
void deleteTeamFiles(const std::string& folder, const std::string& rosterFile, int lastPlayerNumber,
                     JobProgress& progress);
