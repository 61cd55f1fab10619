#pragma once
// The layout of the player cards in the game window's two court panels for the display options:
// photos, rebounds, +/- and run. Every assignment runs on its own under continue-on-error (a
// negative width is skipped); nothing is raised.

struct CardOptions {
    bool photos = false;     // "Player Photos On"
    bool rebounds = false;   // "Rebounds"
    bool plusMinus = false;  // "+/- Combos"
    bool run = false;        // "Run (min)"
};

// The options as the preferences window holds them; one that cannot be read is off.
CardOptions readCardOptions();

// Lays the cards out for the options on frmGames.
void layoutPlayerCards(const CardOptions& options);

// The game window's routine: reads the options and lays the cards out.
void ShowPlayerCards();
