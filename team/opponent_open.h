#pragma once
// Opening the opponent of a game: reads its roster, career file and game list into the opponent
// half of the team state, fills the opponent window and the game window's visitor side, and
// offers to create a new database when the roster file is found nowhere. Failures are shown to
// the user; nothing is thrown.
#include <string>

// name and folder are in-out (callers pass OppTeamFile and OppDataDir, or a path and "").
void OpenOpponent(std::string& name, std::string& folder);

// The texts the opening shows.
std::string opponentOpenFailureMessage(const std::string& folder, const std::string& name);
std::string createOpponentQuestion(const std::string& opponentPath);
std::string opponentUnreadableMessage(const std::string& path);
inline constexpr const char* kCreateOpponentFailed =
    "Problem creating team, check drive location and read/write permission and try again or press [NO] on "
    "the next "
    "screen to change team file location.";
std::string opponentNamePrompt(bool fromGameForm);
std::string creatingGameListMessage(const std::string& opponentBase);
inline constexpr const char* kMissingOpponentGame =
    "Originally selected game number was never saved or is missing from the opponent's game "
    "database.\r\rSelect "
    "another game for the Opponent or press [New Game] >>";
