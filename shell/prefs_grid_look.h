#pragma once
// How the preferences dress the game window's grids: the colour swatches lblColor(1..5) and the
// grid font size. One place for the mapping, used by the settings load, the palette and the box.
#include "game/frmgames.h"
#include "shell/frmprefs.h"

enum GridSwatch {
    FirstStatsSwatch = 1,   // StatGrid(0) background
    SecondStatsSwatch = 2,  // StatGrid(1) background
    CodesSwatch = 3,        // gridCodes background
    EventsSwatch = 4,       // GridEvents(0) background
    FontSwatch = 5,         // text of every grid
    LastPickedSwatch = 7,
};

// Gives the game window's grid(s) the colour of swatch `index`; 6 and 7 colour nothing.
void applyGridSwatch(FrmPrefs& prefs, FrmGames& games, int index);
// A grid font size from 3 to 23 applies to the four grids, two points less to the factors grid;
// any other number changes nothing.
void applyGridFontSize(FrmGames& games, double size);
