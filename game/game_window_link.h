#pragma once
// How other windows drive and ask the game window: a command code goes as its digits into the Tag
// of the hidden button cmdPrintCurrentGame, which is then pressed. Touching the game window loads
// it when it is not open. Errors of the window's own handling pass to the caller.

// The command codes other windows send.
enum GameCommandCode {
    ShowViewAgainCommand = 6,   // the active view again, then the preferences window in front
    DrawShotChartCommand = 7,   // redraws the shot chart
    LivePrefsCommand = 8,       // "Prefs" of the live command bar
    LargeChartCommand = 9,      // the "Large Chart" view tab
    EndGameCommand = 64,        // End Game, after stopping a running clock
    FourFactorsCommand = 12,    // refills the Four Factors grid
    UpdateTotalsCommand = 46,   // "Update" of the side panel
    PlayCountGridCommand = 88,  // rebuilds the plays breakdown grid
};

// Sends the code; the Tag keeps it afterwards.
void SendGameCommand(int code);
// Sends the code and empties the Tag after the press.
void SendGameCommandAndClear(int code);
// True while the game window is in live scoring: its Game Mode button GameMode3D3(0) is down.
bool LiveScoringOn();
