#pragma once
// The game reset of the preferences window ("Reset GAME"), after the scorer's OK: the court, the
// event logs, the line-up combinations and the scoreboard of the game window start over; the
// players' game stats stay. Every step goes on after a failing one.
namespace forms {
class Grid;
}
class FrmPrefs;

void resetGameInProgress(FrmPrefs& prefs);

// Leaves the grid its heading row 0 alone. The grid keeps no row fixed then, since the grid
// control needs a row beyond its fixed ones; whoever fills it again fixes the heading anew.
void cutToHeadingRow(forms::Grid& grid);
