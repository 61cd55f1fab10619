#pragma once
// A player's data file (base & "." & number) as the roster editors make it, and the career row
// the editor's grid gives. No dialogs; file errors raise rt::Error.
#include "core/team_files.h"

#include <array>
#include <optional>
#include <string>

// A new player's data file holds this one header line: "Lions. 7For Player Center One Last
// Edited on 03-15-2024" (today's date).
std::string playerFileHeader(const std::string& rosterFile, int number, const std::string& playerName);

// The file's first line when it holds two lines or more (a player's data is in it); nothing when
// it is missing, unreadable or holds the header alone.
std::optional<std::string> playerFileInUse(const std::string& path);

// Creates or empties the file with its one header line.
void createPlayerFile(const std::string& path, const std::string& header);

// The one spelling a roster keeps of the reserved names: "TEAM" for any case of Team or Teams,
// "Opponents" for any case of Opponent or Opponents; other names as they are.
std::string rosterSpelling(const std::string& name);

// One row of the editor's career grid as a career text: grid cells 1..19 are read as numbers
// into StatValues (cleared first), and the row is written from the stat columns it keeps.
std::string careerTextOfGridRow(const std::string& season, const std::array<std::string, 20>& cells);
