#pragma once
// RenameTeam: asks for a new file name and renames every file of the open team in its folder
// from the old base name to the new one, then points the team state at the renamed roster.
// renameTeamFiles is the whole-team rename itself, for any team in any folder.
// Everything is told through dialogs; nothing is thrown but the dialogs' own failures.
#include "core/team_move.h"

#include <string>

void RenameTeam();

// Renames the team oldBase's files in folder to newBase, with the status window's progress from
// 5 % and the closing "Rename Complete!" note; lineCount (the roster's lines) paces the player
// files. An existing file of a new name is replaced only with `replace`. When a file of the team
// cannot take its new name, every file goes back to the old name and kRenameProblem is shown.
TeamRenameResult renameTeamFiles(const std::string& folder, const std::string& oldBase,
                                 const std::string& newBase, bool replace, int lineCount);

// Points the open team (in folder) at its renamed files, as far as they were renamed.
void followRenamedTeam(const TeamRenameResult& done, const std::string& folder, const std::string& newBase);

inline constexpr const char* kRenameProblem =
    "A problem occured renaming your team.  Please check the disk and filename and try again";
inline constexpr const char* kInvalidTeamFileName =
    "Not a valid ZarvoStats filename.  You cannot use a . in the file name except for .tm";
// The question before a rename replaces the team whose roster is at rosterPath.
std::string replaceTeamQuestion(const std::string& rosterPath);
