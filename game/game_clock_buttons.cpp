// The clock buttons and the replay button of the game window. Their work comes with the game clock
// and the video followers; until then a press notes in the run record that it ran.
#include "game/frmgames.h"
#include "game/game_procedures.h"

#include <string>

void FrmGames::cmdClock_Click(int index) {
    gameProcedures().runs.push_back("cmdClock_Click " + std::to_string(index));
}

// The caption at the press tells which command the button stands for ("Replay", "Post Online").
void FrmGames::cmdReplay_Click() {
    gameProcedures().runs.push_back("cmdReplay_Click " + cmdReplay.caption());
}
