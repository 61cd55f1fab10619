#pragma once
// Renaming all files of one team in its folder from one base name to another, whole or not at
// all. No dialogs: progress and the cancel question go to the caller.
#include "core/job_progress.h"

#include <string>

// What a whole-team rename achieved; the open team follows only what was renamed.
struct TeamRenameResult {
    bool cancelled = false;  // stopped in the player files, whose names were all put back
    bool failed = false;     // a file of the team kept its name: every renamed one was put back
    bool gameList = false;
    bool roster = false;
};

// Renames the team oldBase's files in folder to newBase: the player data files (numbers 1 to
// maxPlayerNumber, progress from 5 % paced by lineCount, the roster's lines), the game list,
// career, roster and the team's further files, then the live and combination files of games 1 to
// 100. An existing file of a new name is replaced only with `replace`.
TeamRenameResult moveTeamFiles(const std::string& folder, const std::string& oldBase,
                               const std::string& newBase, bool replace, int lineCount, int maxPlayerNumber,
                               JobProgress& progress);
