#pragma once
// A team's archive as a whole: packing the team's files of a folder into base & ".ar" and reading
// an archive back into its sections. No dialogs: the packing reports its progress to the caller
// and asks it about a cancel; file errors raise rt::Error and the callers tell the user.
#include "core/job_progress.h"

#include <string>
#include <vector>

enum class ArchivePacked { Complete, NoRoster, Cancelled };

// Writes folder & base & ".ar" from the team's files in folder: roster, player data files (numbers
// 1 to maxPlayerNumber), game list, career, definitions, line-ups, the live and combination files
// of each game and the league file, each when present. Leaves ArchiveNames, ArchiveFileName and
// ArchivePrevName in the team state. NoRoster: the roster cannot be opened, nothing is written.
// A cancel or a file error leaves the archive written so far.
ArchivePacked packTeamArchive(const std::string& folder, const std::string& base, int maxPlayerNumber,
                              JobProgress& progress);

struct ArchiveSection {
    std::string name;      // as its marker gives it, blanks trimmed
    std::string dateText;  // the create date read before the section started
    std::vector<std::string> lines;
};

struct ArchiveContents {
    std::vector<ArchiveSection> sections;
    bool damaged = false;  // reading stopped at a line outside any section or at a read error
};

// Every section of the archive, in order; lines before the first marker that are not the date
// line are ignored. Raises the archive's error when it cannot be opened.
ArchiveContents readTeamArchive(const std::string& path);

// Writes a section's lines as the file at path, each ended by CR LF, replacing it whole.
void writeSectionFile(const std::string& path, const ArchiveSection& section);
