#pragma once
// Applying the team or opponent window's player editor to one roster entry: renaming or editing
// a player, or adding one with his new data file. The roster file is not written (callers run
// the save next). The team editor ends quietly on a failure; the opponent editor passes failures
// outside the new-player step on to its caller.
#include <string>

void EditTeamRoster();
void EditOpponentRoster();

// The texts the editors show.
std::string fileExistsMessage(const std::string& path, const std::string& playerName,
                              const std::string& firstLine);
inline constexpr const char* kFileExistsTitle = "File Exists";
inline constexpr const char* kNoPlayerName = "You must enter a player name";
inline constexpr const char* kDuplicateOpponentPlayer =
    "A Player with the same name was found on this team.  Duplicate player names are not allowed.";
std::string duplicatePlayerMessage(const std::string& playerName);
std::string confirmAddMessage(const std::string& playerName, const std::string& path);
std::string opponentDatabaseMissingMessage(const std::string& opponentPath);
inline constexpr const char* kEditDoneHint =
    "<alt><A>dd to add new player. <alt><G>ames to add game data. <ctrl><x> to Exit";
