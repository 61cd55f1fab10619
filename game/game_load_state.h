#pragma once
// Game load and save: the game window's edit state, read by the team-file operations before
// they touch a team. Plain data; nothing here raises.
#include <string>

struct GameLoadState {
    // "O" changed since the game was loaded or "Y" to be saved; "n" or "N" when nothing is pending.
    std::string GameChanged;
};

GameLoadState& gameLoad();
