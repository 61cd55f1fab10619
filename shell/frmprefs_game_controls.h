#pragma once
// The page "Game Properties": game length, time-outs and bonus, players on court, auto-save, the
// 3 on 3 rules and the game operation buttons.
#include "shell/frmprefs_control_types.h"

struct PrefsGameControls {
    explicit PrefsGameControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::Frame fraThreeOnThree{form_, "fraThreeOnThree"};
    forms::ComboBox cmbPlayers{form_, "cmbPlayers"};
    forms::CommandButton cmdPlayers{form_, "cmdPlayers"};
    forms::ControlArray<forms::CommandButton> cmdClock{form_, "cmdClock"};
    forms::CommandButton cmdImportGame{form_, "cmdImportGame"};
};

forms::DesignTable prefsGameDesign();
