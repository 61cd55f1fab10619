#include "game/game_window_link.h"

#include "game/frmgames.h"

#include <string>

void SendGameCommand(int code) {
    frmGames->cmdPrintCurrentGame.setTag(std::to_string(code));
    frmGames->cmdPrintCurrentGame.setValue(true);
}

void SendGameCommandAndClear(int code) {
    SendGameCommand(code);
    frmGames->cmdPrintCurrentGame.setTag("");
}

bool LiveScoringOn() { return frmGames->GameMode3D3[0].value(); }
