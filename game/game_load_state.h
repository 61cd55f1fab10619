#pragma once
// Game load and save: the game window's edit state, read by the team-file operations before
// they touch a team. Plain data; nothing here raises.
#include <string>

struct GameLoadState {
    // "O" changed since the game was loaded or "Y" to be saved; "n" or "N" when nothing is pending.
    std::string GameChanged;
    // The opponent side's twin of GameChanged.
    std::string OppGameChanged;
    // "Y" while a player's edited game line waits to be saved; "n" or "N" when none ("NG" while
    // a new game is being set up). The opponent's twin beside it.
    std::string PlayerStatsChanged;
    std::string OppPlayerStatsChanged;
};

GameLoadState& gameLoad();
