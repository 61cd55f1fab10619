#pragma once
// The files of one team in its folder and the checks that the whole-team operations (archive,
// rename, delete, backup) share. Player data files are found by listing the folder, so gaps in
// their numbers lose nothing. Only fileModified, copyTextFile, countLines, removeFile and renameFile
// raise (rt::Error, with the platform's numbers).
#include "platform/rt/dates.h"

#include <string>
#include <string_view>
#include <vector>

// One player data file: base & "." & number, spelt as it is in the folder.
struct PlayerDataFile {
    int number = 0;
    std::string name;
};

// Every base & "." & n in the folder, n a whole number from 1 to maxNumber written without
// leading zeros, the base in any letter case; in n order. A missing folder gives none.
std::vector<PlayerDataFile> findPlayerFiles(const std::string& folder, std::string_view base, int maxNumber);

// The folder joined to a name with one '/', whatever separator the folder ends in; an empty
// folder gives the name alone (the current folder).
std::string pathIn(std::string_view folder, std::string_view name);
// The folder without its trailing separators ("/" stays "/").
std::string withoutTrailingSeparator(std::string_view folder);

// Whether two folder texts name the same folder: real paths compared, so a symbolic link or
// another letter case of the same folder counts as the same. An empty text is the current folder.
bool sameFolder(std::string_view a, std::string_view b);

// A plain file name: not empty, no folder part ('/', '\', a drive ':'), no "..", no control
// characters. Names taken from archives must pass before they become paths.
bool isPlainFileName(std::string_view name);

// A team's base name: its file name up to the first "." (the whole name without one).
std::string teamBaseOf(std::string_view fileName);

// The base name a typed answer gives ("Lions2.TM" -> "Lions2"); empty when the answer is no valid
// team file name (a "." other than a final ".tm", nothing before the ".", a folder part).
std::string renameTargetBase(std::string_view answer);

// The last-modified time of a file as a local date and time; raises 53 when it is missing.
rt::DateTime fileModified(const std::string& path);

// Copies a text file line by line, every line ended by CR LF, and returns the number of lines.
// The destination is replaced whole or not at all: a failure leaves it as it was.
int copyTextFile(const std::string& from, const std::string& to);

// The number of lines Line Input reads from a text file; raises 53 when it is missing.
int countLines(const std::string& path);

// Deletes one file by its exact name (letter case resolved); a '*' or '?' in the name is never
// a wildcard. Raises 53 when it is missing, 55 when it is open, 75 when it is read-only.
void removeFile(const std::string& path);

// Before a save: the roster file becomes base & ".bak" (the old .bak becoming ".ba2" when
// twoLevels) and the career file base & ".CAR" becomes ".CAK". Files that are missing or
// cannot be moved are skipped.
void rotateRosterBackups(const std::string& folder, const std::string& rosterFile, const std::string& base,
                         bool twoLevels);

// Renames a file; a new name that is the old file itself (any letter case) leaves it untouched.
// An existing other file of the new name is replaced only when `replace` is set (58 otherwise).
void renameFile(const std::string& from, const std::string& to, bool replace);
