#pragma once
// RenameTeam: asks for a new file name and renames every file of the open team in its folder
// from the old base name to the new one, then points the team state at the renamed roster.
// Everything is told through dialogs; nothing is thrown but the dialogs' own failures.
#include <string>
#include <string_view>

void RenameTeam();

// The base name a typed answer gives ("Lions2.TM" -> "Lions2"); empty when the answer is no valid
// team file name (a "." other than a final ".tm", nothing before the ".", a folder part).
std::string renameTargetBase(std::string_view answer);
