#pragma once
// The plays panel (Scout): the close, view, team and cut labels over the plays grid.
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
