#pragma once
// The stat panel: the selected player's line (GameStatBox 0 to 39) and what goes with it.
#include "game/games_control_types.h"

struct GamesStatControls {
    explicit GamesStatControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::Label> lblStats{form_, "lblStats"};
    forms::Label lblHomeVisitor{form_, "lblHomeVisitor"};
    forms::ControlArray<forms::Label> lblPercent{form_, "lblPercent"};
    forms::ControlArray<forms::TextBox> txtAtBats{form_, "txtAtBats"};
    forms::TextBox txtDisq{form_, "txtDisq"};
    forms::ControlArray<forms::TextBox> txtFG{form_, "txtFG"};
    forms::ControlArray<forms::Label> lblUserDef{form_, "lblUserDef"};
    forms::ControlArray<forms::Label> Label4{form_, "Label4"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesStatDesign();
