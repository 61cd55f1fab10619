#pragma once
// The header: sides, team names, game number, status line, the save and opponent buttons.
#include "game/games_control_types.h"

struct GamesHeaderControls {
    explicit GamesHeaderControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::Label> lblWhoisHome{form_, "lblWhoisHome"};
    forms::ControlArray<forms::Label> lblTeam{form_, "lblTeam"};
    forms::ComboBox txtTeam{form_, "txtTeam"};
    forms::Label lblStatusLine{form_, "lblStatusLine"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesHeaderDesign();
