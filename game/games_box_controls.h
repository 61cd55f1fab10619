#pragma once
// The box score grids of both sides with their titles, side commands, large event display and
// photos; the text views: game notes (Info) and the text box score with its commands (BoxScore).
#include "game/games_control_types.h"

struct GamesBoxControls {
    explicit GamesBoxControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    // Box score grids panel; its titles are lblStats(2) and lblStats(3).
    forms::Label lblLargeDisplay{form_, "lblLargeDisplay"};
    forms::ControlArray<forms::Label> lblUpdate{form_, "lblUpdate"};
    forms::ControlArray<forms::Grid> StatGrid{form_, "StatGrid"};
    forms::ControlArray<forms::Image> Photo{form_, "Photo"};

    // Info view.
    forms::TextBox txtNotes{form_, "txtNotes"};

    // BoxScore view.
    forms::TextBox txtBoxScore{form_, "txtBoxScore"};
    forms::TextBox txtHelp{form_, "txtHelp"};
    forms::ControlArray<forms::CommandButton> cmdPrint{form_, "cmdPrint"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesBoxDesign();
