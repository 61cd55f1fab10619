#pragma once
// The plays panel: view, team and mode labels over the codes grid, the shot type boxes.
#include "game/games_control_types.h"

struct GamesPlaysControls {
    explicit GamesPlaysControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::Label> lblPlays{form_, "lblPlays"};
    forms::Grid gridCodes{form_, "gridCodes"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesPlaysDesign();
