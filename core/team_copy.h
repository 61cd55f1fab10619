#pragma once
// Copying every file of one team from one folder to another, file by file, for a backup or a
// restore. Each copy replaces its destination whole. No dialogs: the progress and the cancel
// question go to the caller, and the outcome says what stopped the copy.
#include "core/job_progress.h"

#include <string>

struct TeamCopy {
    enum class Outcome {
        Copied,
        RosterUnreadable,  // the source roster cannot be read: nothing was copied
        RosterNotWritten,  // the destination roster cannot be written
        FileNotCopied,     // a team file that is there could not be copied (file names it)
        Cancelled,
    };
    Outcome outcome = Outcome::Copied;
    int error = 0;
    std::string file;
    int gameListLines = 0;  // of the source game list
};

// Copies the roster byte for byte, the player data files (numbers 1 to maxPlayerNumber), the game
// list (written as base & ".GAM"), the combination and live files of each game-list line, the
// career, definition, line-up and league files, the shared pick lists and, with backupRecord, the
// backup record. Missing files are skipped. word starts every progress text ("Backing up ").
TeamCopy copyTeamFiles(const std::string& source, const std::string& destination, const std::string& base,
                       const std::string& word, bool backupRecord, int maxPlayerNumber,
                       JobProgress& progress);
