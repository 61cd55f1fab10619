#pragma once
// The backup record (base & ".bks"): one line telling when and where the team was last backed up
// and after how many games the next backup is due. One writer and one reader; file errors raise
// rt::Error and the callers decide what to tell the user.
#include "platform/rt/dates.h"

#include <string>

// The record's line: the games (game-list lines / 3, rounded) with a leading blank, " games: ",
// the moment, " to ", the folder, " next@  " and games + interval (5 when 0).
std::string backupStatusLine(int gameListLines, rt::DateTime moment, const std::string& destination,
                             double interval);

// Replaces the record at path with the one line, ended by CR LF.
void writeBackupRecord(const std::string& path, const std::string& line);

// The record's line; raises the file's error (53 when there is none).
std::string readBackupRecord(const std::string& path);
