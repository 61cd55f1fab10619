#pragma once
// The New Team and Open Team commands of the main window (FrmMainmenu::menuNew_Click and
// menuOpenFile_Click are defined in new_team.cpp and open_team.cpp). Their texts and the
// checks on a new team's name are here so tests can reach them without the window.
#include <string>

// The lower-cased name New Team creates: ".tm" appended when it has no dot; "" when the name
// has a dot other than a final ".tm" (the command refuses it).
std::string newTeamFileName(const std::string& typed);

inline constexpr const char* kNewTeamBadDot =
    "Not a valid ZarvoStats filename.  You cannot use a . in the file name except for .tm";
