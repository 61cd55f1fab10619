#pragma once
// The team archive: ArchiveTeam packs a team's files into base & ".ar" in the team's folder and
// UnarchiveTeam writes them back. Both tell the user through message boxes and the status
// window; file errors of the archiving go to ReportError, those of a restore end it quietly.
#include <string>

// fileName: the roster file name (Lions.tm), emptied when no complete archive was made (no
// roster, a copy failure, a cancel). folder: the team's folder. Leaves ArchiveNames,
// ArchiveFileName and ArchivePrevName in the team state for the cloud window.
void ArchiveTeam(std::string& fileName, const std::string& folder);

// fileName: the archive's name (Lions.ar) on entry; on return the restored roster file's name,
// empty when the user refused the replace or the roster section's name was unsafe, unchanged
// when the archive cannot be opened. The team is restored into the archive's own folder.
void UnarchiveTeam(std::string& fileName, const std::string& folder);
